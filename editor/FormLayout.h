// Where the six controls of the editor form go for a client rectangle: integer pixel
// arithmetic on a column unit u = W / 40 and a gap g = (W mod 40) / 3. Pure; the Qt view
// applies it on every resize.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace quillon {

struct ClientRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct ControlPlace {
    int x = 0, y = 0, width = 0, height = 0;
    int columnCount = 0; // list columns (0 for the two selectors)
    std::array<int, 10> columnWidths {}; // first columnCount used
    std::array<int, 10> columnUnits {}; // the same widths in column units u
};

struct FormLayout {
    ControlPlace satellites;
    ControlPlace transponders;
    ControlPlace channelSelector;
    ControlPlace channels;
    ControlPlace favChooser;
    ControlPlace favourites;
};

// Sizes the user gave the panes by dragging their splitters; a negative value keeps the
// layout's own size for that pane.
struct PaneSizes {
    int satelliteWidth = -1; // the satellite/transponder column
    int favouritesWidth = -1; // the favourites column
    int satelliteHeight = -1; // the satellite list, above the transponder list
    bool operator==(const PaneSizes&) const = default;
};

// The narrowest a pane gets through its splitter, and the narrowest the channel list gets.
inline constexpr int kMinPaneSize = 40;
inline constexpr int kMinChannelWidth = 120;

// Without pane sizes the form is laid out by the column unit and gap alone. A user's pane
// size replaces that pane's, kept within the client area; the channel list takes the rest.
FormLayout layoutForm(const ClientRect& client, const PaneSizes& panes = {});

// The width each column of the form needs to show its texts whole: its lists' columns at
// their narrowest without a sideways scroll bar, the choosers' texts.
struct PaneNeeds {
    int satellites = 0; // the satellite and transponder column
    int channels = 0;
    int favourites = 0;
};

// The form with its columns widened to what they need. A column the user sized keeps its
// size. When all fit, a column that needs more takes it from those with room to spare, in
// proportion to that room. When they do not, the panes give way in this order: the channel
// list first (its columns keep their narrowest and it scrolls sideways), down to
// kMinChannelWidth; then the favourites column, then the satellite column, down to
// kMinPaneSize.
FormLayout fitToNeeds(const FormLayout& form, const PaneNeeds& needs, const PaneSizes& panes = {});

// The form for a language read right to left: each control at the mirror image of its
// place (x becomes left + right - x - width), so the satellite column is on the right and
// the favourites on the left. The lists mirror their own columns.
FormLayout mirrored(const FormLayout& form, const ClientRect& client);

// Column widths that fill exactly `available` pixels (a list's visible width) in the
// proportions of units, none narrower than its minimum (its header text). When the minimums
// alone need more than available, the columns get their minimums and the list scrolls.
std::vector<int> fitColumnWidths(std::span<const int> units, std::span<const int> minimums, int available);

} // namespace quillon
