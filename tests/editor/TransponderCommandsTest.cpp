// Transponder Add, Edit, Delete on the selected satellite.
#include "CoreFixture.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// Drives the add, edit and delete commands for transponders with a scripted user, then checks
// dialogs, message boxes, satellite lists, records and list cells. A test builds an image, selects
// a satellite and perhaps transponder rows, queues its dialog answers and runs the command.
// Answers must be queued first, because a dialog shown with none left throws. A refused value uses
// up one answer and the reopened dialog takes the next. The helper here builds an OK answer that
// fills all four controls, holding copies of the values because it runs later.
auto tuning(std::u16string freq, std::u16string rate, int polar = 0, int fec = 2)
{
    return okWith<TpFields>([=](TpFields& f) {
        f.frequency = freq;
        f.symbolRate = rate;
        f.polarItem = polar;
        f.fecItem = fec;
    });
}

TEST(AddTransponder, InsertsBeforeSelectedRowInLowestFreeSlot)
{
    ImageBuilder b = smallDb();
    // Slots 0 to 3 are in use, so this is the lowest free one.
    b.tpAt(4).setTpWord(0x5A5A0000u); // free slot with leftovers in bits 16-31
    CoreUnderTest c(b.image());
    c.select(ListId::Satellites, { 1 });
    c.select(ListId::Transponders, { 1 });
    c.ui.tpAnswers.push_back(tuning(u"10800", u"22000", 1, 4));
    c.core.transponders().AddTransponder();

    EXPECT_EQ(c.ui.tpLooks.at(0).caption, u"TP New - Hotbird");
    EXPECT_EQ(c.ui.tpLooks.at(0).fecItem, 6);
    // Row 1 was slot 3, so the new slot 4 goes in between 2 and 3.
    EXPECT_EQ(c.tpListOf(1), (std::vector<int> { 2, 4, 3 }));
    const TpInfoView tp = std::as_const(c.t()).tp(4);
    // The leftovers in the upper half survive and the lower half is rewritten: satellite 1,
    // polarisation 1 at bit 8, FEC 4 from bit 9, state 2 from bit 14. Together that is 0x5A5A8901.
    EXPECT_EQ(tp.tpWord(), 0x5A5A0000u | 1u | (1u << 8) | (4u << 9) | (2u << 14));
    EXPECT_EQ(tp.frequency(), 10800);
    EXPECT_EQ(tp.symbolRate(), 22000);
    ASSERT_EQ(c.core.rowCount(ListId::Transponders), 3);
    EXPECT_EQ(c.cell(ListId::Transponders, 1, 0), "10800");
    EXPECT_EQ(c.cell(ListId::Transponders, 1, 3), "6/7");
    // The selected transponder moved down with its row.
    EXPECT_EQ(c.core.selection(ListId::Transponders).rows, std::vector<int> { 2 });
    EXPECT_EQ(c.cell(ListId::Satellites, 1, 1), "3");
    EXPECT_EQ(c.ui.modifiedCount, 1);

    // Nothing selected: row 0.
    c.select(ListId::Transponders, {});
    c.ui.tpAnswers.push_back(tuning(u"10700", u"27500"));
    c.core.transponders().AddTransponder();
    // Slot 4 is taken by now, so the next free one is 5.
    EXPECT_EQ(c.tpListOf(1), (std::vector<int> { 5, 2, 4, 3 }));
}

TEST(AddTransponder, ReusesReleasedSlot)
{
    ImageBuilder b;
    b.sat(0, 0, "A").sat(1, 1, "B");
    for (int slot = 0; slot <= 40; ++slot)
        b.tp(slot, 0, 11000 + slot);
    CoreUnderTest c(b.image());
    // Slots 0 to 40 were all in use; this makes 17 the lowest free slot, ahead of the untouched
    // 41.
    c.core.satellites().ReleaseTransponder(17);
    c.select(ListId::Satellites, { 1 });
    c.ui.tpAnswers.push_back(tuning(u"12000", u"27500"));
    c.core.transponders().AddTransponder();
    EXPECT_EQ(c.tpListOf(1), std::vector<int> { 17 });
    // The slot belonged to satellite 0 before, so the satellite must be written anew on reuse.
    EXPECT_EQ(std::as_const(c.t()).tp(17).satId(), 1u);
}

