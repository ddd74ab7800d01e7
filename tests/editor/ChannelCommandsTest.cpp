// Channel Add, Edit, Delete on the current order list, and the favourites they touch.
#include "CoreFixture.h"
#include "SampleDb.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// Loads a built or sample image into a CoreUnderTest, selects rows, runs an add, edit or delete,
// and reads the outcome from list cells, raw records, message boxes and the count of modified
// notices. Dialog answers are queued before the command, because the dialogs open while it runs;
// an entry that is refused uses up one answer and the reopened dialog takes the next. Most
// refusals are checked by comparing a snapshot of the tables with one taken before. Deletion is
// also compared byte for byte with a slower row-by-row version kept here.
auto pids(std::u16string video, std::u16string audio, std::u16string pcr)
{
    // The strings are captured by copy because the answer is used after this function has
    // returned.
    return okWith<ChFields>([=](ChFields& f) {
        f.videoPid = video;
        f.audioPid = audio;
        f.pcrPid = pcr;
    });
}

// Twelve TV channels "C0".."C11" in records 0..11 on transponder 2 of smallDb's satellites.
ImageBuilder twelveChannels()
{
    ImageBuilder b;
    // Slots 0 and 2 are filled and 1 is left empty, so a transponder's row differs from its index:
    // row 1 is index 2.
    b.sat(0, 0, "Astra").tp(0, 0, 11000).tp(2, 0, 12000);
    for (int i = 0; i < 12; ++i)
        b.channel(0, i, 2, "C" + std::to_string(i));
    b.channel(1, 0, 0, "R0");
    return b;
}

void selectTransponder(CoreUnderTest& c, int satRow, int tpRow)
{
    // A new channel goes on the transponder selected here: for twelveChannels, tpRow 1 gives a
    // channel with tpIndex 2.
    c.select(ListId::Satellites, { satRow });
    c.select(ListId::Transponders, { tpRow });
}

TEST(AddChannel, InsertsAtSelectedRowRenumbersAndSelectsIt)
{
    CoreUnderTest c(twelveChannels().image());
    selectTransponder(c, 0, 1);
    // Row 10 is listed first, yet the new channel goes in at row 3. C3 moves to row 4 and the last
    // row is numbered 13.
    c.select(ListId::Channels, { 10, 3 });
    c.ui.chAnswers.push_back(pids(u"512", u"650", u"512"));
    c.core.channels().AddChannel();

    ASSERT_EQ(c.core.rowCount(ListId::Channels), 13);
    EXPECT_EQ(c.cell(ListId::Channels, 3, 0), "4");
    EXPECT_EQ(c.cell(ListId::Channels, 3, 1), "CH-");
    EXPECT_EQ(c.cell(ListId::Channels, 4, 1), "C3");
    EXPECT_EQ(c.cell(ListId::Channels, 12, 0), "13");
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 3 });
    EXPECT_EQ(c.order()[3], 12); // the lowest free record

    // as_const picks the read-only view of the record.
    const ChInfoView ch = std::as_const(c.t()).channel(0, 12);
    EXPECT_EQ(ch.serviceId(), 0xFFFF);
    EXPECT_EQ(ch.videoPid(), 512);
    EXPECT_EQ(ch.audioPid(), 650);
    EXPECT_EQ(ch.pcrPid(), 512);
    EXPECT_EQ(ch.word6(), 0x2000);
    EXPECT_EQ(ch.tpIndex(), 2);
    EXPECT_EQ(ch.favBits(), 0);
    EXPECT_EQ(ch.chFlags(), 0x000A0100u); // slotState 0x0A, bit 8, TV, unlocked
    // A stored name starts with the byte 0x11, ahead of its characters.
    EXPECT_EQ(ch.chName()[0], 0x11);
    // The dialog opens with the name CH- already filled in. The answer sets only the PIDs, so that
    // name is what gets stored.
    EXPECT_EQ(c.ui.chOpened.at(0).chName, u"CH-");
    EXPECT_EQ(c.ui.chOpened.at(0).isRadio, 0);
    // The whole add counts as one modification, though it touches the record, the order list and
    // the selection.
    EXPECT_EQ(c.ui.modifiedCount, 1);
}

