#include "FormLayout.h"

#include <initializer_list>

namespace quillon {

namespace {

ControlPlace place(int x, int y, int width, int height, std::initializer_list<int> columns = {})
{
    ControlPlace p { x, y, width, height, static_cast<int>(columns.size()), {} };
    int i = 0;
    for (int w : columns)
        p.columnWidths[static_cast<std::size_t>(i++)] = w;
    return p;
}

} // namespace

FormLayout layoutForm(const ClientRect& c)
{
    const int w = c.right - c.left;
    const int h = c.bottom - c.top;
    const int u = w / 40; // column unit
    const int g = (w % 40) / 3; // gap left of the satellite column and after it
    const int half = h / 2 - 5;

    FormLayout f;
    f.satellites = place(c.left + g, c.top + 10, 8 * u, half, { 4 * u, 4 * u });
    f.transponders = place(c.left + g, c.top + 10 + half, 8 * u, h / 2 - 15, { 2 * u, u, 2 * u, 3 * u });
    f.channelSelector = place(c.left + 2 * g + 8 * u, c.top + 10, 22 * u, 15);
    f.channels
        = place(c.left + 2 * g + 8 * u, c.top + 34, 22 * u, h - 44, { 2 * u, 5 * u, u, 2 * u, 2 * u, 2 * u, 4 * u, 4 * u });
    f.favChooser = place(c.left + 2 * g + 30 * u, c.top + 10, 10 * u, 10);
    f.favourites = place(c.left + 2 * g + 30 * u, c.top + 34, 10 * u, h - 44, { 3 * u, 7 * u });
    return f;
}

} // namespace quillon