TEST(TransponderValues, CheckedInOrderAndDialogReopensWithEnteredValues)
{
    struct Case {
        std::u16string freq, rate;
        int fec;
        std::u16string message; // empty: accepted
        int focus = 0; // the control focused when the dialog is shown again
    };
    using namespace dialogs;
    // The accepted ranges are 1 to 65000 for the frequency and 1 to 45000 for the symbol rate,
    // tried at both ends and just outside. Text that is not a plain number is refused too. With
    // both values 0, only the frequency is reported, as it is checked first. FEC -1 means that no
    // item is chosen.
    const Case cases[] = {
        { u"65000", u"45000", 6, u"" },
        { u"1", u"1", 0, u"" },
        { u"65001", u"27500", 2, u"Invalid Data! Check Frequency", kFrequencyBox },
        { u"0", u"0", 2, u"Invalid Data! Check Frequency", kFrequencyBox },
        { u"-5", u"27500", 2, u"Invalid Data! Check Frequency", kFrequencyBox },
        { u"abc", u"27500", 2, u"Invalid Data! Check Frequency", kFrequencyBox },
        { u"12000", u"45001", 2, u"Invalid Data! Check SymbolRate", kSymbolRateBox },
        { u"12000", u"0", 2, u"Invalid Data! Check SymbolRate", kSymbolRateBox },
        { u"12000", u"-1", 2, u"Invalid Data! Check SymbolRate", kSymbolRateBox },
        { u"12000", u"27.5k", 2, u"Invalid Data! Check SymbolRate", kSymbolRateBox },
        { u"12000", u"27500", -1, u"Invalid Data! Check FEC", kFecBox },
    };
    for (const Case& k : cases) {
        CoreUnderTest c(smallDb().image());
        c.select(ListId::Satellites, { 0 });
        c.ui.tpAnswers.push_back(tuning(k.freq, k.rate, 0, k.fec));
        // Used only when the first answer is refused and the dialog opens again; an accepted case
        // leaves it in the queue.
        c.ui.tpAnswers.push_back(cancel<TpFields>());
        c.core.transponders().AddTransponder();
        const std::string label = toUtf8(k.freq + u"/" + k.rate);
        if (k.message.empty()) {
            EXPECT_TRUE(c.ui.boxes.empty()) << label;
            EXPECT_EQ(c.ui.modifiedCount, 1) << label;
            continue;
        }
        EXPECT_EQ(c.ui.boxes, (std::vector<Box> { { k.message, u"ERROR", MessageIcon::None } })) << label;
        // The scripted dialog reports no field error for transponders, so the check is made in the
        // core, which shows the box and opens the dialog a second time. The looks of that second
        // opening are read below, hence the assert.
        ASSERT_EQ(c.ui.tpLooks.size(), 2u) << label;
        // The data carries the numbers read from the text, while the text itself is kept
        // separately.
        EXPECT_EQ(c.ui.tpOpened[1].frequency, dialogs::readSignedField(k.freq)) << label;
        EXPECT_EQ(c.ui.tpOpened[1].symbolRate, dialogs::readSignedField(k.rate)) << label;
        // The boxes show again what the user typed, not the numbers read from it.
        EXPECT_EQ(c.ui.tpLooks[1].frequency, k.freq) << label;
        EXPECT_EQ(c.ui.tpLooks[1].symbolRate, k.rate) << label;
        EXPECT_EQ(c.ui.tpLooks[1].fecItem, k.fec < 0 ? 6 : k.fec) << label; // a refused FEC reopens on "Auto"
        EXPECT_EQ(c.ui.tpLooks[1].focusControl, k.focus) << label;
        EXPECT_EQ(c.ui.modifiedCount, 0) << label;
    }
}

TEST(TransponderValues, FrequencyFirstThenSymbolRate)
{
    CoreUnderTest c(smallDb().image());
    c.select(ListId::Satellites, { 0 });
    c.ui.tpAnswers.push_back(tuning(u"0", u"0"));
    // Corrects the frequency only. The symbol rate still holds the "0" typed before, so this round
    // gets past the first check and fails the second.
    c.ui.tpAnswers.push_back(okWith<TpFields>([](TpFields& f) { f.frequency = u"11000"; }));
    c.ui.tpAnswers.push_back(okWith<TpFields>([](TpFields& f) { f.symbolRate = u"27500"; }));
    c.core.transponders().AddTransponder();
    EXPECT_EQ(
        c.ui.boxTexts(), (std::vector<std::u16string> { u"Invalid Data! Check Frequency", u"Invalid Data! Check SymbolRate" }));
    EXPECT_EQ(c.tpListOf(0).size(), 3u);
}