TEST(AddChannel, NoChannelSelectedBecomesNumberOne)
{
    CoreUnderTest c(twelveChannels().image());
    selectTransponder(c, 0, 0);
    c.ui.chAnswers.push_back(okWith<ChFields>([](ChFields& f) {
        f.videoPid = u"100";
        f.audioPid = u"101";
        f.pcrPid = u"100";
        f.chName = u"Fresh";
        f.lockChecked = true;
        f.videoCodecItem = 1;
        f.audioCodecItem = 2;
    }));
    // With no channel row selected the insert happens at row 0, and C0 moves down to row 1.
    c.core.channels().AddChannel();
    EXPECT_EQ(c.cell(ListId::Channels, 0, 1), "Fresh");
    EXPECT_EQ(c.cell(ListId::Channels, 1, 1), "C0");
    const ChInfoView ch = std::as_const(c.t()).channel(0, 12);
    EXPECT_TRUE(ch.locked());
    // The low byte is video and the high byte audio: video item 1 is stored as 2, and audio item 2
    // is stored as 2 as well.
    EXPECT_EQ(ch.codecs(), 0x0202);
    EXPECT_EQ(ch.tpIndex(), 0);
}

TEST(AddChannel, RadioTakesVideoPidZero)
{
    ImageBuilder b = twelveChannels();
    b.chAt(1, 1).setChFlags(0x00F0F0F0u); // a free record's other bits stay
    // The second argument picks the current list, 1 for radio.
    CoreUnderTest c(b.image(), 1);
    selectTransponder(c, 0, 0);
    c.ui.chAnswers.push_back(pids(u"0", u"300", u"301"));
    c.core.channels().AddChannel();
    EXPECT_TRUE(c.ui.boxes.empty());
    EXPECT_EQ(c.ui.chOpened.at(0).isRadio, 1);
    const ChInfoView ch = std::as_const(c.t()).channel(1, 1);
    EXPECT_EQ(ch.videoPid(), 0);
    // Traced from 0x00F0F0F0: setting bits 0 and 8 turns F0F0 into F1F1, clearing 12 and 13 gives
    // C1F1, and the slot byte F0 is replaced by 0A.
    EXPECT_EQ(ch.chFlags(), 0x000AC1F1u); // bit 0 radio, bits 8-9 = 1, 10/12/13 clear, slotState 0x0A
    EXPECT_EQ(c.order(), (std::vector<int> { 1, 0 }));
}

TEST(AddChannel, CommandChecksInOrderAndReshowWithEnteredValues)
{
    struct Case {
        int list;
        std::u16string video, audio, pcr, name, message;
        int focus; // the control focused when the dialog is shown again
    };
    using namespace dialogs;
    // The first row has every field wrong and still gets only the video message, so the checks
    // stop at the first failure. Each later row corrects one more field to reach the next check.
    const Case cases[] = {
        { 0, u"0", u"0", u"0", u"", u"Check Video PID!!", kVideoPidBox },
        { 0, u"1", u"0", u"0", u"", u"Check Audio PID!!", kAudioPidBox },
        { 0, u"1", u"1", u"0", u"", u"Check PCR PID!!", kPcrPidBox },
        { 0, u"1", u"1", u"1", u"", u"ServiceName Invalid", kChNameBox },
        { 1, u"0", u"0", u"1", u"x", u"Check Audio PID!!", kAudioPidBox }, // radio: no video check
    };
    for (const Case& k : cases) {
        CoreUnderTest c(twelveChannels().image(), k.list);
        selectTransponder(c, 0, 0);
        const auto before = snapshot(c.t());
        // The first answer is refused and brings the dialog up again; the second, a cancel, ends
        // the command.
        c.ui.chAnswers.push_back(okWith<ChFields>([&k](ChFields& f) {
            f.videoPid = k.video;
            f.audioPid = k.audio;
            f.pcrPid = k.pcr;
            f.chName = k.name;
        }));
        c.ui.chAnswers.push_back(cancel<ChFields>());
        c.core.channels().AddChannel();
        EXPECT_EQ(c.ui.boxes, (std::vector<Box> { { k.message, u"ERROR", MessageIcon::None } })) << toUtf8(k.message);
        ASSERT_EQ(c.ui.chOpened.size(), 2u);
        EXPECT_EQ(c.ui.chOpened[1].chName, k.name);
        // The control to focus is worked out when the reopened dialog's data goes through
        // openChEdit, so the test does the same step.
        EXPECT_EQ(openChEdit(c.ui.chOpened[1]).focusControl, k.focus);
        EXPECT_EQ(c.ui.chOpened[1].audioPid, dialogs::parseUnsignedField(k.audio).value());
        // Nothing is written to the tables before all checks have passed.
        EXPECT_EQ(snapshot(c.t()), before);
        EXPECT_EQ(c.ui.modifiedCount, 0);
    }
}

