/*
 * Checks the integer arithmetic that splits the window into three columns: satellites above
 * transponders, the channel list under its selector, and the favourites under their chooser.
 * layoutForm places the controls from the client rectangle and the pane sizes the user chose. Its
 * result is then passed to fitToNeeds, which shifts width between the columns, or to mirrored,
 * which flips it for right-to-left use. fitColumnWidths stands apart and shares a list's visible
 * width among its own columns. Expected values are whole pixels, so a change in how a division
 * rounds shows up here.
 */
#include "FormLayout.h"

#include <gtest/gtest.h>

#include <utility>

namespace quillon {
namespace {

// The unit u is width / 40 and the gap g is (width % 40) / 3, both rounded down; the columns take
// 8u, 22u and 10u. At 439, u is 10 and g is 39 / 3 = 13: satellites at 13, channels at 13 + 80 +
// 13 = 106, favourites at 106 + 220 = 326, with no gap between the last two.
TEST(FormLayout, ColumnUnitAndGap)
{
    struct Case {
        int width;
        int satX, channelX, favX, channelWidth;
    };
    const Case cases[] = {
        { 400, 0, 80, 300, 220 }, // u 10, g 0
        { 439, 13, 106, 326, 220 }, // u 10, g 13
        { 1600, 0, 320, 1200, 880 },
    };
    for (const Case& c : cases) {
        const FormLayout f = layoutForm({ 0, 0, c.width, 600 });
        EXPECT_EQ(f.satellites.x, c.satX) << c.width;
        EXPECT_EQ(f.satellites.width, 8 * (c.width / 40)) << c.width;
        EXPECT_EQ(f.channels.x, c.channelX) << c.width;
        EXPECT_EQ(f.channelSelector.x, c.channelX) << c.width;
        EXPECT_EQ(f.channels.width, c.channelWidth) << c.width;
        EXPECT_EQ(f.favourites.x, c.favX) << c.width;
        EXPECT_EQ(f.favChooser.x, c.favX) << c.width;
    }
}

TEST(FormLayout, HeightsAndColumnWidths)
{
    // The offset of 5 and 7 exposes a coordinate that forgets the client origin. Vertically, the
    // satellites end at 17 + 145 = 162, where the transponders start, and both the transponders
    // (162 + 135) and the channels (41 + 256) end at 297, ten pixels above the client's bottom.
    const FormLayout f = layoutForm({ 5, 7, 405, 307 }); // 400 x 300
    EXPECT_EQ(f.satellites.y, 17);
    EXPECT_EQ(f.satellites.height, 145);
    EXPECT_EQ(f.transponders.y, 7 + 155);
    EXPECT_EQ(f.transponders.height, 135);
    EXPECT_EQ(f.channelSelector.height, 15);
    EXPECT_EQ(f.favChooser.height, 10);
    EXPECT_EQ(f.channels.y, 41);
    EXPECT_EQ(f.channels.height, 256);
    EXPECT_EQ(f.satellites.x, 5);
    ASSERT_EQ(f.channels.columnCount, 10);
    // These add up to 220, the width of the channel list: 22 units of 10 pixels.
    const int channelCols[] = { 20, 40, 10, 10, 20, 20, 20, 20, 30, 30 };
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(f.channels.columnWidths[static_cast<std::size_t>(i)], channelCols[i]);
    ASSERT_EQ(f.transponders.columnCount, 4);
    EXPECT_EQ(f.transponders.columnWidths[1], 10);
    EXPECT_EQ(f.transponders.columnWidths[3], 30);
    EXPECT_EQ(f.favourites.columnWidths[1], 70);
    EXPECT_EQ(f.channelSelector.columnCount, 0);
    // The same proportions in units, for any visible width.
    const int channelUnits[] = { 2, 4, 1, 1, 2, 2, 2, 2, 3, 3 };
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(f.channels.columnUnits[static_cast<std::size_t>(i)], channelUnits[i]);
}

TEST(FormLayout, UserPaneSizesWinAndStayInsideTheWindow)
{
    // The pane sizes are, in order, the satellite column's width, the favourites' width and the
    // satellite list's height; -1 keeps the default. The channel list takes what is left, so with
    // 120 for the satellites it grows from 550 to 1000 - 120 - 250 = 630.
    struct Case {
        const char* name;
        PaneSizes panes;
        int satWidth, channelX, channelWidth, favX, favWidth;
    };
    // 1000 x 600: u 25, g 0; by default 200 | 550 | 250.
    const Case cases[] = {
        { "default", {}, 200, 200, 550, 750, 250 },
        { "narrow satellite column", { 120, -1, -1 }, 120, 120, 630, 750, 250 },
        { "wide favourites column", { -1, 400, -1 }, 200, 200, 400, 600, 400 },
        { "below the minimum", { 5, 5, -1 }, kMinPaneSize, kMinPaneSize, 1000 - 2 * kMinPaneSize, 1000 - kMinPaneSize,
            kMinPaneSize },
        // The channel list keeps its minimum; the side columns share the rest by their sizes.
        { "too wide together", { 600, 600, -1 }, 440, 440, kMinChannelWidth, 440 + kMinChannelWidth, 440 },
    };
    for (const Case& k : cases) {
        const FormLayout f = layoutForm({ 0, 0, 1000, 600 }, k.panes);
        EXPECT_EQ(f.satellites.width, k.satWidth) << k.name;
        EXPECT_EQ(f.transponders.width, k.satWidth) << k.name;
        EXPECT_EQ(f.channels.x, k.channelX) << k.name;
        EXPECT_EQ(f.channelSelector.x, k.channelX) << k.name;
        EXPECT_EQ(f.channels.width, k.channelWidth) << k.name;
        EXPECT_EQ(f.favourites.x, k.favX) << k.name;
        EXPECT_EQ(f.favChooser.x, k.favX) << k.name;
        EXPECT_EQ(f.favourites.width, k.favWidth) << k.name;
        // Column proportions stay; the lists fit them to their width.
        EXPECT_EQ(f.channels.columnUnits[1], 4) << k.name;
    }
    // The satellite list's height; the transponder list ends where it did.
    const FormLayout plain = layoutForm({ 0, 0, 1000, 600 });
    // Only the border between the two lists moves: the transponder list starts lower and shrinks,
    // and its bottom edge stays.
    const FormLayout tall = layoutForm({ 0, 0, 1000, 600 }, { -1, -1, 400 });
    EXPECT_EQ(tall.satellites.height, 400);
    EXPECT_EQ(tall.transponders.y, tall.satellites.y + 400);
    EXPECT_EQ(tall.transponders.y + tall.transponders.height, plain.transponders.y + plain.transponders.height);
    // 5000 exceeds the window, so the satellite list is cut back until the transponder list keeps
    // its minimum height.
    const FormLayout tooTall = layoutForm({ 0, 0, 1000, 600 }, { -1, -1, 5000 });
    EXPECT_EQ(tooTall.transponders.height, kMinPaneSize);
}

TEST(FormLayout, ColumnsWidenToWhatTheyNeedAndGiveWayInOrder)
{
    // When the needs fit, a column short of width takes it from the others in proportion to their
    // spare room: 60 for the satellites comes as 30 from 550 - 500 and 30 from 250 - 200. When
    // they do not fit, the channel list shrinks first, down to its minimum, then the favourites,
    // then the satellites: needs of 500, 600 and 450 leave the favourites 1000 - 500 - 120 = 380.
    struct Case {
        const char* name;
        int width;
        PaneNeeds needs;
        PaneSizes panes;
        int satWidth, channelWidth, favWidth;
    };
    // 1000 x 600: by default 200 | 550 | 250, no gaps; 1019: gaps of 6 left and after the
    // satellite column.
    const Case cases[] = {
        { "all fit as they are", 1000, { 150, 500, 200 }, {}, 200, 550, 250 },
        // 60 more for the satellites, from the 50 each the others can spare.
        { "taken from the room to spare", 1000, { 260, 500, 200 }, {}, 260, 520, 220 },
        { "taken from the channel list alone", 1000, { 200, 400, 300 }, {}, 200, 500, 300 },
        { "the gaps stay", 1019, { 260, 500, 200 }, {}, 260, 520, 220 },
        // Too narrow for all: the channel list takes what the sides leave.
        { "the channel list gives way first", 1000, { 300, 600, 300 }, {}, 300, 400, 300 },
        { "then the favourites", 1000, { 500, 600, 450 }, {}, 500, kMinChannelWidth, 380 },
        { "then the satellites", 1000, { 900, 600, 50 }, {}, 840, kMinChannelWidth, kMinPaneSize },
        // A column the user sized keeps that size, however much it needs.
        { "the user's size stays", 1000, { 300, 500, 200 }, { 120, -1, -1 }, 120, 630, 250 },
        { "the user's size stays when too narrow", 1000, { 300, 800, 300 }, { -1, 150, -1 }, 300, 550, 150 },
    };
    for (const Case& k : cases) {
        const ClientRect client { 0, 0, k.width, 600 };
        const FormLayout plain = layoutForm(client, k.panes);
        // The pane sizes are passed again because the finished layout does not show which widths
        // the user set, and those must not change. With 120 set, the satellites stay at 120
        // although they need 300.
        const FormLayout f = fitToNeeds(plain, k.needs, k.panes);
        // The gap rule of layoutForm, repeated here: it has to change together with that function.
        // At 1019 it gives 19 / 3 = 6.
        const int gap = (k.width % 40) / 3;
        EXPECT_EQ(f.satellites.x, plain.satellites.x) << k.name;
        EXPECT_EQ(f.satellites.width, k.satWidth) << k.name;
        EXPECT_EQ(f.transponders.width, k.satWidth) << k.name;
        EXPECT_EQ(f.channels.x, plain.satellites.x + k.satWidth + gap) << k.name;
        EXPECT_EQ(f.channelSelector.x, f.channels.x) << k.name;
        EXPECT_EQ(f.channels.width, k.channelWidth) << k.name;
        EXPECT_EQ(f.channelSelector.width, k.channelWidth) << k.name;
        EXPECT_EQ(f.favourites.x, f.channels.x + k.channelWidth) << k.name;
        EXPECT_EQ(f.favChooser.x, f.favourites.x) << k.name;
        EXPECT_EQ(f.favourites.width, k.favWidth) << k.name;
        EXPECT_EQ(f.favChooser.width, k.favWidth) << k.name;
        // The outer edge stays.
        EXPECT_EQ(f.favourites.x + f.favourites.width, plain.favourites.x + plain.favourites.width) << k.name;
    }
}

TEST(FormLayout, MirroredForRightToLeft)
{
    // An offset client rectangle and user pane sizes: each control keeps its size and row and
    // takes the mirror place, so the satellites end where the favourites began.
    const ClientRect client { 5, 7, 444, 307 };
    // Default panes and user-sized ones are both tried, as the mirroring must work from the
    // finished places and not from the default proportions.
    for (const PaneSizes& panes : { PaneSizes {}, PaneSizes { 150, 90, 100 } }) {
        const FormLayout f = layoutForm(client, panes);
        const FormLayout m = mirrored(f, client);
        const std::pair<const ControlPlace*, const ControlPlace*> pairs[] = { { &f.satellites, &m.satellites },
            { &f.transponders, &m.transponders }, { &f.channelSelector, &m.channelSelector }, { &f.channels, &m.channels },
            { &f.favChooser, &m.favChooser }, { &f.favourites, &m.favourites } };
        for (const auto& [ltr, rtl] : pairs) {
            // The distance from the left edge becomes the distance from the right edge. By default
            // the satellites span 18 to 98, so their mirrored place starts at 5 + (444 - 98) = 351
            // and ends at 431.
            EXPECT_EQ(rtl->x - client.left, client.right - (ltr->x + ltr->width));
            EXPECT_EQ(rtl->y, ltr->y);
            EXPECT_EQ(rtl->width, ltr->width);
            EXPECT_EQ(rtl->height, ltr->height);
            // The units keep their order; only the controls change places, not the columns inside
            // them.
            EXPECT_EQ(rtl->columnUnits, ltr->columnUnits);
        }
        // From left to right the order is now favourites, channels, satellites, and they may touch
        // but not overlap.
        EXPECT_GE(m.satellites.x, m.channels.x + m.channels.width);
        EXPECT_GE(m.channels.x, m.favourites.x + m.favourites.width);
        EXPECT_EQ(m.satellites.x + m.satellites.width, client.right - (f.satellites.x - client.left));
    }
}

TEST(FitColumnWidths, FillTheVisibleWidthInProportionAboveTheMinimums)
{
    struct Case {
        const char* what;
        std::vector<int> units, minimums;
        int available;
        std::vector<int> widths;
    };
    // Shares are rounded down and the spare pixels go out one each from the left: 83 over 8 units
    // gives 20, 10, 20, 31, and the two left over make 21 and 11. A column whose share is below
    // its minimum is held there and the rest is shared again: of 80, the second column keeps 30,
    // and the other 50 over 7 units give 14, 14, 21 plus one pixel for the first.
    const Case cases[] = {
        { "exact proportions", { 4, 4 }, { 10, 10 }, 200, { 100, 100 } },
        { "rounding pixels go to the first columns", { 2, 1, 2, 3 }, { 0, 0, 0, 0 }, 83, { 21, 11, 20, 31 } },
        { "a column held at its minimum, the rest shared", { 2, 1, 2, 3 }, { 0, 30, 0, 0 }, 80, { 15, 30, 14, 21 } },
        { "holding one pushes another below its minimum", { 1, 1, 6 }, { 30, 25, 0 }, 100, { 30, 25, 45 } },
        { "minimums need more than there is: they stay", { 3, 7 }, { 40, 120 }, 100, { 40, 120 } },
        { "nothing visible yet", { 3, 7 }, { 20, 50 }, 0, { 20, 50 } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitColumnWidths(c.units, c.minimums, c.available), c.widths) << c.what;
        const std::vector<int> w = fitColumnWidths(c.units, c.minimums, c.available);
        int sum = 0, minSum = 0;
        for (std::size_t i = 0; i < w.size(); ++i) {
            EXPECT_GE(w[i], c.minimums[i]) << c.what;
            sum += w[i];
            minSum += c.minimums[i];
        }
        // The widths fill the space exactly unless the minimums need more: minimums of 40 and 120
        // give 160 although only 100 is visible, and a width of 0 yields just the minimums.
        EXPECT_EQ(sum, std::max(c.available, minSum)) << c.what;
    }
}

} // namespace
} // namespace quillon