TEST(AddTransponder, MemoryFull)
{
    struct Case {
        const char* name;
        bool fillTable;
        int satCount;
    };
    // Two separate limits lead to the same box: no free slot in the table, or a satellite whose
    // list already counts 200 entries. satCount is used only in the second case.
    for (const Case& k : { Case { "all slots used", true, 2 }, Case { "satellite lists 200", false, 200 } }) {
        ImageBuilder b = smallDb();
        if (k.fillTable)
            for (int slot = 4; slot < kTpCapacity; ++slot)
                b.tpAt(slot).setTpState(2);
        else
            b.satAt(0).setTpCount(static_cast<unsigned>(k.satCount));
        CoreUnderTest c(b.image());
        c.select(ListId::Satellites, { 0 });
        const auto before = snapshot(c.t());
        // No answer is queued: the refusal has to come before the dialog opens, or the script
        // would throw.
        c.core.transponders().AddTransponder();
        EXPECT_EQ(c.ui.boxes, (std::vector<Box> { { u"Memory Full", u"WARNNING", MessageIcon::None } })) << k.name;
        EXPECT_TRUE(c.ui.tpOpened.empty()) << k.name;
        EXPECT_EQ(snapshot(c.t()), before) << k.name;
    }
}

TEST(EditTransponder, ChangesTuningInPlace)
{
    ImageBuilder b = smallDb();
    b.tpAt(2).setReleasedBit(1); // bits the dialog does not own stay
    CoreUnderTest c(b.image());
    c.select(ListId::Satellites, { 1 });
    c.select(ListId::Transponders, { 0 });
    c.ui.tpAnswers.push_back(tuning(u"12100", u"29900", 1, 5));
    c.core.transponders().EditTransponder();
    EXPECT_EQ(c.ui.tpLooks.at(0).caption, u"TP Edit - Hotbird");
    EXPECT_EQ(c.ui.tpLooks.at(0).frequency, u"12000");
    // An edit keeps the slot and its place in the list, so channels that refer to slot 2 need no
    // change.
    EXPECT_EQ(c.tpListOf(1), (std::vector<int> { 2, 3 }));
    const TpInfoView tp = std::as_const(c.t()).tp(2);
    EXPECT_EQ(tp.satId(), 1u);
    EXPECT_EQ(tp.releasedBit(), 1u);
    EXPECT_EQ(tp.tpState(), 2u);
    EXPECT_EQ(c.cell(ListId::Transponders, 0, 0), "12100");
    // Channel rows show the new tuning text at once.
    EXPECT_EQ(c.cell(ListId::Channels, 2, 9), "12100/H/29900");
    EXPECT_EQ(c.ui.modifiedCount, 1);
}

TEST(EditTransponder, StoredFecWithoutItemIsRefusedThenAuto)
{
    ImageBuilder b = smallDb();
    // The dialog has no item for 9, so it opens with none chosen.
    b.tpAt(0).setFec(9);
    CoreUnderTest c(b.image());
    c.select(ListId::Satellites, { 0 });
    c.select(ListId::Transponders, { 0 });
    // Both answers press OK without touching a control. The first sends item -1 and is refused;
    // the dialog then reopens on item 6, which the second accepts and stores in place of the 9.
    c.ui.tpAnswers.push_back(okWith<TpFields>());
    c.ui.tpAnswers.push_back(okWith<TpFields>());
    c.core.transponders().EditTransponder();
    EXPECT_EQ(c.ui.tpLooks.at(0).fecItem, -1);
    EXPECT_EQ(c.ui.boxTexts(), std::vector<std::u16string> { u"Invalid Data! Check FEC" });
    EXPECT_EQ(c.ui.tpLooks.at(1).fecItem, 6);
    EXPECT_EQ(std::as_const(c.t()).tp(0).fec(), 6u);
}

TEST(EditTransponder, NoTransponderSelectedDoesNothing)
{
    CoreUnderTest c(smallDb().image());
    c.select(ListId::Satellites, { 0 });
    // With no row selected the command ends silently, whereas the delete command asks for a
    // selection when the satellite has transponders.
    c.core.transponders().EditTransponder();
    EXPECT_TRUE(c.ui.boxes.empty());
    EXPECT_TRUE(c.ui.tpOpened.empty());
}