TEST(AddChannel, FullListOverflows)
{
    CoreUnderTest c(sample::image(sample::Kind::Full));
    // A transponder is selected so that the full list is the only reason left to refuse. The
    // refusal comes before any dialog opens.
    selectTransponder(c, 0, 0);
    c.core.channels().AddChannel();
    EXPECT_EQ(c.ui.boxTexts(), std::vector<std::u16string> { u"Sorry!, Channel Overflow" });
    EXPECT_TRUE(c.ui.chOpened.empty());
}

TEST(AddChannel, NeverReusesAListedRecord)
{
    // Record 3 is listed but not marked in use; every other record is marked in use.
    ImageBuilder b;
    b.sat(0, 0, "A").tp(0, 0, 11000);
    for (int i = 0; i < kTvCapacity; ++i)
        b.chAt(0, i).setSlotState(ChInfoView::kSlotInUse);
    // The search for a free record has to look at both the in-use mark and the order list. Going
    // by the mark alone it would take record 3, and two rows would then share one record.
    b.chAt(0, 3).setSlotState(0);
    b.listAt(0).setEntry(0, 3);
    b.listAt(0).setCount(1);
    CoreUnderTest c(b.image());
    selectTransponder(c, 0, 0);
    const auto before = snapshot(c.t());
    // An answer is ready in case the dialog opens, and even an accepted entry must leave the
    // tables as they were.
    c.ui.chAnswers.push_back(pids(u"1", u"2", u"3"));
    c.core.channels().AddChannel();
    EXPECT_EQ(c.ui.boxTexts(), std::vector<std::u16string> { u"Sorry!, Channel Overflow" });
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_EQ(c.ui.modifiedCount, 0);
}

TEST(AddChannel, ReusesTheRecordDeleteFreed)
{
    CoreUnderTest c(twelveChannels().image());
    c.select(ListId::Channels, { 5 });
    c.core.channels().DeleteChannel();
    selectTransponder(c, 0, 0);
    c.ui.chAnswers.push_back(pids(u"1", u"2", u"3"));
    c.core.channels().AddChannel();
    // The delete leaves row 5 selected, so the new channel goes in there, and it takes record 5,
    // now the lowest free one, rather than 12.
    EXPECT_EQ(c.order()[5], 5);
}

TEST(EditChannel, KeepsIdentityAndWritesWholePids)
{
    ImageBuilder b = smallDb();
    // 0xE100 has its top three bits set above the PID. The dialog shows 0x0100, which is 256, and
    // OK writes that plain value back.
    b.chAt(0, 3).setVideoPid(0xE100);
    b.chAt(0, 3).setScrambled(true);
    CoreUnderTest c(b.image());
    // With two rows selected only row 3 is edited, and it alone stays selected afterwards.
    c.select(ListId::Channels, { 3, 4 });
    c.ui.chAnswers.push_back(okWith<ChFields>([](ChFields& f) {
        f.chName = u"T";
        f.audioPid = u"8190";
    }));
    c.core.channels().EditChannel();

    const dialogs::ChEditData& shown = c.ui.chOpened.at(0);
    EXPECT_EQ(shown.videoPid, 256u);
    EXPECT_EQ(shown.chName, u"TV3");
    EXPECT_EQ(shown.serviceId, 7u);
    const ChInfoView ch = std::as_const(c.t()).channel(0, 3);
    EXPECT_EQ(ch.videoPid(), 256);
    EXPECT_EQ(ch.audioPid(), 8190);
    EXPECT_EQ(ch.serviceId(), 7);
    EXPECT_EQ(ch.tpIndex(), 2);
    // Bits 0 and 3 stand for favourite lists 0 and 3; an edit must not drop the channel from them.
    EXPECT_EQ(ch.favBits(), 0b1001);
    EXPECT_TRUE(ch.scrambled());
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 1, 2, 3, 4 }));
    // "TV3" was 0x11 and three big-endian units; "T" and its terminator leave the old "3" behind.
    const std::uint8_t expect[] = { 0x11, 0, 'T', 0, 0, 0, '3', 0, 0 };
    for (std::size_t i = 0; i < sizeof expect; ++i)
        EXPECT_EQ(ch.chName()[i], expect[i]) << i;
    EXPECT_EQ(c.cell(ListId::Channels, 3, 1), "T");
    EXPECT_EQ(c.cell(ListId::Favourites, 1, 1), "T"); // favourites show it at once
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 3 });
    EXPECT_EQ(c.ui.modifiedCount, 1);
}

