/*
 * Maps command ids to the session call that carries each one out and to the label of its undo
 * step. operationFor searches the table for an id and returns the entry together with the id's
 * place in it. The entry's function takes that place as its int argument, so one entry can serve
 * several lists, favourites lists or directions. The order of the ids inside an entry is therefore
 * part of its behaviour, not just layout.
 */
#include "Operations.h"

#include "CommandIds.h"
#include "ContextMenus.h"
#include "EditorCore.h"
#include "Messages.h"

namespace quillon {

namespace {

using L = ListId;
using E = EditorCore;

// Indexed by the id's place in the cut and paste entries, so the order must match theirs: SatCut
// stands at place 2 and gets Satellites. An id added to either entry needs its list added here at
// the same place, or the index runs past the end.
constexpr ListId kClipboardLists[] = { L::Channels, L::Favourites, L::Satellites };
// Must follow the order of the move ids: FavMoveToTop is at place 2 and gives Top. The channel
// entry uses only the first two, since its moves to the top and bottom have entries of their own
// that call MoveChannelsToEnd.
constexpr E::MoveKey kMoveKeys[] = { E::MoveKey::Up, E::MoveKey::Down, E::MoveKey::Top, E::MoveKey::Bottom };

// An id should stand in one entry only, because the search stops at the first match. Commands that
// only navigate, show or copy carry StepLabel::none(), and so does Cut, since the rows move at the
// paste. Paste asks the clipboard for its label when needed, as the text depends on what is
// pasted. The list beside a pair is the one whose rows the command acts on, which is why adding to
// a favourites list names Channels.
constexpr Operation kOperations[] = {
    // Satellites: the satellite list's context menu, the main menu's "Satellite".
    { { cmd::SatMenuAdd, cmd::SatAdd }, [](E& c, int) { c.satellites().AddSatellite(); }, StepLabel(msg::kStepAddSatellite) },
    { { cmd::SatMenuEdit, cmd::SatEdit }, [](E& c, int) { c.satellites().EditSatellite(); }, StepLabel(msg::kStepEditSatellite) },
    { { cmd::SatMenuDelete, cmd::SatDelete }, [](E& c, int) { c.satellites().DeleteSatellite(); },
        StepLabel(msg::kStepDeleteSatellite, L::Satellites) },
    { { cmd::SatDeleteChannels }, [](E& c, int) { c.bulk().DeleteChannelsOnSatellite(); },
        StepLabel(msg::kStepDeleteChannelsOn) },
    // Transponders: the transponder list's context menu, the main menu's "Transponder".
    { { cmd::TpMenuAdd, cmd::TpAdd }, [](E& c, int) { c.transponders().AddTransponder(); }, StepLabel(msg::kStepAddTransponder) },
    { { cmd::TpMenuEdit, cmd::TpEdit }, [](E& c, int) { c.transponders().EditTransponder(); },
        StepLabel(msg::kStepEditTransponder) },
    { { cmd::TpMenuDelete, cmd::TpDelete }, [](E& c, int) { c.transponders().DeleteTransponder(); },
        StepLabel(msg::kStepDeleteTransponder, L::Transponders) },
    { { cmd::TpDeleteChannels }, [](E& c, int) { c.bulk().DeleteChannelsOnTransponder(); },
        StepLabel(msg::kStepDeleteChannelsOn) },
    { { cmd::TpRemoveUnused }, [](E& c, int) { c.cleanup().RemoveUnusedTransponders(); },
        StepLabel(msg::kStepRemoveUnusedTransponders) },
    { { cmd::TpMergeNear }, [](E& c, int) { c.cleanup().MergeNearDuplicateTransponders(); },
        StepLabel(msg::kStepMergeTransponders) },
    // Channels: the channel list's context menu, the main menu's "Channel".
    { { cmd::ChMenuAdd, cmd::ChAdd }, [](E& c, int) { c.channels().AddChannel(); }, StepLabel(msg::kStepAddChannel) },
    { { cmd::ChMenuEdit, cmd::ChEdit }, [](E& c, int) { c.channels().EditChannel(); }, StepLabel(msg::kStepEditChannel) },
    { { cmd::ChMenuDelete, cmd::ChDelete }, [](E& c, int) { c.channels().DeleteChannel(); },
        StepLabel(msg::kStepDeleteChannel, L::Channels) },
    { { cmd::ChMenuGoTo, cmd::ChGoTo }, [](E& c, int) { c.navigation().GoToCommand(); }, StepLabel::none() },
    { { cmd::ChMenuMoveTo, cmd::ChMoveTo }, [](E& c, int) { c.navigation().MoveToCommand(); },
        StepLabel(msg::kStepMoveChannel, L::Channels) },
    { { cmd::ChMoveToTransponder }, [](E& c, int) { c.channels().MoveToTransponder(); },
        StepLabel(msg::kStepMoveToTransponder, L::Channels) },
    { { cmd::ChMenuFind, cmd::ChFind }, [](E& c, int) { c.navigation().FindCommand(); }, StepLabel::none() },
    // The clipboard items of the channel and favourites lists' context menus, and the
    // satellite list's keys; the id's place picks the list.
    { { cmd::ChMenuCut, cmd::FavMenuCut, cmd::SatCut }, [](E& c, int n) { c.clipboard().Cut(kClipboardLists[n]); },
        StepLabel::none() },
    { { cmd::ChMenuCopy }, [](E& c, int) { c.clipboard().Copy(L::Channels); }, StepLabel::none() },
    { { cmd::FavMenuCopy }, [](E& c, int) { c.clipboard().Copy(L::Favourites); }, StepLabel::none() },
    { { cmd::ChMenuPaste, cmd::FavMenuPaste, cmd::SatPaste }, [](E& c, int n) { c.clipboard().Paste(kClipboardLists[n]); },
        StepLabel::named([](const E& c, int n) { return c.clipboard().pasteStepLabel(kClipboardLists[n]); }) },
    // Favourites: "Add to Fav List" of the channel list's menu, the favourites list's menu.
    { OperationIds::favLists(addToFavCommand), [](E& c, int n) { c.favourites().AddToFavList(n); },
        StepLabel(msg::kStepAddFavourite, L::Channels) },
    { OperationIds::favLists(showFavCommand), [](E& c, int n) { c.favourites().ShowFavList(n); }, StepLabel::none() },
    { { cmd::FavMenuDelete }, [](E& c, int) { c.favourites().DeleteFavSelection(); },
        StepLabel(msg::kStepRemoveFavourite, L::Favourites) },
    // Bulk channel commands.
    { { cmd::ChSort }, [](E& c, int) { c.bulk().SortCommand(); }, StepLabel(msg::kStepSortChannels) },
    { { cmd::ChMoveToTop }, [](E& c, int) { c.bulk().MoveChannelsToEnd(true); }, StepLabel(msg::kStepMoveChannel, L::Channels) },
    { { cmd::ChMoveToBottom }, [](E& c, int) { c.bulk().MoveChannelsToEnd(false); },
        StepLabel(msg::kStepMoveChannel, L::Channels) },
    // Moving rows by keys: the id's place picks the move (up, down, top, bottom).
    { { cmd::ChMoveUp, cmd::ChMoveDown }, [](E& c, int n) { c.moves().MoveRows(L::Channels, kMoveKeys[n]); },
        StepLabel(msg::kStepMoveChannel, L::Channels) },
    { { cmd::FavMoveUp, cmd::FavMoveDown, cmd::FavMoveToTop, cmd::FavMoveToBottom },
        [](E& c, int n) { c.moves().MoveRows(L::Favourites, kMoveKeys[n]); }, StepLabel(msg::kStepMoveFavourite, L::Favourites) },
    { { cmd::SatMoveUp, cmd::SatMoveDown, cmd::SatMoveToTop, cmd::SatMoveToBottom },
        [](E& c, int n) { c.moves().MoveRows(L::Satellites, kMoveKeys[n]); }, StepLabel(msg::kStepMoveSatellite, L::Satellites) },
    { { cmd::ChLock }, [](E& c, int) { c.bulk().SetChannelsLocked(true); }, StepLabel(msg::kStepLockChannels, L::Channels) },
    { { cmd::ChUnlock }, [](E& c, int) { c.bulk().SetChannelsLocked(false); }, StepLabel(msg::kStepUnlockChannels, L::Channels) },
    { { cmd::ChDeleteHidden }, [](E& c, int) { c.filter().DeleteHiddenChannels(); }, StepLabel(msg::kStepDeleteHiddenChannels) },
};

} // namespace

// The span views a constant table that lives as long as the program, so callers may keep it and
// pointers to its entries.
std::span<const Operation> operations()
{
    return kOperations;
}

// For FavMenuPaste the result is the paste entry with place 1, which kClipboardLists turns into
// Favourites. The entry is returned as a pointer into the table, so the caller does not own it.
std::optional<OperationMatch> operationFor(int id)
{
    for (const Operation& op : kOperations) {
        // In the entries built by favLists the place is itself the favourites list: a match at
        // place 3 leads to AddToFavList(3) or ShowFavList(3).
        const auto ids = op.ids.ids();
        for (std::size_t n = 0; n < ids.size(); ++n)
            if (ids[n] == id)
                return OperationMatch { &op, static_cast<int>(n) };
    }
    // Reached only when no entry holds the id, so a caller has to test the result before using its
    // entry.
    return std::nullopt;
}

} // namespace quillon
