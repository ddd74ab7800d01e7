// Undo and redo: every kind of command as one step (tables and view state before and
// after), random sequences on the full sample, the clean point, and the memory bound.
#include "ChannelOrder.h"
#include "CommandIds.h"
#include "ContextMenus.h"
#include "DatabaseCheck.h"
#include "NavFixture.h"
#include "SampleDb.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string_view>

namespace quillon::test {
namespace {

// Lets the random test remember one number per history position instead of a copy of the tables.
// Different hashes prove a difference, while equal ones prove equality only up to a collision.
std::size_t hashOf(const std::vector<std::uint8_t>& bytes)
{
    return std::hash<std::string_view> {}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// What the user sees besides the rows' texts: choices, row counts, selections.
struct ViewState {
    int currentList;
    int favChoice;
    int tpListSat;
    // Row counts and selections both follow the order of kAllLists, so the same index means the
    // same list in each.
    std::vector<int> rowCounts;
    std::vector<ListSelection> selections;
    // A field added to the struct joins this comparison by itself, but viewState must fill it and
    // PrintTo must print it.
    bool operator==(const ViewState&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// ViewState. Without it a failed comparison would print raw bytes.
void PrintTo(const ViewState& v, std::ostream* os)
{
    *os << "list " << v.currentList << " fav " << v.favChoice << " tpSat " << v.tpListSat << " rows";
    for (int n : v.rowCounts)
        *os << ' ' << n;
    for (const ListSelection& s : v.selections) {
        *os << " | sel";
        for (int r : s.rows)
            *os << ' ' << r;
        *os << " focus " << s.focus;
    }
}

// Reads everything through the core's public getters, so two results are equal when the core
// reports the same choices, row counts and selections, whatever happened in between.
ViewState viewState(const EditorCore& core)
{
    ViewState v { core.currentList(), core.favChoice(), core.tpListSat(), {}, {} };
    for (ListId list : kAllLists) {
        v.rowCounts.push_back(core.rowCount(list));
        v.selections.push_back(core.selection(list));
    }
    return v;
}

// Sets the focused row explicitly, for the cases in which a command starts from the focus or has
// to bring it back.
void selectFocused(CoreUnderTest& c, ListId list, std::vector<int> rows, int focus)
{
    c.core.setSelection(list, std::move(rows), focus);
}

// A whole drag of source's selection onto target's row.
void drag(CoreUnderTest& c, ListId source, ListId target, int row)
{
    // A failed ASSERT leaves only this helper and not the calling test. The caller goes on, and
    // its own check of the step count then fails too.
    ASSERT_TRUE(c.core.drag().BeginListDrag(source));
    c.core.drag().TrackDrag(target, row);
    c.core.drag().FinishDrag(target, row);
}

// smallDb with a satellite that carries nothing (row 2) and a transponder without channels
// (Astra's third, slot 4).
ImageBuilder undoDb()
{
    // The satellite that carries nothing lets the delete satellite case succeed, and the unused
    // transponder does the same for delete transponder, since a satellite that carries channels is
    // refused.
    ImageBuilder b = smallDb();
    b.sat(2, 2, "Empty").tp(4, 0, 10700);
    return b;
}

// undoDb with the damage every fixable kind of the database check can mend here: a
// repeated favourite entry, an order entry at a free record, a favourite bit no list
// explains, and no satellite CRC marker.
ImageBuilder damagedDb()
{
    ImageBuilder b = undoDb();
    b.fav(0, 0, 1);
    ChList tv = b.listAt(0);
    // Written at the position just past the last entry, before the count is raised to take it in.
    // ChList is a view, so this changes the builder's own image.
    tv.setEntry(tv.count(), 9);
    tv.setCount(tv.count() + 1);
    b.chAt(0, 4).setFavBits(0x20);
    return b;
}

ImageBuilder lockedDb()
{
    // The unlock case selects channel 2, which has to be locked beforehand, or the command would
    // change no byte. Channel 1 stays locked beside it.
    ImageBuilder b = undoDb();
    b.chAt(0, 1).setLocked(true);
    b.chAt(0, 2).setLocked(true);
    return b;
}

// An ORDER for the import: undoDb's TV list reversed, TV0 in favourite list 5.
ChannelOrder reversedOrder()
{
    // The order is made from the same database that the import case opens, so its channels can be
    // found there again.
    ImageBuilder b = undoDb();
    ChList tv = b.listAt(0);
    // Position p receives record count - 1 - p: with five channels the entries become 4, 3, 2, 1,
    // 0.
    for (int p = 0; p < tv.count(); ++p)
        tv.setEntry(p, static_cast<unsigned>(tv.count() - 1 - p));
    b.fav(5, 0, 0);
    // Goes through the file parser, so the import case works on an order as it would be read from
    // a file.
    OrderRead read = parseChannelOrder(sample::fileBytes(b.image()));
    // An EXPECT, because ASSERT cannot be used in a function that returns a value. After a failure
    // the empty order below lets the test run on.
    EXPECT_TRUE(read.order) << read.error;
    return read.order ? *read.order : ChannelOrder {};
}

// Asks the check itself which kinds it can fix, so a fixable kind added later is included without
// a change here.
std::vector<CheckKind> fixableKinds()
{
    std::vector<CheckKind> kinds;
    for (const CheckKindInfo& k : checkKinds())
        if (isFixable(k.kind))
            kinds.push_back(k.kind);
    return kinds;
}

// One row of the table test. Setup brings the core into the state the user would start from, and
// whatever it does must leave no step; run carries out the one command under test.
struct StepCase {
    const char* name;
    std::function<void(CoreUnderTest&)> setup;
    std::function<void(CoreUnderTest&)> run;
    std::u16string label;
    // A function and not a finished builder, so each case builds its own database and cannot see
    // what another did to it.
    ImageBuilder (*db)() = undoDb;
};

TEST(UndoStep, EveryCommandIsOneStepThatUndoAndRedoRestore)
{
    // Makes an answer for the number dialog: the text as if typed, then OK. The text is captured
    // by value because the answer is used later, when the command opens the dialog.
    const auto typed = [](std::u16string text) { return okWith<dialogs::NumberFields>([text](auto& f) { f.text = text; }); };
    // Labels depend on the number of items: one channel gives "Move Channel", two give "Move
    // Channels". The selections cover both forms, so a change to the rows selected in a case may
    // need a change to its label.
    const StepCase cases[] = {
        { "add satellite",
            [](CoreUnderTest& c) {
                c.select(ListId::Satellites, { 1 });
                // Dialog answers are queued in setup, since the command takes them while it runs
                // and there is no later moment to supply them.
                c.ui.satAnswers.push_back(okWith<SatFields>([](SatFields& f) { f.satName = u"New"; }));
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::SatAdd); }, u"Add Satellite" },
        { "edit satellite",
            [](CoreUnderTest& c) {
                c.select(ListId::Satellites, { 0 });
                c.ui.satAnswers.push_back(okWith<SatFields>([](SatFields& f) { f.satName = u"Astra 2"; }));
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::SatEdit); }, u"Edit Satellite" },
        { "delete satellite", [](CoreUnderTest& c) { c.select(ListId::Satellites, { 2 }); },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::SatDelete); }, u"Delete Satellite" },
        { "add transponder",
            [](CoreUnderTest& c) {
                // The satellite comes first because the transponder list shows the transponders of
                // the selected satellite; a row chosen before that would belong to another list.
                c.select(ListId::Satellites, { 0 });
                c.select(ListId::Transponders, { 1 });
                c.ui.tpAnswers.push_back(okWith<TpFields>([](TpFields& f) {
                    f.frequency = u"11111";
                    f.symbolRate = u"22000";
                }));
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::TpAdd); }, u"Add Transponder" },
        { "edit transponder",
            [](CoreUnderTest& c) {
                c.select(ListId::Satellites, { 1 });
                c.select(ListId::Transponders, { 0 });
                c.ui.tpAnswers.push_back(okWith<TpFields>([](TpFields& f) { f.frequency = u"12111"; }));
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::TpEdit); }, u"Edit Transponder" },
        { "delete transponder",
            [](CoreUnderTest& c) {
                c.select(ListId::Satellites, { 0 });
                // Row 2 is the transponder without channels that undoDb adds, so the delete goes
                // through.
                c.select(ListId::Transponders, { 2 });
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::TpDelete); }, u"Delete Transponder" },
        { "add channel",
            [](CoreUnderTest& c) {
                c.select(ListId::Satellites, { 0 });
                c.select(ListId::Transponders, { 0 });
                selectFocused(c, ListId::Channels, { 2 }, 2);
                c.ui.chAnswers.push_back(okWith<ChFields>([](ChFields& f) { f.videoPid = f.audioPid = f.pcrPid = u"33"; }));
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::ChAdd); }, u"Add Channel" },
        { "edit channel",
            [](CoreUnderTest& c) {
                c.select(ListId::Channels, { 1 });
                c.ui.chAnswers.push_back(okWith<ChFields>([](ChFields& f) { f.chName = u"Renamed"; }));
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::ChEdit); }, u"Edit Channel" },
        { "delete channels, one of them a favourite",
            [](CoreUnderTest& c) {
                // One of these is a favourite, so undo has to bring back the favourite list as
                // well as the channel list and the records.
                selectFocused(c, ListId::Channels, { 0, 1, 3 }, 3);
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::ChDelete); }, u"Delete Channels" },
        { "delete a radio channel with another favourite list shown",
            [](CoreUnderTest& c) {
                // The radio list and another favourite list are on show beforehand, so undo and
                // redo must also return to these choices and not to the defaults.
                c.core.selectChannelList(1);
                c.core.chooseFavList(3);
                c.select(ListId::Channels, { 1 });
            },
            [](CoreUnderTest& c) { c.core.deleteKey(ListId::Channels); }, u"Delete Channel" },
        { "move to",
            [&](CoreUnderTest& c) {
                c.select(ListId::Channels, { 0, 1 });
                c.ui.numberAnswers.push_back(typed(u"4"));
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::ChMoveTo); }, u"Move Channels" },
        { "drop channels on channels", [](CoreUnderTest& c) { c.select(ListId::Channels, { 0 }); },
            [](CoreUnderTest& c) { drag(c, ListId::Channels, ListId::Channels, 3); }, u"Move Channel" },
        { "drop channels on favourites",
            [](CoreUnderTest& c) {
                c.select(ListId::Channels, { 0, 2 });
            },
            [](CoreUnderTest& c) { drag(c, ListId::Channels, ListId::Favourites, 0); }, u"Add Favourites" },
        { "drop favourites on favourites", [](CoreUnderTest& c) { c.select(ListId::Favourites, { 0 }); },
            [](CoreUnderTest& c) { drag(c, ListId::Favourites, ListId::Favourites, 2); }, u"Move Favourite" },
        { "drop satellites on satellites", [](CoreUnderTest& c) { c.select(ListId::Satellites, { 0 }); },
            [](CoreUnderTest& c) { drag(c, ListId::Satellites, ListId::Satellites, 2); }, u"Move Satellite" },
        { "add to a favourite list",
            [](CoreUnderTest& c) {
                c.select(ListId::Channels, { 0, 4 });
            },
            [](CoreUnderTest& c) { c.core.runCommand(addToFavCommand(5)); }, u"Add Favourites" },
        { "remove favourites",
            [](CoreUnderTest& c) {
                c.select(ListId::Favourites, { 0, 2 });
            },
            [](CoreUnderTest& c) { c.core.deleteKey(ListId::Favourites); }, u"Remove Favourites" },
        { "download", [](CoreUnderTest& c) { c.select(ListId::Channels, { 3 }); },
            [](CoreUnderTest& c) { c.core.undo().loadReceivedImage(numberedDb(7, 2).image()); }, u"Download" },
        { "revert to backup", [](CoreUnderTest& c) { c.select(ListId::Channels, { 3 }); },
            [](CoreUnderTest& c) { c.core.undo().loadBackupImage(numberedDb(7, 2).image()); }, u"Revert to Backup" },
        // The bulk commands, the sort, the fixes and the import: every byte comes back too.
        { "sort",
            [](CoreUnderTest& c) {
                c.select(ListId::Channels, { 1 });
                c.ui.sortAnswer = SortRequest { SortKey::Name, false, true };
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::ChSort); }, u"Sort Channels" },
        { "move to top",
            [](CoreUnderTest& c) {
                c.select(ListId::Channels, { 2, 4 });
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::ChMoveToTop); }, u"Move Channels" },
        { "move to bottom", [](CoreUnderTest& c) { c.select(ListId::Channels, { 0 }); },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::ChMoveToBottom); }, u"Move Channel" },
        { "lock",
            [](CoreUnderTest& c) {
                c.select(ListId::Channels, { 0, 3 });
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::ChLock); }, u"Lock Channels" },
        { "unlock", [](CoreUnderTest& c) { c.select(ListId::Channels, { 2 }); },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::ChUnlock); }, u"Unlock Channel", lockedDb },
        { "delete the channels on a satellite",
            [](CoreUnderTest& c) {
                c.select(ListId::Satellites, { 1 });
                // The command asks before it deletes; the queued yes stands for the user's
                // consent.
                c.ui.yesNoAnswers = { true };
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::SatDeleteChannels); }, u"Delete Channels" },
        { "delete the channels on a transponder",
            [](CoreUnderTest& c) {
                c.select(ListId::Satellites, { 0 });
                c.select(ListId::Transponders, { 0 });
                c.ui.yesNoAnswers = { true };
            },
            [](CoreUnderTest& c) { c.core.runCommand(cmd::TpDeleteChannels); }, u"Delete Channels" },
        { "fix the database", [](CoreUnderTest& c) { c.select(ListId::Favourites, { 3 }); },
            [](CoreUnderTest& c) {
                const std::vector<CheckKind> kinds = fixableKinds();
                // At least four, because damagedDb contains four kinds of damage. A lower number
                // would mean that the step covers fewer repairs than the case is meant to test.
                EXPECT_GE(c.core.check().FixDatabase(kinds).size(), 4u);
            },
            u"Fix Database", damagedDb },
        { "import a channel order with its favourites", [](CoreUnderTest& c) { c.select(ListId::Channels, { 0 }); },
            [](CoreUnderTest& c) { c.core.orderImport().ImportChannelOrder(reversedOrder(), true); }, u"Import Channel Order" },
    };
    for (const StepCase& k : cases) {
        // Adds the case's name to each failure below, including those raised inside drag, where
        // the line number alone would not tell the cases apart.
        SCOPED_TRACE(k.name);
        CoreUnderTest c(k.db().image());
        // Runs before the snapshots are taken: the selections it makes belong to the state that
        // undo must restore.
        k.setup(c);
        const auto bytesBefore = snapshot(c.t());
        const ViewState before = viewState(c.core);
        k.run(c);
        // A command recorded as two steps would be only half taken back by the single Undo below,
        // so the count is checked first and ends the test when it is wrong.
        ASSERT_EQ(c.core.undo().history().stepCount(), 1u);
        EXPECT_EQ(c.core.undo().undoLabel(), k.label);
        EXPECT_TRUE(c.ui.modified);
        const auto bytesAfter = snapshot(c.t());
        const ViewState after = viewState(c.core);
        // Without a change the comparisons after undo and redo would succeed without testing
        // anything.
        ASSERT_NE(bytesAfter, bytesBefore);

        c.core.undo().Undo();
        // Compared inside EXPECT_TRUE, so a failure does not print both complete sets of tables.
        EXPECT_TRUE(snapshot(c.t()) == bytesBefore);
        // The selection and the focus are part of the step: undo puts the user back on the rows
        // that were selected before the command.
        EXPECT_EQ(viewState(c.core), before);
        EXPECT_FALSE(c.ui.modified) << "back at the opened file";
        EXPECT_FALSE(c.core.undo().canUndo());
        EXPECT_EQ(c.core.undo().redoLabel(), k.label);

        c.core.undo().Redo();
        EXPECT_TRUE(snapshot(c.t()) == bytesAfter);
        EXPECT_EQ(viewState(c.core), after);
        EXPECT_TRUE(c.ui.modified);
        EXPECT_FALSE(c.core.undo().canRedo());
        // No message box may have appeared during the whole case, from setup to redo.
        EXPECT_TRUE(c.ui.boxes.empty());
    }
}