TEST(EditChannel, EmptyNameIsRefusedAndCancelKeepsTheRecord)
{
    CoreUnderTest c(smallDb().image());
    c.select(ListId::Channels, { 0 });
    const auto before = snapshot(c.t());
    c.ui.chAnswers.push_back(okWith<ChFields>([](ChFields& f) {
        f.chName.clear();
        f.lockChecked = true;
    }));
    c.ui.chAnswers.push_back(cancel<ChFields>());
    c.core.channels().EditChannel();
    EXPECT_EQ(c.ui.boxTexts(), std::vector<std::u16string> { u"ServiceName Invalid" });
    ASSERT_EQ(c.ui.chOpened.size(), 2u);
    // The lock was ticked only in the refused answer, so a 1 here shows that the entries survived
    // the refusal.
    EXPECT_EQ(c.ui.chOpened[1].locked, 1); // reopened with what the user entered
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_EQ(c.ui.modifiedCount, 0);
}

TEST(DeleteChannel, DeletesSelectedRowsRenumbersAndSelectsNext)
{
    ImageBuilder b;
    b.sat(0, 0, "A").tp(0, 0, 11000);
    for (int i = 0; i < 10; ++i)
        b.channel(0, i, 0, "C" + std::to_string(i));
    CoreUnderTest c(b.image());
    c.select(ListId::Channels, { 2, 5, 6 });
    c.core.channels().DeleteChannel();
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 1, 3, 4, 7, 8, 9 }));
    EXPECT_EQ(c.cell(ListId::Channels, 6, 0), "7");
    // The selection goes to the row after the last deleted one: row 7, which moves up by the three
    // deleted rows to row 4.
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 4 });
    // The three positions left over at the end of the order list are zeroed, not left with their
    // old entries.
    for (int p = 7; p < 10; ++p)
        EXPECT_EQ(std::as_const(c.t()).chList(0).entry(p), 0) << p;
    // Each deleted record is zeroed over its full length, which also clears its in-use mark.
    for (int rec : { 2, 5, 6 })
        for (std::size_t i = 0; i < kChRecordSize; ++i)
            ASSERT_EQ(std::as_const(c.t()).channel(0, rec).bytes()[i], 0) << rec;
    EXPECT_EQ(c.ui.modifiedCount, 1);

    // Deleting the last rows leaves nothing selected.
    c.select(ListId::Channels, { 5, 6 });
    c.core.channels().DeleteChannel();
    // Rows 5 and 6 were the last of seven, so no row follows them to be selected.
    EXPECT_TRUE(c.core.selection(ListId::Channels).empty());
}

