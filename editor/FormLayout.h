// Where the six controls of the editor form go for a client rectangle: integer pixel
// arithmetic on a column unit u = W / 40 and a gap g = (W mod 40) / 3. Pure; the Qt view
// applies it on every resize.
#pragma once

#include <array>

namespace quillon {

struct ClientRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct ControlPlace {
    int x = 0, y = 0, width = 0, height = 0;
    int columnCount = 0; // list columns (0 for the two selectors)
    std::array<int, 8> columnWidths {}; // first columnCount used
};

struct FormLayout {
    ControlPlace satellites;
    ControlPlace transponders;
    ControlPlace channelSelector;
    ControlPlace channels;
    ControlPlace favChooser;
    ControlPlace favourites;
};

FormLayout layoutForm(const ClientRect& client);

} // namespace quillon
