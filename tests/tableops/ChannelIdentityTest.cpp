// The channel identity (ChannelIdentity.h): which satellite, transponder and channel of one
// database is which of another.
#include "ChannelIdentity.h"
#include "NameText.h"
#include "SampleDb.h"
#include "TableEdits.h"
#include "TableFacts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>

namespace quillon {
namespace {

std::unique_ptr<EditorTables> load(sample::Kind kind)
{
    return test::loadSample(kind);
}

class ChannelIdentityTest : public ::testing::Test {
protected:
    std::unique_ptr<EditorTables> a = load(sample::Kind::Full);
    std::unique_ptr<EditorTables> b = std::make_unique<EditorTables>(*a);
    int tvRecord(const EditorTables& t, int row) const { return t.chList(0).entry(row); }
};

TEST_F(ChannelIdentityTest, ADatabaseIsItself)
{
    const ChannelIdentity id(*a, *b);
    for (int r = 0; r < a->satRowCount(); ++r)
        EXPECT_EQ(id.satelliteInB(r), r);
    for (int x : { 0, 1, 1999, 3999 })
        EXPECT_EQ(id.transponderInB(x), x);
    for (int p = 0; p < a->orderCount(0); p += 97) {
        EXPECT_EQ(id.channelInB(0, tvRecord(*a, p)), tvRecord(*b, p));
        EXPECT_EQ(id.channelInA(0, tvRecord(*b, p)), tvRecord(*a, p));
    }
    EXPECT_EQ(id.channelInB(0, kTvCapacity), -1);
    EXPECT_EQ(id.satelliteInB(-1), -1);
}

// Satellites: satId and name, else a name unique in both, else the satId (a rename).
TEST_F(ChannelIdentityTest, SatellitesByIdAndNameThenNameThenId)
{
    // Rows 0 and 1 swap ids (another receiver numbered them), row 2 is renamed.
    const unsigned id0 = b->sat(0).satId(), id1 = b->sat(1).satId();
    b->sat(0).setSatId(id1);
    b->sat(1).setSatId(id0);
    encodeCodePageName(b->sat(2).bytes(), u"Renamed");
    const ChannelIdentity id(*a, *b);
    EXPECT_EQ(id.satelliteInB(0), 0);
    EXPECT_EQ(id.satelliteInB(1), 1);
    EXPECT_EQ(id.satelliteInB(2), 2);
    EXPECT_EQ(id.satelliteInA(2), 2);
}

// Transponders: the same satellite and polarisation, within 2 MHz, the nearest first.
TEST_F(ChannelIdentityTest, TranspondersWithin2MHzNearestFirst)
{
    const int x = a->sat(0).tpList(0), y = a->sat(0).tpList(1);
    const unsigned f = a->tp(x).frequency();
    struct Case {
        int shift;
        bool paired;
    };
    for (const Case c : { Case { 2, true }, Case { -2, true }, Case { 3, false } }) {
        SCOPED_TRACE(c.shift);
        EditorTables moved = *a;
        moved.tp(x).setFrequency(static_cast<unsigned>(static_cast<int>(f) + c.shift));
        moved.tp(y).setFrequency(f + 1000); // out of the way
        const ChannelIdentity id(*a, moved);
        EXPECT_EQ(id.transponderInB(x), c.paired ? x : -1);
    }
    // Two candidates: the nearer one wins, whatever the list order.
    EditorTables two = *a;
    two.tp(x).setFrequency(f + 2);
    two.tp(y).setFrequency(f + 1);
    two.tp(y).setPolarization(a->tp(x).polarization());
    EditorTables one = *a;
    one.tp(y).setFrequency(f + 1000);
    const ChannelIdentity id(one, two);
    EXPECT_EQ(id.transponderInB(x), y);
    // Another polarisation is another transponder.
    EditorTables flipped = *a;
    flipped.tp(x).setPolarization(1 - a->tp(x).polarization());
    EXPECT_EQ(ChannelIdentity(*a, flipped).transponderInB(x), -1);
}

// Channels: equal service ids on paired satellites within 2 MHz; for 0xFFFF the low 13
// bits of the PIDs too.
TEST_F(ChannelIdentityTest, ChannelsByServiceIdAndPidsFor0xFFFF)
{
    const int c = tvRecord(*a, 10);
    a->channel(0, c).setServiceId(0xFFFF);
    b->channel(0, c).setServiceId(0xFFFF);
    b->channel(0, c).setVideoPid(a->channel(0, c).videoPid() ^ 0xE000); // only the bits above 13
    EXPECT_EQ(ChannelIdentity(*a, *b).channelInB(0, c), c);
    b->channel(0, c).setAudioPid((a->channel(0, c).audioPid() + 1) & ChInfoView::kPidMask);
    EXPECT_EQ(ChannelIdentity(*a, *b).channelInB(0, c), -1);
    // A real service id says it all: the PIDs are no part of the key.
    a->channel(0, c).setServiceId(7);
    EXPECT_EQ(channelPidKey(std::as_const(*a).channel(0, c)), 0u);
}

// The name fallback pairs what the keys left, where the folded name is unique on that
// satellite in both databases; it is off unless asked for.
TEST_F(ChannelIdentityTest, NameFallbackOnlyWhenAskedAndUnique)
{
    const int c = tvRecord(*a, 20);
    b->channel(0, c).setServiceId(a->channel(0, c).serviceId() ^ 0x5555); // a rescan gave a new id
    test::renameChannel(*b, 0, c, "news 24");
    test::renameChannel(*a, 0, c, "NEWS 24");
    ChannelIdentity::Options byName;
    byName.nameFallback = true;
    EXPECT_EQ(ChannelIdentity(*a, *b).channelInB(0, c), -1);
    EXPECT_EQ(ChannelIdentity(*a, *b, byName).channelInB(0, c), c);
    // A second channel of that name on the satellite, also unpaired: the name says nothing.
    int d = -1;
    for (int p = 21; p < a->orderCount(0) && d < 0; ++p)
        if (a->channelSatRow(0, tvRecord(*a, p)) == a->channelSatRow(0, c))
            d = tvRecord(*a, p);
    ASSERT_GE(d, 0);
    b->channel(0, d).setServiceId(a->channel(0, d).serviceId() ^ 0x5555);
    test::renameChannel(*b, 0, d, "News 24");
    EXPECT_EQ(ChannelIdentity(*a, *b, byName).channelInB(0, c), -1);
}

} // namespace
} // namespace quillon