TEST(DeleteChannel, CleansEveryFavouriteListOfThatTypeOnly)
{
    ImageBuilder b = smallDb();
    // The arguments are favourite list, type and record. List 4 thus holds TV 3, radio 3 and TV 0,
    // and list 1 holds TV 3 and radio 3.
    b.fav(1, 0, 3).fav(4, 0, 3).fav(4, 1, 3).fav(4, 0, 0).fav(1, 1, 3);
    b.channel(1, 3, 3, "R3"); // radio record 3 shares the TV record's index
    CoreUnderTest c(b.image());
    // List 4 is the one on display, so the delete also has to refill the favourites rows.
    c.core.chooseFavList(4);
    c.notices.clear();
    c.select(ListId::Channels, { 3 }); // TV record 3: in lists 0, 1, 3, 4
    c.core.channels().DeleteChannel();

    EXPECT_EQ(c.favEntries(0), (std::vector<int> { 1, 0x8001 }));
    EXPECT_EQ(c.favEntries(1), (std::vector<int> { 0x8003 }));
    EXPECT_TRUE(c.favEntries(3).empty());
    // The top bit of an entry marks radio, so 0x8003 is radio record 3. It stays, although its
    // index equals that of the deleted TV channel, and TV 0 moves up behind it.
    EXPECT_EQ(c.favEntries(4), (std::vector<int> { 0x8003, 0 }));
    EXPECT_EQ(std::as_const(c.t()).fav().favEntry(3, 0), 0xFFFF);
    // List 4 shrank from three entries to two, and the position it gave up is marked 0xFFFF.
    EXPECT_EQ(std::as_const(c.t()).fav().favEntry(4, 2), 0xFFFF);
    // The radio channel keeps bits 1 and 4 for the two lists it is still in.
    EXPECT_EQ(std::as_const(c.t()).channel(1, 3).favBits(), 0b10010);
    // The favourites list was refilled.
    ASSERT_EQ(c.core.rowCount(ListId::Favourites), 2);
    EXPECT_EQ(c.cell(ListId::Favourites, 0, 1), "R3");
    bool favRefilled = false;
    for (const auto& n : c.notices.rowChanges)
        favRefilled |= n.list == ListId::Favourites && n.kind == RowsChange::Reset;
    EXPECT_TRUE(favRefilled);
}

TEST(DeleteChannel, NothingSelectedDoesNothing)
{
    CoreUnderTest c(smallDb().image());
    const auto before = snapshot(c.t());
    c.core.channels().DeleteChannel();
    EXPECT_TRUE(c.ui.boxes.empty());
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_EQ(c.ui.modifiedCount, 0);
}

TEST(RemoveFavEntry, OnlyEntryLeavesCountZeroAndFreedSlot)
{
    ImageBuilder b = smallDb();
    CoreUnderTest c(b.image());
    c.t().fav().setFavEntry(3, 1, 0x1234); // beyond the count: untouched
    c.core.favEntries().RemoveFavEntry(3, 0);
    EXPECT_TRUE(c.favEntries(3).empty());
    EXPECT_EQ(std::as_const(c.t()).fav().favEntry(3, 0), 0xFFFF);
    EXPECT_EQ(std::as_const(c.t()).fav().favEntry(3, 1), 0x1234);
    // TV3 was in lists 0 and 3. Only bit 3 is cleared, since it is still in list 0.
    EXPECT_EQ(std::as_const(c.t()).channel(0, 3).favBits(), 0b0001);
    // A second removal finds the list empty and must not take the count below zero.
    c.core.favEntries().RemoveFavEntry(3, 0); // empty list: nothing
    EXPECT_EQ(std::as_const(c.t()).fav().favCount(3), 0);
}

// The delete as its steps describe it, one selected row at a time: the reference the
// one-pass implementation must match byte for byte.
void deleteStepByStep(EditorTables& t, std::vector<int> selected)
{
    const int list = t.currentList;
    // order and f are handles onto the tables, so writing through them changes t.
    ChList order = t.chList(list);
    FavInfo f = t.fav();
    while (!selected.empty()) {
        // The rows must be in ascending order, because every removal shifts all later rows up by
        // one. From 2, 5, 6 the first pass deletes 2 and leaves 4, 5; the next deletes 4 and
        // leaves 4.
        const int r = selected.front();
        const int c = order.entry(r);
        for (int n = 0; n < kFavLists; ++n)
            for (int k = 0; k < f.favCount(n);) {
                const std::uint16_t e = f.favEntry(n, k);
                // Type and index must both match, since TV and radio records are numbered
                // separately.
                if (favEntryIndex(e) == c && static_cast<int>(favEntryIsRadio(e)) == list) {
                    const int count = f.favCount(n);
                    ChInfo ch = t.channel(favEntryIsRadio(e) ? 1 : 0, favEntryIndex(e));
                    ch.setFavBits(ch.favBits() & ~(1u << n));
                    // The later entries move down one place, so k is not advanced after a removal:
                    // the next entry to look at is now at k.
                    for (int i = k; i + 1 < count; ++i)
                        f.setFavEntry(n, i, f.favEntry(n, i + 1));
                    f.setFavCount(n, count - 1);
                    // count still holds the old number, so this is the last position, which the
                    // shift left as a duplicate.
                    f.setFavEntry(n, count - 1, 0xFFFF);
                } else {
                    ++k;
                }
            }
        std::memset(t.channel(list, c).bytes(), 0, kChRecordSize);
        const int count = order.count() - 1;
        order.setCount(count);
        // count is already the new, lower number, so p + 1 reaches at most the old last entry.
        for (int p = r; p < count; ++p)
            order.setEntry(p, order.entry(p + 1));
        order.setEntry(count, 0);
        selected.erase(selected.begin());
        for (int& s : selected)
            --s;
    }
}