TEST(UndoStep, CommandsThatChangeNoTableLeaveNoStep)
{
    // One core goes through all the attempts, and the history is checked only at the end. It must
    // still be empty after a refusal, two cancelled dialogs, a drop onto the same row and two
    // changes of the view.
    CoreUnderTest c(undoDb().image());
    c.select(ListId::Satellites, { 0 }); // carries channels: refused
    c.core.runCommand(cmd::SatDelete);
    c.ui.chAnswers.push_back(cancel<ChFields>());
    c.select(ListId::Channels, { 1 });
    c.core.runCommand(cmd::ChEdit);
    c.ui.numberAnswers.push_back(cancel<dialogs::NumberFields>());
    c.core.runCommand(cmd::ChMoveTo);
    c.select(ListId::Channels, { 2 });
    drag(c, ListId::Channels, ListId::Channels, 2); // onto itself
    c.core.selectChannelList(1);
    // Which lists are on show is view state. Changing it alone makes no step, although a step does
    // remember it.
    c.core.chooseFavList(4);
    EXPECT_EQ(c.core.undo().history().stepCount(), 0u);
    EXPECT_FALSE(c.core.undo().canUndo());
    EXPECT_FALSE(c.ui.modified);
}

// ----- Random sequences on the full sample

TEST(UndoSequence, RandomCommandsUndosAndRedosMatchTheirSnapshots)
{
    CoreUnderTest c(sample::image(sample::Kind::Full));
    // The fixed seed gives the same sequence in every run, so a failure can be repeated. The
    // remainder in pick is used because the standard fixes the generator's numbers but not those
    // of its distributions.
    std::mt19937 rng(20261215);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // The hash of the tables at each history position; the view state after each step.
    std::vector<std::size_t> snaps { hashOf(snapshot(c.t())) };
    std::size_t pos = 0;
    // Gives between one and most rows, in no order and possibly with repeats. An empty list gives
    // none, which also keeps pick from dividing by zero.
    const auto randomRows = [&](ListId list, int most) {
        std::vector<int> rows;
        const int count = c.core.rowCount(list);
        const int n = count == 0 ? 0 : 1 + pick(std::min(most, count));
        for (int i = 0; i < n; ++i)
            rows.push_back(pick(count));
        return rows;
    };

    int undos = 0;
    int redos = 0;
    for (int i = 0; i < 160; ++i) {
        const int action = pick(12);
        // The position is compared and not the number of steps: a new step after an undo drops the
        // steps that could be redone, so the total may stay equal or even fall.
        const std::size_t stepsBefore = c.core.undo().history().position();
        if (action < 3 && c.core.undo().canUndo()) {
            c.core.undo().Undo();
            --pos;
            ++undos;
            ASSERT_EQ(hashOf(snapshot(c.t())), snaps[pos]) << "undo at " << i;
            continue;
        }
        // Values 0 to 2 get here only when there was nothing to undo. If there is nothing to redo
        // either, values below 5 fall through to the switch and end in its default, the rename.
        if (action < 5 && c.core.undo().canRedo()) {
            c.core.undo().Redo();
            ++pos;
            ++redos;
            ASSERT_EQ(hashOf(snapshot(c.t())), snaps[pos]) << "redo at " << i;
            continue;
        }
        switch (action) {
        case 5:
            c.select(ListId::Channels, randomRows(ListId::Channels, 40));
            c.core.runCommand(cmd::ChDelete);
            break;
        case 6:
            c.select(ListId::Channels, randomRows(ListId::Channels, 30));
            // The target is drawn now, after the selection, and not when the dialog opens. It lies
            // between 1 and the row count, at most 5000, and the lower bound of the clamp keeps
            // pick valid on an empty list.
            c.ui.numberAnswers.push_back(
                okWith<dialogs::NumberFields>([n = 1 + pick(std::clamp(c.core.rowCount(ListId::Channels), 1, 5000))](
                                                  auto& f) { f.text = fromUtf8(std::to_string(n)); }));
            c.core.runCommand(cmd::ChMoveTo);
            break;
        case 7:
            c.select(ListId::Channels, randomRows(ListId::Channels, 50));
            // With an empty list there is nothing to drag and no target row to draw. The satellite
            // case needs no such check, as no command here deletes satellites.
            if (!c.core.selection(ListId::Channels).empty())
                drag(c, ListId::Channels, ListId::Channels, pick(c.core.rowCount(ListId::Channels)));
            break;
        case 8:
            c.core.chooseFavList(pick(kFavLists));
            c.select(ListId::Favourites, randomRows(ListId::Favourites, 20));
            if (pick(2) == 0)
                c.core.deleteKey(ListId::Favourites);
            else if (!c.core.selection(ListId::Favourites).empty())
                drag(c, ListId::Favourites, ListId::Favourites, pick(c.core.rowCount(ListId::Favourites)));
            break;
        case 9:
            c.select(ListId::Channels, randomRows(ListId::Channels, 10));
            c.core.runCommand(addToFavCommand(pick(kFavLists)));
            break;
        case 10:
            c.select(ListId::Satellites, randomRows(ListId::Satellites, 5));
            drag(c, ListId::Satellites, ListId::Satellites, pick(c.core.rowCount(ListId::Satellites)));
            break;
        default:
            c.core.selectChannelList(pick(2));
            c.select(ListId::Channels, randomRows(ListId::Channels, 1));
            c.ui.chAnswers.push_back(
                okWith<ChFields>([n = pick(1000)](ChFields& f) { f.chName = fromUtf8("X" + std::to_string(n)); }));
            if (!c.core.selection(ListId::Channels).empty())
                c.core.runCommand(cmd::ChEdit);
            // On an empty list the edit does not run and its answer would stay queued, to be taken
            // by a later edit in place of that edit's own.
            c.ui.chAnswers.clear();
            break;
        }
        const std::size_t h = hashOf(snapshot(c.t()));
        if (c.core.undo().history().position() != stepsBefore) {
            // Mirrors what the history does after an undo. With six hashes and pos at 3, a new
            // step cuts the list to four, appends its own hash as the fifth and moves pos to 4.
            snaps.resize(pos + 1);
            snaps.push_back(h);
            ++pos;
            // Holds only while no old step is dropped, so the whole sequence has to fit within the
            // default memory limit.
            ASSERT_EQ(c.core.undo().history().position(), pos);
        } else {
            // The other half of the rule: whatever changes the tables must leave a step, or undo
            // would later restore a state that never matched.
            ASSERT_EQ(h, snaps[pos]) << "a command that left no step changed the tables at " << i;
        }
    }
    // Guards the test itself: a sequence that hardly used undo or redo would prove little. A new
    // seed or other action numbers may require new bounds.
    EXPECT_GT(undos, 10);
    EXPECT_GT(redos, 5);
    // Everything undone: the tables are the opened file's, and a save writes it normalised.
    while (c.core.undo().canUndo())
        c.core.undo().Undo();
    EXPECT_FALSE(c.ui.modified);
    std::vector<std::uint8_t> saved(kImageSize);
    c.t().rebuildImage(saved.data());
    // Compared with the rebuilt sample and not with the raw one, since a save writes the tables in
    // normalised form, which may differ from the file they came from.
    EXPECT_TRUE(saved == sample::rebuilt(sample::image(sample::Kind::Full)));
}

