// Satellite Add, Edit, Delete and the transponder release they share.
#include "CoreFixture.h"
#include "Messages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon::test {
namespace {

// Only the name is set, so the dialog's other fields keep what they held when it opened. The name
// is captured by value because the answer is queued and used later.
auto named(std::u16string name)
{
    return okWith<SatFields>([name](SatFields& f) { f.satName = name; });
}

// The new satellite takes row 1 and pushes Hotbird to row 2. The selection has to follow Hotbird
// there, or the transponder list would switch to the new, empty satellite.
TEST(AddSatellite, InsertsAtSelectedRowAndKeepsTheSelectedSatellite)
{
    ImageBuilder b = smallDb();
    b.satAt(1).bytes()[SatInfo::kSatFlags] |= 0x04; // bit 2 of the neighbour must not be copied
    b.satAt(1).bytes()[18] = 0x5C; // other bytes are copied from the neighbour
    CoreUnderTest c(b.image());
    c.select(ListId::Satellites, { 1 });
    c.ui.satAnswers.push_back(named(u"Nova"));
    c.core.satellites().AddSatellite();

    ASSERT_EQ(c.core.rowCount(ListId::Satellites), 3);
    EXPECT_EQ(c.cell(ListId::Satellites, 1, 0), "Nova");
    EXPECT_EQ(c.cell(ListId::Satellites, 1, 1), "0");
    EXPECT_EQ(c.cell(ListId::Satellites, 2, 0), "Hotbird");
    EXPECT_EQ(c.core.selection(ListId::Satellites).rows, std::vector<int> { 2 });
    ASSERT_EQ(c.core.rowCount(ListId::Transponders), 2); // still Hotbird's
    EXPECT_EQ(c.cell(ListId::Transponders, 0, 0), "12000");

    // Ids and rows are separate: the new record sits at row 1 but gets id 2, because 0 and 1 are
    // taken. satIdUsed is therefore checked at index 2, not at the row.
    const SatInfoView s = std::as_const(c.t()).sat(1);
    EXPECT_EQ(s.satId(), 2);
    EXPECT_EQ(s.tpCount(), 0);
    EXPECT_EQ(s.lnbLowFreq(), 9750);
    EXPECT_EQ(s.lnbHighFreq(), 10600);
    // The neighbour had bit 2 set, so the exact value 0x01 shows that the bit was left behind,
    // while byte 18 below came across.
    EXPECT_EQ(s.satFlags(), 0x01);
    EXPECT_EQ(s.bytes()[18], 0x5C);
    EXPECT_EQ(c.t().satIdUsed[2], 1);
    EXPECT_EQ(c.ui.satLooks.at(0).caption, u"Add New Satellite");
    EXPECT_EQ(c.ui.modifiedCount, 1);
}

// The first core has no neighbour to copy from, so id and transponder list must come out as zeros.
// The second has satellites but no selected row, so the insert goes to row 0 and Astra moves to
// row 1.
TEST(AddSatellite, NoSelectionInsertsAtTopAndEmptyTableStartsFromZeros)
{
    CoreUnderTest c(ImageBuilder().image());
    c.ui.satAnswers.push_back(named(u"First"));
    c.core.satellites().AddSatellite();
    ASSERT_EQ(c.t().satCount, 1);
    EXPECT_EQ(c.cell(ListId::Satellites, 0, 0), "First");
    EXPECT_EQ(std::as_const(c.t()).sat(0).satId(), 0);
    EXPECT_EQ(std::as_const(c.t()).sat(0).tpList(0), 0);

    CoreUnderTest d(smallDb().image());
    d.ui.satAnswers.push_back(named(u"Top"));
    d.core.satellites().AddSatellite();
    EXPECT_EQ(d.cell(ListId::Satellites, 0, 0), "Top");
    EXPECT_EQ(d.cell(ListId::Satellites, 1, 0), "Astra");
}

// Ids 0, 1 and 3 are taken, so the gap at 2 is used rather than 4, the number after the highest.
TEST(AddSatellite, TakesLowestFreeIdAndCutsLongNames)
{
    ImageBuilder b;
    b.sat(0, 0, "A").sat(1, 1, "B").sat(2, 3, "D");
    CoreUnderTest c(b.image());
    c.ui.satAnswers.push_back(named(u"A very long satellite name"));
    c.core.satellites().AddSatellite();
    EXPECT_EQ(std::as_const(c.t()).sat(0).satId(), 2);
    EXPECT_EQ(c.cell(ListId::Satellites, 0, 0), "A very long sat"); // 15 code-page bytes
}

// The first answer changes only LNB fields and leaves the name empty, which brings the error box
// and a second dialog. That dialog must open with the entered 5150, not with fresh defaults, and
// cancelling it must leave the tables as they were.
TEST(AddSatellite, EmptyNameShowsTheSameDialogAgainAndCancelChangesNothing)
{
    CoreUnderTest c(smallDb().image());
    const auto before = snapshot(c.t());
    c.ui.satAnswers.push_back(okWith<SatFields>([](SatFields& f) {
        f.lnbTypeItem = dialogs::kLnbStandard;
        f.lnbFreq = u"5150";
    }));
    c.ui.satAnswers.push_back(cancel<SatFields>());
    c.core.satellites().AddSatellite();
    EXPECT_EQ(c.ui.boxes, (std::vector<Box> { { u"Satellite Name Invalid!", u"ERROR", MessageIcon::None } }));
    ASSERT_EQ(c.ui.satOpened.size(), 2u);
    EXPECT_EQ(c.ui.satOpened[1].lnbLowFreq, 5150); // what the user entered
    EXPECT_EQ(c.ui.satLooks.at(1).caption, u"Add New Satellite");
    EXPECT_EQ(c.ui.satLooks.at(1).lnbTypeItem, dialogs::kLnbStandard);
    EXPECT_EQ(c.ui.satLooks.at(1).lnbFreq, u"5150");
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_EQ(c.ui.modifiedCount, 0);
}

// The refusal comes before the dialog: satOpened stays empty, so the user types nothing that would
// then be thrown away.
TEST(AddSatellite, RefusedWhenTableIsFull)
{
    ImageBuilder b;
    for (int i = 0; i < kSatCapacity; ++i)
        b.sat(i, i, "S" + std::to_string(i));
    CoreUnderTest c(b.image());
    c.core.satellites().AddSatellite();
    EXPECT_EQ(c.ui.boxTexts(), std::vector<std::u16string> { u"Satellite Momery full." });
    EXPECT_TRUE(c.ui.satOpened.empty());
}

// The table has room for more than its two rows, so the row count alone would allow the insert; it
// is the search for a free id that fails. The result is the same message as for a full table.
TEST(AddSatellite, NoFreeIdInInconsistentDataChangesNothing)
{
    ImageBuilder b;
    b.sat(0, 5, "A").sat(1, 5, "B");
    CoreUnderTest c(b.image());
    c.t().satIdUsed.fill(1); // ids no longer match the table
    // Taken after satIdUsed is overwritten, so the comparison covers only what the command does.
    const auto before = snapshot(c.t());
    c.ui.satAnswers.push_back(named(u"X"));
    c.core.satellites().AddSatellite();
    EXPECT_EQ(c.ui.boxTexts(), std::vector<std::u16string> { u"Satellite Momery full." });
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_EQ(c.ui.modifiedCount, 0);
}

// The selection is kept in ascending order, so its first row is 0 although 1 is listed first here.
// The id and the transponder list must survive the edit, since channels reach their satellite
// through them.
TEST(EditSatellite, KeepsIdentityAndTransponders)
{
    CoreUnderTest c(smallDb().image());
    c.select(ListId::Satellites, { 1, 0 }); // only the first selected row is edited
    c.ui.satAnswers.push_back(okWith<SatFields>([](SatFields& f) {
        f.satName = u"Astra 2";
        f.lnbTypeItem = dialogs::kLnbStandard;
        f.lnbFreq = u"5150";
        f.diseqcItem = dialogs::kDiseqcLnb1 + 1;
        f.lnbPowerItem = 1;
    }));
    c.core.satellites().EditSatellite();
    const SatInfoView s = std::as_const(c.t()).sat(0);
    EXPECT_EQ(s.satId(), 0);
    EXPECT_EQ(c.tpListOf(0), (std::vector<int> { 0, 1 }));
    EXPECT_EQ(s.lnbLowFreq(), 5150);
    // A standard LNB has one frequency, which goes into the low field; the high one is cleared to
    // 0. The DiSEqC items count from port 1, so kDiseqcLnb1 + 1 is stored as port 2.
    EXPECT_EQ(s.lnbHighFreq(), 0);
    EXPECT_EQ(s.diseqcPort(), 2u);
    EXPECT_TRUE(s.lnbPower());
    EXPECT_EQ(c.ui.satLooks.at(0).caption, u"Satellite Edit");
    EXPECT_EQ(c.cell(ListId::Satellites, 0, 0), "Astra 2");
    // Channel rows show the new name at once.
    EXPECT_EQ(c.cell(ListId::Channels, 0, 8), "Astra 2");
    EXPECT_EQ(c.ui.modifiedCount, 1);
}

// The record starts with a single LNB frequency, the 22 kHz tone on and DiSEqC port 3. The first
// answer clears the name but changes frequency and power; the second supplies only a name. The
// stored record must combine both answers with the untouched tone and port.
TEST(EditSatellite, ClearedNameReopensInEditLookWithTheEnteredValues)
{
    ImageBuilder b = smallDb();
    b.satAt(0).setLnbLowFreq(5150);
    b.satAt(0).setLnbHighFreq(0);
    b.satAt(0).setTone22k(true);
    b.satAt(0).setDiseqcPort(3);
    CoreUnderTest c(b.image());
    c.select(ListId::Satellites, { 0 });
    c.ui.satAnswers.push_back(okWith<SatFields>([](SatFields& f) {
        f.satName.clear();
        f.lnbFreq = u"10750";
        f.lnbPowerItem = 1;
    }));
    c.ui.satAnswers.push_back(named(u"Renamed"));
    c.core.satellites().EditSatellite();
    EXPECT_EQ(c.ui.boxTexts(), std::vector<std::u16string> { u"Satellite Name Invalid!" });
    ASSERT_EQ(c.ui.satLooks.size(), 2u);
    const dialogs::SatEditLook& again = c.ui.satLooks[1];
    EXPECT_EQ(again.caption, u"Satellite Edit");
    EXPECT_EQ(again.lnbFreq, u"10750");
    EXPECT_EQ(again.diseqcItem, dialogs::kDiseqcLnb1 + 2);
    EXPECT_EQ(again.tone22kItem, 1);
    EXPECT_EQ(again.lnbPowerItem, 1);
    // The reopened dialog puts the focus on the field that was refused.
    EXPECT_EQ(again.focusControl, dialogs::kSatNameBox);
    const SatInfoView s = std::as_const(c.t()).sat(0);
    EXPECT_EQ(s.lnbLowFreq(), 10750);
    EXPECT_EQ(s.lnbHighFreq(), 0);
    EXPECT_TRUE(s.tone22k());
    EXPECT_TRUE(s.lnbPower());
    EXPECT_EQ(s.diseqcPort(), 3u);
    EXPECT_EQ(c.cell(ListId::Satellites, 0, 0), "Renamed");
}

// Each command must stop at its first missing selection with exactly one box. The texts differ
// between commands, even in punctuation, and are compared whole.
TEST(SatelliteCommands, NoSelectionIsRefused)
{
    struct Case {
        const char* name;
        void (*command)(EditorCore& core);
        std::u16string message;
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case.
    const Case cases[] = {
        { "edit", [](EditorCore& core) { core.satellites().EditSatellite(); }, u"Select Satellite!" },
        { "delete", [](EditorCore& core) { core.satellites().DeleteSatellite(); }, u"Select Satellite!" },
        { "add transponder", [](EditorCore& core) { core.transponders().AddTransponder(); }, u"Select Satellite" },
        { "edit transponder", [](EditorCore& core) { core.transponders().EditTransponder(); }, u"Satellite Error." },
        { "delete transponder", [](EditorCore& core) { core.transponders().DeleteTransponder(); }, u"Select Satellite" },
        { "add channel", [](EditorCore& core) { core.channels().AddChannel(); }, u"Select Tp & Satellite First!" },
        { "edit channel", [](EditorCore& core) { core.channels().EditChannel(); }, u"Select Channel!" },
    };
    for (const Case& k : cases) {
        // A fresh core per case keeps one command's boxes and changes out of the next check.
        CoreUnderTest c(smallDb().image());
        const auto before = snapshot(c.t());
        k.command(c.core);
        EXPECT_EQ(c.ui.boxes, (std::vector<Box> { { k.message, u"ERROR", MessageIcon::None } })) << k.name;
        EXPECT_EQ(snapshot(c.t()), before) << k.name;
        EXPECT_EQ(c.ui.modifiedCount, 0) << k.name;
    }
}

// Channels are counted through the order lists, not by scanning the records: record 9 points at
// Hotbird's transponder 2, yet the message must say 4 and not 5.
TEST(DeleteSatellite, RefusedWhileItCarriesChannels)
{
    ImageBuilder b = smallDb();
    // A channel not in any order list is not counted: TV record 9 on tp 2.
    b.chAt(0, 9).setTpIndex(2);
    CoreUnderTest c(b.image());
    c.select(ListId::Satellites, { 1 });
    const auto before = snapshot(c.t());
    c.core.satellites().DeleteSatellite();
    // TV2, TV3 on tp 2 and R0, R1 on tp 3.
    EXPECT_EQ(c.ui.boxes,
        (std::vector<Box> { { u"This Satellite don't delete. Hotbird have 4 channel(s)", u"Quillon", MessageIcon::None } }));
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_EQ(c.ui.modifiedCount, 0);
}

// Hotbird owns slots 2, 3 and 4 and must lose all three, while slot 7 belongs to Third and must
// stay. Deleting row 1 moves Third up from row 2, so row 1 stays selected but now means Third.
TEST(DeleteSatellite, FreesItsTranspondersAndIdAndSelectsTheNext)
{
    ImageBuilder b = smallDb();
    b.sat(2, 2, "Third");
    b.tp(7, 2, 10900);
    b.tp(4, 1, 12600); // on Hotbird too
    CoreUnderTest c(b.image());
    // Move Hotbird's channels away so it can go.
    for (int rec : { 2, 3 })
        c.t().channel(0, rec).setTpIndex(0);
    // The radio channels go to Third's transponder, the TV channels above to one of Astra's, so no
    // listed channel is left to block the delete.
    for (int rec : { 0, 1 })
        c.t().channel(1, rec).setTpIndex(7);
    c.select(ListId::Satellites, { 1 });
    c.core.satellites().DeleteSatellite();

    EXPECT_TRUE(c.ui.boxes.empty());
    ASSERT_EQ(c.t().satCount, 2);
    EXPECT_EQ(c.cell(ListId::Satellites, 1, 0), "Third");
    for (int slot : { 2, 3, 4 })
        EXPECT_EQ(std::as_const(c.t()).tp(slot).tpState(), 0u) << slot;
    EXPECT_EQ(std::as_const(c.t()).tp(7).tpState(), 2u);
    EXPECT_EQ(c.t().satIdUsed[1], 0);
    // Two records remain, so everything from the third record to the end of the table must be
    // zero, including the place Third moved out of.
    for (std::size_t i = kSatRecordSize * 2; i < kSatTableSize; ++i)
        ASSERT_EQ(c.t().satTable[i], 0) << i;
    // The following satellite is selected and the transponder list shows it.
    EXPECT_EQ(c.core.selection(ListId::Satellites).rows, std::vector<int> { 1 });
    ASSERT_EQ(c.core.rowCount(ListId::Transponders), 1);
    EXPECT_EQ(c.cell(ListId::Transponders, 0, 0), "10900");
    EXPECT_EQ(c.ui.modifiedCount, 1);

    // The freed id is handed out again.
    c.ui.satAnswers.push_back(named(u"Again"));
    // The add inserts at the selected row 1, and id 1 is again the lowest free one, so row and id
    // agree here.
    c.core.satellites().AddSatellite();
    EXPECT_EQ(std::as_const(c.t()).sat(1).satId(), 1);
}

// The selected rows are handled in ascending order and the command stops at the first refusal,
// keeping the deletions made before it. The modified count goes up once per command, not once per
// satellite.
TEST(DeleteSatellite, DeletesEverySelectedSatelliteAndStopsAtTheFirstWithChannels)
{
    // Astra and Hotbird carry a channel each; the two others carry none.
    ImageBuilder b;
    b.sat(0, 0, "Astra").sat(1, 1, "Empty1").sat(2, 2, "Hotbird").sat(3, 3, "Empty2");
    // Slot i belongs to the satellite with id i, so the loop at the end can use one number for
    // both the transponder and the id.
    for (int i = 0; i < 4; ++i)
        b.tp(i, i, 11000 + 100 * i);
    b.channel(0, 0, 0, "TV0").channel(0, 1, 2, "TV1");

    struct Case {
        const char* what;
        std::vector<int> selected;
        std::vector<std::string> left; // satellite names afterwards
        std::vector<int> selection; // afterwards
        bool refusal; // "Hotbird" or "Astra" refused with its message
        int modified;
    };
    // In the third case Empty1 goes, Hotbird moves up to row 1 and is refused, and Empty2 at row 2
    // is not tried; both stay selected as { 1, 2 }. In the first case Empty2 was the last row, so
    // no following row is left to select.
    const Case cases[] = {
        { "two without channels", { 1, 3 }, { "Astra", "Hotbird" }, {}, false, 1 },
        { "one that follows stays selected", { 1 }, { "Astra", "Hotbird", "Empty2" }, { 1 }, false, 1 },
        { "stops at the first with channels", { 1, 2, 3 }, { "Astra", "Hotbird", "Empty2" }, { 1, 2 }, true, 1 },
        { "first refused changes nothing", { 0, 1 }, { "Astra", "Empty1", "Hotbird", "Empty2" }, { 0, 1 }, true, 0 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CoreUnderTest c(b.image());
        c.select(ListId::Satellites, k.selected);
        c.core.satellites().DeleteSatellite();
        std::vector<std::string> left;
        for (int r = 0; r < c.t().satCount; ++r)
            left.push_back(c.cell(ListId::Satellites, r, 0));
        EXPECT_EQ(left, k.left);
        EXPECT_EQ(c.core.selection(ListId::Satellites).rows, k.selection);
        EXPECT_EQ(c.ui.boxes.size(), k.refusal ? 1u : 0u);
        if (k.refusal) {
            // Only the start of the text is compared, because the satellite's name and channel
            // count follow it and differ between cases.
            EXPECT_EQ(c.ui.boxes.front().text.find(u"This Satellite don't delete."), 0u);
        }
        EXPECT_EQ(c.ui.modifiedCount, k.modified);
        // A deleted satellite's transponders and id are freed; the others keep theirs.
        for (int id = 0; id < 4; ++id) {
            const char* name[] = { "Astra", "Empty1", "Hotbird", "Empty2" };
            const bool kept = std::find(left.begin(), left.end(), name[id]) != left.end();
            EXPECT_EQ(std::as_const(c.t()).tp(id).tpState(), kept ? 2u : 0u) << name[id];
            EXPECT_EQ(c.t().satIdUsed[static_cast<std::size_t>(id)] != 0, kept) << name[id];
        }
    }
}

// Row 127 is the last of 128, so no later record moves up to overwrite it; its bytes have to be
// cleared explicitly. No row follows it either, so the selection ends empty.
TEST(DeleteSatellite, LastOfAFullTableLeavesZeroEntry)
{
    ImageBuilder b;
    for (int i = 0; i < kSatCapacity; ++i)
        b.sat(i, i, "S" + std::to_string(i));
    CoreUnderTest c(b.image());
    c.select(ListId::Satellites, { 127 });
    c.core.satellites().DeleteSatellite();
    EXPECT_EQ(c.t().satCount, 127);
    EXPECT_EQ(c.cell(ListId::Satellites, 126, 0), "S126");
    EXPECT_TRUE(c.core.selection(ListId::Satellites).empty());
    for (std::size_t i = kSatRecordSize * 127; i < kSatTableSize; ++i)
        ASSERT_EQ(c.t().satTable[i], 0);
}

// The state sits in bits 14 and 15 of the word, above the satellite id. A release sets the 14 bits
// below to ones and the state to 0, giving 0x3FFF in the lower half, and must not touch the 0xABCD
// above.
TEST(ReleaseTransponder, FreesTheSlotAndTakesItOutOfTheList)
{
    ImageBuilder b = smallDb();
    b.tpAt(1).setTpWord(b.tpAt(1).tpWord() | 0xABCD0000u);
    CoreUnderTest c(b.image());
    // Slots 0 and 1 are all that satellite 0 lists, so after both releases its count is 0 and its
    // first list entry is cleared.
    c.core.satellites().ReleaseTransponder(0);
    c.core.satellites().ReleaseTransponder(1);
    const TpInfoView tp = std::as_const(c.t()).tp(1);
    EXPECT_EQ(tp.tpWord(), 0xABCD3FFFu); // bits 0-13 set, state 0, upper half kept
    EXPECT_EQ(tp.frequency(), 0xFFFF);
    EXPECT_EQ(tp.symbolRate(), 0xFFFF);
    EXPECT_EQ(std::as_const(c.t()).sat(0).tpCount(), 0);
    EXPECT_EQ(std::as_const(c.t()).sat(0).tpList(0), 0);

    // A slot whose index its satellite does not list: the count stays, never below 0.
    c.t().tp(5).setTpWord(0x8000); // in use, satId 0
    // 0x8000 is state 2 with satellite id 0, so the release looks at satellite 0, whose count is
    // already 0. Lowering it without first finding the slot in the list would take it below zero.
    c.core.satellites().ReleaseTransponder(5);
    EXPECT_EQ(std::as_const(c.t()).sat(0).tpCount(), 0);
    c.core.satellites().ReleaseTransponder(4000); // outside the table: nothing
}

} // namespace
} // namespace quillon::test