TEST(DeleteChannel, WholeSelectionMatchesRowByRowDeleteOnFullSample)
{
    for (int list : { 0, 1 }) {
        CoreUnderTest c(sample::image(sample::Kind::Full), list);
        std::vector<int> rows;
        // The changing step mixes neighbouring and separate rows: 3, 7, 8, 10, 14, 15, 17, 21 and
        // so on. The rows come out ascending, as the reference needs.
        for (int r = 3; r < c.core.rowCount(ListId::Channels); r += (r % 7) + 1)
            rows.push_back(r);
        CoreUnderTest reference(sample::image(sample::Kind::Full), list);
        deleteStepByStep(reference.t(), rows);

        c.select(ListId::Channels, rows);
        // Notices sent by the selection are dropped, so that only those of the delete are counted.
        c.notices.clear();
        c.core.channels().DeleteChannel();
        EXPECT_EQ(snapshot(c.t()), snapshot(reference.t())) << "list " << list;
        int channelRowNotices = 0;
        for (const auto& n : c.notices.rowChanges)
            channelRowNotices += n.list == ListId::Channels;
        // The whole selection must go in one row change; a delete that worked row by row would
        // send one for each.
        EXPECT_EQ(channelRowNotices, 1);
    }
}

} // namespace
} // namespace quillon::test

namespace quillon::test {
namespace {

// The full sample is at every capacity: each add is refused with its own message, and a
// satellite that carries channels cannot go.
TEST(FullSample, CapacityRefusals)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the core is
        // passed in, as each case builds its own.
        void (*command)(EditorCore& core);
        std::u16string message, caption;
    };
    const Case cases[] = {
        { "add satellite", [](EditorCore& core) { core.satellites().AddSatellite(); }, u"Satellite Momery full.", u"ERROR" },
        { "add transponder", [](EditorCore& core) { core.transponders().AddTransponder(); }, u"Memory Full", u"WARNNING" },
        { "add channel", [](EditorCore& core) { core.channels().AddChannel(); }, u"Sorry!, Channel Overflow", u"ERROR" },
    };
    for (const Case& k : cases) {
        CoreUnderTest c(sample::image(sample::Kind::Full));
        // A satellite and a transponder are selected, so that a missing selection cannot be the
        // cause of a refusal.
        c.select(ListId::Satellites, { 5 });
        c.select(ListId::Transponders, { 0 });
        const auto before = snapshot(c.t());
        k.command(c.core);
        EXPECT_EQ(c.ui.boxes, (std::vector<Box> { { k.message, k.caption, MessageIcon::None } })) << k.name;
        EXPECT_EQ(snapshot(c.t()), before) << k.name;
    }

    CoreUnderTest c(sample::image(sample::Kind::Full));
    c.select(ListId::Satellites, { 5 });
    const auto before = snapshot(c.t());
    c.core.satellites().DeleteSatellite();
    ASSERT_EQ(c.ui.boxes.size(), 1u);
    // rfind() with position 0 can match only at the start, so this checks how the message begins
    // and leaves the rest of it open.
    EXPECT_EQ(
        c.ui.boxes[0].text.rfind(u"This Satellite don't delete. " + c.core.cellText(ListId::Satellites, 5, 0) + u" have ", 0),
        0u);
    EXPECT_EQ(c.ui.boxes[0].caption, u"Quillon");
    EXPECT_EQ(snapshot(c.t()), before);
}

} // namespace
} // namespace quillon::test
