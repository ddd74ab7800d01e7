#include "FormLayout.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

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
    ASSERT_EQ(f.channels.columnCount, 8);
    const int channelCols[] = { 20, 50, 10, 20, 20, 20, 40, 40 };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f.channels.columnWidths[static_cast<std::size_t>(i)], channelCols[i]);
    ASSERT_EQ(f.transponders.columnCount, 4);
    EXPECT_EQ(f.transponders.columnWidths[1], 10);
    EXPECT_EQ(f.transponders.columnWidths[3], 30);
    EXPECT_EQ(f.favourites.columnWidths[1], 70);
    EXPECT_EQ(f.channelSelector.columnCount, 0);
}

} // namespace
} // namespace quillon
