#include "FormLayout.h"

#include <algorithm>
#include <initializer_list>

namespace quillon {

namespace {

// columns: each column's width in column units u.
ControlPlace place(int x, int y, int width, int height, int u = 0, std::initializer_list<int> columns = {})
{
    ControlPlace p { x, y, width, height, static_cast<int>(columns.size()), {}, {} };
    int i = 0;
    for (int units : columns) {
        p.columnUnits[static_cast<std::size_t>(i)] = units;
        p.columnWidths[static_cast<std::size_t>(i++)] = units * u;
    }
    return p;
}

} // namespace

FormLayout layoutForm(const ClientRect& c, const PaneSizes& panes)
{
    const int w = c.right - c.left;
    const int h = c.bottom - c.top;
    const int u = w / 40; // column unit
    const int g = (w % 40) / 3; // gap left of the satellite column and after it
    const int half = h / 2 - 5;

    FormLayout f;
    f.satellites = place(c.left + g, c.top + 10, 8 * u, half, u, { 4, 4 });
    f.transponders = place(c.left + g, c.top + 10 + half, 8 * u, h / 2 - 15, u, { 2, 1, 2, 3 });
    f.channelSelector = place(c.left + 2 * g + 8 * u, c.top + 10, 22 * u, 15);
    f.channels = place(c.left + 2 * g + 8 * u, c.top + 34, 22 * u, h - 44, u, { 2, 4, 1, 1, 2, 2, 2, 2, 3, 3 });
    f.favChooser = place(c.left + 2 * g + 30 * u, c.top + 10, 10 * u, 10);
    f.favourites = place(c.left + 2 * g + 30 * u, c.top + 34, 10 * u, h - 44, u, { 3, 7 });
    if (panes == PaneSizes {})
        return f;

    // The user's sizes: the columns keep their outer edges; what the side columns take or
    // give, the channel column gives or takes, down to its minimum.
    const int left = f.satellites.x;
    const int right = f.favourites.x + f.favourites.width;
    const int sides = right - left - 2 * g - kMinChannelWidth;
    int satWidth = panes.satelliteWidth >= 0 ? panes.satelliteWidth : f.satellites.width;
    int favWidth = panes.favouritesWidth >= 0 ? panes.favouritesWidth : f.favourites.width;
    satWidth = std::max(kMinPaneSize, satWidth);
    favWidth = std::max(kMinPaneSize, favWidth);
    if (satWidth + favWidth > sides) {
        // Too wide for the window: the side columns shrink in proportion.
        const int room = std::max(2 * kMinPaneSize, sides);
        satWidth = std::max(kMinPaneSize, room * satWidth / (satWidth + favWidth));
        favWidth = std::max(kMinPaneSize, room - satWidth);
    }
    const int channelX = left + satWidth + g;
    const int favX = right - favWidth;
    for (ControlPlace* p : { &f.satellites, &f.transponders })
        p->width = satWidth;
    for (ControlPlace* p : { &f.channelSelector, &f.channels }) {
        p->x = channelX;
        p->width = std::max(0, favX - g - channelX);
    }
    for (ControlPlace* p : { &f.favChooser, &f.favourites }) {
        p->x = favX;
        p->width = favWidth;
    }
    if (panes.satelliteHeight >= 0) {
        // The satellite list above, the transponder list below down to the same bottom.
        const int bottom = f.transponders.y + f.transponders.height;
        const int satHeight
            = std::clamp(panes.satelliteHeight, kMinPaneSize, std::max(kMinPaneSize, bottom - f.satellites.y - kMinPaneSize));
        f.satellites.height = satHeight;
        f.transponders.y = f.satellites.y + satHeight;
        f.transponders.height = std::max(0, bottom - f.transponders.y);
    }
    return f;
}

FormLayout fitToNeeds(const FormLayout& form, const PaneNeeds& needs, const PaneSizes& panes)
{
    // The three columns: satellites, channels, favourites. The gaps between them stay.
    FormLayout f = form;
    const int gapBefore = f.channels.x - (f.satellites.x + f.satellites.width);
    const int gapAfter = f.favourites.x - (f.channels.x + f.channels.width);
    const int room = f.favourites.x + f.favourites.width - f.satellites.x - gapBefore - gapAfter;
    std::array<int, 3> width { f.satellites.width, f.channels.width, f.favourites.width };
    const std::array<bool, 3> fixed { panes.satelliteWidth >= 0, false, panes.favouritesWidth >= 0 };
    std::array<int, 3> need { needs.satellites, needs.channels, needs.favourites };
    for (std::size_t i = 0; i < 3; ++i) {
        if (fixed[i])
            need[i] = width[i];
    }
    if (need[0] + need[1] + need[2] <= room) {
        int wanted = 0;
        int spare = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            if (width[i] < need[i])
                wanted += need[i] - width[i];
            else if (!fixed[i])
                spare += width[i] - need[i];
        }
        if (wanted == 0)
            return form;
        // Those with room to spare give in proportion to it; the pixels lost to rounding
        // come one each from them, from the first.
        int taken = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            if (!fixed[i] && width[i] > need[i]) {
                const int cut = static_cast<int>(static_cast<long long>(wanted) * (width[i] - need[i]) / spare);
                width[i] -= cut;
                taken += cut;
            }
        }
        for (std::size_t i = 0; taken < wanted; i = (i + 1) % 3) {
            if (!fixed[i] && width[i] > need[i]) {
                --width[i];
                ++taken;
            }
        }
        for (std::size_t i = 0; i < 3; ++i)
            width[i] = std::max(width[i], need[i]);
    } else {
        // Too narrow for all: the side columns keep what they need and the channel list
        // takes the rest; below its minimum the favourites give way, then the satellites.
        width = need;
        width[1] = room - need[0] - need[2];
        if (width[1] < kMinChannelWidth) {
            int shortfall = kMinChannelWidth - width[1];
            width[1] = kMinChannelWidth;
            for (const std::size_t i : { std::size_t { 2 }, std::size_t { 0 } }) {
                const int give = std::min(shortfall, std::max(0, width[i] - kMinPaneSize));
                width[i] -= give;
                shortfall -= give;
            }
        }
    }
    for (ControlPlace* p : { &f.satellites, &f.transponders })
        p->width = width[0];
    const int channelX = f.satellites.x + width[0] + gapBefore;
    for (ControlPlace* p : { &f.channelSelector, &f.channels }) {
        p->x = channelX;
        p->width = width[1];
    }
    for (ControlPlace* p : { &f.favChooser, &f.favourites }) {
        p->x = channelX + width[1] + gapAfter;
        p->width = width[2];
    }
    return f;
}