TEST(DeleteTransponder, StopsAtFirstTransponderWithChannels)
{
    ImageBuilder b;
    b.sat(0, 0, "A");
    for (int slot : { 10, 11, 12, 13 })
        b.tp(slot, 0, 11000 + slot);
    b.channel(0, 0, 11, "On 11");
    CoreUnderTest c(b.image());
    c.select(ListId::Satellites, { 0 });
    c.select(ListId::Transponders, { 0, 1, 2 });
    // Rows 0 to 2 are slots 10, 11 and 12. Slot 10 goes, 11 has a channel and stops the run, and
    // 12 stays although no channel uses it.
    c.core.transponders().DeleteTransponder();

    EXPECT_EQ(c.ui.boxes,
        (std::vector<Box> { { u"This Transponder don't delete. It has 1 channel(s)", u"Quillon", MessageIcon::None } }));
    EXPECT_EQ(c.tpListOf(0), (std::vector<int> { 11, 12, 13 }));
    EXPECT_EQ(std::as_const(c.t()).tp(10).tpState(), 0u);
    EXPECT_EQ(c.cell(ListId::Satellites, 0, 1), "3");
    // The refused row and the rest stay selected.
    EXPECT_EQ(c.core.selection(ListId::Transponders).rows, (std::vector<int> { 0, 1 }));
    // The part done before the stop is kept and counts as one modification.
    EXPECT_EQ(c.ui.modifiedCount, 1);
}

TEST(DeleteTransponder, SingleWithChannelsChangesNothing)
{
    CoreUnderTest c(smallDb().image());
    c.select(ListId::Satellites, { 1 });
    c.select(ListId::Transponders, { 1 });
    const auto before = snapshot(c.t());
    c.core.transponders().DeleteTransponder();
    EXPECT_EQ(c.ui.boxTexts(), std::vector<std::u16string> { u"This Transponder don't delete. It has 2 channel(s)" });
    EXPECT_EQ(snapshot(c.t()), before);
    // The only selected row is refused, so nothing was deleted before the stop and the document
    // stays unmodified.
    EXPECT_EQ(c.ui.modifiedCount, 0);
}

TEST(DeleteTransponder, DeletesWholeSelectionAndSelectsFollowingRow)
{
    ImageBuilder b;
    b.sat(0, 0, "A");
    for (int slot : { 10, 11, 12, 13, 14 })
        b.tp(slot, 0, 11000 + slot);
    CoreUnderTest c(b.image());
    c.select(ListId::Satellites, { 0 });
    c.select(ListId::Transponders, { 1, 3 });
    // Drops the notices from the setup, so that only those of the delete are counted.
    c.notices.clear();
    c.core.transponders().DeleteTransponder();
    EXPECT_TRUE(c.ui.boxes.empty());
    EXPECT_EQ(c.tpListOf(0), (std::vector<int> { 10, 12, 14 }));
    // Slots 11 and 13 are gone. Slot 14, which followed the last deleted row, has moved up from
    // row 4 to row 2 and is selected.
    EXPECT_EQ(c.core.selection(ListId::Transponders).rows, std::vector<int> { 2 });
    // One change of the transponder rows for the whole selection.
    int tpRowNotices = 0;
    for (const auto& n : c.notices.rowChanges)
        tpRowNotices += n.list == ListId::Transponders;
    EXPECT_EQ(tpRowNotices, 1);
}

TEST(DeleteTransponder, QuietOrRefusedWithoutRows)
{
    ImageBuilder b = smallDb();
    b.sat(2, 2, "Empty");
    CoreUnderTest c(b.image());
    c.select(ListId::Satellites, { 2 });
    c.core.transponders().DeleteTransponder(); // no transponders: nothing, no message
    EXPECT_TRUE(c.ui.boxes.empty());
    c.select(ListId::Satellites, { 0 });
    // This satellite has transponders but none is selected, so here the user is told to pick one.
    c.core.transponders().DeleteTransponder();
    EXPECT_EQ(c.ui.boxTexts(), std::vector<std::u16string> { u"Select TP" });
}

TEST(DeleteTransponder, EntryOfAnotherSatelliteStillLeavesThisList)
{
    // Slot 3 is listed by Astra but its satId names Hotbird: the row must still go.
    ImageBuilder b;
    b.sat(0, 0, "Astra").sat(1, 1, "Hotbird");
    b.tp(0, 0, 11000).tp(3, 1, 12000);
    // The builder has already listed slot 3 under Hotbird, so both satellites now list it. The
    // count has to be raised as well for the entry to be seen.
    b.satAt(0).setTpList(1, 3);
    b.satAt(0).setTpCount(2);
    CoreUnderTest c(b.image());
    c.select(ListId::Satellites, { 0 });
    c.select(ListId::Transponders, { 1 });
    c.core.transponders().DeleteTransponder();
    EXPECT_EQ(c.tpListOf(0), std::vector<int> { 0 });
    // The slot is released, so it must leave the list of the satellite it names too.
    EXPECT_TRUE(c.tpListOf(1).empty());
}

} // namespace
} // namespace quillon::test
