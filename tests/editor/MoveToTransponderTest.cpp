// Channel > Move to Transponder: the selected channels go onto the transponder the user
// picks and keep everything else, as one undo step; the check's findings of a channel on a
// free transponder select their channels for it.
#include "CommandIds.h"
#include "CoreFixture.h"
#include "DatabaseCheck.h"
#include "TransponderCleanup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace quillon::test {
namespace {

// smallDb with a locked TV channel and a TV and a radio channel on transponder slot 9, which
// is free (what a wrecked file leaves):
//   TV records 0..4 on tp 0,0,2,2,1 (TV3 locked, in fav 0 and 3), 5 "Lost" on 9
//   radio 0,1 on tp 3, 2 "RLost" on 9
ImageBuilder strayed()
{
    ImageBuilder b = smallDb();
    b.chAt(0, 3).setLocked(true);
    b.channel(0, 5, 9, "Lost").channel(1, 2, 9, "RLost");
    return b;
}

TEST(MoveToTransponder, ChannelsKeepEverythingButTheirTransponderAsOneUndoStep)
{
    CoreUnderTest c(strayed().image());
    const std::vector<std::uint8_t> before = snapshot(c.t());
    // What the move must leave: the same tables with two transponder indices changed.
    auto expected = std::make_unique<EditorTables>(c.t());
    expected->channel(0, 1).setTpIndex(1);
    expected->channel(0, 3).setTpIndex(1);

    c.select(ListId::Channels, { 1, 3 });
    EXPECT_TRUE(c.core.channels().canMoveToTransponder());
    c.ui.tpChoiceAnswer = TransponderChoice { 0, 1 }; // Astra's second row: slot 1, 11500 H
    c.core.runCommand(cmd::ChMoveToTransponder);
    // The dialog opened on the first selected channel's own transponder.
    ASSERT_EQ(c.ui.tpChoiceOpened.size(), 1u);
    EXPECT_EQ(c.ui.tpChoiceOpened[0], (TransponderChoice { 0, 0 }));
    // Name, PIDs, lock, favourite bits and entries, order: all as they were.
    EXPECT_EQ(snapshot(c.t()), snapshot(*expected));
    EXPECT_EQ(c.cell(ListId::Channels, 3, 9), "11500/H/27500");
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, (std::vector<int> { 1, 3 }));
    EXPECT_TRUE(c.ui.modified);

    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Move Channels to Transponder");
    c.core.undo().Undo();
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_FALSE(c.core.undo().canUndo());
    c.core.undo().Redo();
    EXPECT_EQ(snapshot(c.t()), snapshot(*expected));
}

// What leaves the tables alone: no step, and a box only where the user must be told.
TEST(MoveToTransponder, DoesNothingWithoutChannelsATransponderOrAChange)
{
    ImageBuilder bare; // a satellite without transponders, a channel on a free slot
    bare.sat(0, 0, "Empty").channel(0, 0, 5, "Alone");
    const std::vector<std::uint8_t> small = strayed().image();
    struct Case {
        const char* name;
        const std::vector<std::uint8_t>& image;
        std::vector<int> rows;
        std::optional<TransponderChoice> answer;
        bool enabled;
        bool dialog;
        std::u16string box;
    };
    const Case cases[] = {
        { "nothing selected", small, {}, {}, false, false, u"Select Channel!" },
        { "no transponder anywhere", bare.image(), { 0 }, {}, false, false,
            u"No satellite lists a transponder to move the channels to." },
        { "cancelled", small, { 0 }, std::nullopt, true, true, u"" },
        { "already on it", small, { 0, 1 }, TransponderChoice { 0, 0 }, true, true, u"" },
        { "a row the satellite does not list", small, { 0 }, TransponderChoice { 0, 2 }, true, true, u"" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CoreUnderTest c(k.image);
        const std::vector<std::uint8_t> before = snapshot(c.t());
        c.select(ListId::Channels, k.rows);
        EXPECT_EQ(c.core.channels().canMoveToTransponder(), k.enabled);
        c.ui.tpChoiceAnswer = k.answer;
        c.core.runCommand(cmd::ChMoveToTransponder);
        EXPECT_EQ(c.ui.tpChoiceOpened.size(), k.dialog ? 1u : 0u);
        EXPECT_EQ(c.ui.boxTexts(), k.box.empty() ? std::vector<std::u16string> {} : std::vector<std::u16string> { k.box });
        EXPECT_EQ(snapshot(c.t()), before);
        EXPECT_FALSE(c.core.undo().canUndo());
        EXPECT_FALSE(c.ui.modified);
    }
}

TEST(MoveToTransponder, TheCheckFindingsOfAFreeTransponderSelectTheirChannels)
{
    CoreUnderTest c(strayed().image());
    const auto onFreeTp = [&c] {
        std::vector<CheckFinding> out;
        for (const CheckFinding& f : checkDatabase(c.t()))
            if (f.kind == CheckKind::ChannelTpFree)
                out.push_back(f);
        return out;
    };
    ASSERT_EQ(onFreeTp().size(), 2u);

    // The TV finding first: its list stays on show and only its channel is selected.
    EXPECT_TRUE(c.core.check().SelectFindingChannels(onFreeTp()));
    EXPECT_EQ(c.core.currentList(), 0);
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 5 });
    // Its own transponder is no satellite's: the dialog opens on the first satellite's first.
    c.ui.tpChoiceAnswer = TransponderChoice { 1, 1 };
    c.core.runCommand(cmd::ChMoveToTransponder);
    EXPECT_EQ(c.ui.tpChoiceOpened.back(), (TransponderChoice { 0, 0 }));
    EXPECT_EQ(c.t().channel(0, 5).tpIndex(), 3);

    // The radio one is left; selecting it shows the radio list.
    const std::vector<CheckFinding> left = onFreeTp();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].list, 1);
    EXPECT_TRUE(c.core.check().SelectFindingChannels(left));
    EXPECT_EQ(c.core.currentList(), 1);
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 2 });
    c.core.runCommand(cmd::ChMoveToTransponder);
    EXPECT_EQ(c.t().channel(1, 2).tpIndex(), 3);
    EXPECT_TRUE(onFreeTp().empty());

    // A finding that is no channel row selects nothing.
    CheckFinding elsewhere { CheckKind::UnusedTransponder, CheckArea::Transponders, 0, 1, 1, {}, {} };
    EXPECT_FALSE(c.core.check().SelectFindingChannels(std::span(&elsewhere, 1)));
}

} // namespace
} // namespace quillon::test