// ----- Clean point and the document's life

TEST(UndoClean, ModifiedFollowsTheSavedPosition)
{
    CoreUnderTest c(numberedDb(10).image());
    // Deletes the channel shown at this row. Two calls with row 0 remove two different channels,
    // because the next one moves up.
    const auto del = [&](int row) {
        c.select(ListId::Channels, { row });
        c.core.runCommand(cmd::ChDelete);
    };
    del(0);
    del(0);
    // The saved position is now 2, with both deletions done. From here on the document counts as
    // modified at every other position, including 0, the file as it was opened.
    c.core.undo().documentSaved();
    EXPECT_TRUE(c.core.undo().canUndo()) << "a save keeps the history";
    c.core.undo().Undo();
    EXPECT_TRUE(c.ui.modified);
    c.core.undo().Redo();
    EXPECT_FALSE(c.ui.modified) << "back at the saved tables";
    c.core.undo().Undo();
    c.core.undo().Undo();
    EXPECT_TRUE(c.ui.modified) << "the opened file is no longer the saved one";
    // A new step where the saved one could have been redone: the saved tables are gone.
    del(5);
    EXPECT_FALSE(c.core.undo().canRedo());
    c.core.undo().Undo();
    EXPECT_TRUE(c.ui.modified);

    // Open and New start a new history whose tables are the file's.
    c.core.loadTables();
    EXPECT_FALSE(c.core.undo().canUndo());
    EXPECT_FALSE(c.core.undo().canRedo());
    EXPECT_FALSE(c.core.undo().history().isModified());
}