FormLayout mirrored(const FormLayout& form, const ClientRect& client)
{
    FormLayout m = form;
    for (ControlPlace* p : { &m.satellites, &m.transponders, &m.channelSelector, &m.channels, &m.favChooser, &m.favourites })
        p->x = client.left + client.right - p->x - p->width;
    return m;
}

std::vector<int> fitColumnWidths(std::span<const int> units, std::span<const int> minimums, int available)
{
    const std::size_t n = units.size();
    std::vector<int> widths(n, 0);
    std::vector<bool> atMinimum(n, false);
    auto minimum = [&](std::size_t i) { return i < minimums.size() ? std::max(0, minimums[i]) : 0; };
    // Share the width by units; a column whose share is below its minimum takes the minimum
    // and leaves the rest to the others, until every share is at least its minimum.
    for (;;) {
        long long rest = available;
        long long unitSum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (atMinimum[i])
                rest -= minimum(i);
            else
                unitSum += std::max(0, units[i]);
        }
        if (unitSum == 0) {
            for (std::size_t i = 0; i < n; ++i)
                widths[i] = minimum(i);
            return widths;
        }
        bool changed = false;
        long long given = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (atMinimum[i]) {
                widths[i] = minimum(i);
                continue;
            }
            widths[i] = static_cast<int>(std::max(0LL, rest) * std::max(0, units[i]) / unitSum);
            given += widths[i];
            if (widths[i] < minimum(i)) {
                atMinimum[i] = true;
                changed = true;
            }
        }
        if (changed)
            continue;
        // The pixels lost to rounding go one each to the shared columns, from the first.
        for (std::size_t i = 0; i < n && given < rest; ++i) {
            if (!atMinimum[i] && units[i] > 0) {
                ++widths[i];
                ++given;
            }
        }
        return widths;
    }
}

} // namespace quillon