TEST(UndoHistoryBound, OldestStepsGoBeyondTheMemoryLimit)
{
    CoreUnderTest c(numberedDb(40).image());
    for (int i = 0; i < 6; ++i) {
        c.select(ListId::Channels, { 0 });
        c.core.runCommand(cmd::ChDelete);
    }
    // An average over six similar steps. The limit of three and a half times that leaves some
    // slack for uneven sizes: three steps fit and a fourth does not.
    const std::size_t perStep = c.core.undo().history().memoryUsed() / 6;
    c.core.undo().history().setMemoryLimit(perStep * 3 + perStep / 2);
    // The new limit takes effect at once, without waiting for the next step to be recorded.
    EXPECT_EQ(c.core.undo().history().stepCount(), 3u);
    c.core.undo().Undo();
    c.core.undo().Undo();
    c.core.undo().Undo();
    EXPECT_FALSE(c.core.undo().canUndo());
    // Six of the 40 channels were deleted, leaving 34; the three steps that remain bring back
    // three, which makes 37. The first three deletions can no longer be undone.
    EXPECT_EQ(c.core.rowCount(ListId::Channels), 37);
    EXPECT_TRUE(c.ui.modified) << "the opened file's tables were dropped with the oldest steps";
    // The newest step always stays, however small the limit.
    c.core.undo().history().setMemoryLimit(1);
    c.core.undo().Redo();
    c.select(ListId::Channels, { 0 });
    // This step is far larger than the limit of one byte, yet it must remain, so that the latest
    // command can always be undone.
    c.core.runCommand(cmd::ChDelete);
    EXPECT_EQ(c.core.undo().history().stepCount(), 1u);
    EXPECT_TRUE(c.core.undo().canUndo());
}

TEST(UndoHistoryBound, AThousandSingleChannelEditsTakeWellUnderAMegabyte)
{
    CoreUnderTest c(sample::image(sample::Kind::Full));
    for (int i = 0; i < 1000; ++i) {
        // A different row each time, because giving the same channel the same name twice would
        // change nothing and leave no step. The last row is 4995, so the sample has to show at
        // least 4996 channels.
        c.select(ListId::Channels, { i * 5 });
        c.ui.chAnswers.push_back(okWith<ChFields>([](ChFields& f) { f.chName = u"Edited"; }));
        c.core.runCommand(cmd::ChEdit);
    }
    EXPECT_EQ(c.core.undo().history().stepCount(), 1000u);
    // The bound is 1048576 bytes, or about 1048 for each of the thousand steps. That is possible
    // only if a step stores what changed and not a copy of the tables.
    EXPECT_LT(c.core.undo().history().memoryUsed(), 1u << 20);
}

} // namespace
} // namespace quillon::test
