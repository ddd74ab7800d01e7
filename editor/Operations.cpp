#include "Operations.h"

#include "CommandIds.h"
#include "ContextMenus.h"
#include "EditorCore.h"
#include "Messages.h"

namespace quillon {

namespace {

using L = ListId;
using E = EditorCore;

constexpr ListId kClipboardLists[] = { L::Channels, L::Favourites, L::Satellites };
constexpr E::MoveKey kMoveKeys[] = { E::MoveKey::Up, E::MoveKey::Down, E::MoveKey::Top, E::MoveKey::Bottom };

constexpr Operation kOperations[] = {
    // Satellites: the satellite list's context menu, the main menu's "Satellite".
    { { cmd::SatMenuAdd, cmd::SatAdd }, [](E& c, int) { c.AddSatellite(); }, StepLabel(msg::kStepAddSatellite) },
    { { cmd::SatMenuEdit, cmd::SatEdit }, [](E& c, int) { c.EditSatellite(); }, StepLabel(msg::kStepEditSatellite) },
    { { cmd::SatMenuDelete, cmd::SatDelete }, [](E& c, int) { c.DeleteSatellite(); },
        StepLabel(msg::kStepDeleteSatellite, L::Satellites) },
    { { cmd::SatDeleteChannels }, [](E& c, int) { c.DeleteChannelsOnSatellite(); }, StepLabel(msg::kStepDeleteChannelsOn) },
    // Transponders: the transponder list's context menu, the main menu's "Transponder".
    { { cmd::TpMenuAdd, cmd::TpAdd }, [](E& c, int) { c.AddTransponder(); }, StepLabel(msg::kStepAddTransponder) },
    { { cmd::TpMenuEdit, cmd::TpEdit }, [](E& c, int) { c.EditTransponder(); }, StepLabel(msg::kStepEditTransponder) },
    { { cmd::TpMenuDelete, cmd::TpDelete }, [](E& c, int) { c.DeleteTransponder(); },
        StepLabel(msg::kStepDeleteTransponder, L::Transponders) },
    { { cmd::TpDeleteChannels }, [](E& c, int) { c.DeleteChannelsOnTransponder(); }, StepLabel(msg::kStepDeleteChannelsOn) },
    { { cmd::TpRemoveUnused }, [](E& c, int) { c.RemoveUnusedTransponders(); }, StepLabel(msg::kStepRemoveUnusedTransponders) },
    { { cmd::TpMergeNear }, [](E& c, int) { c.MergeNearDuplicateTransponders(); }, StepLabel(msg::kStepMergeTransponders) },
    // Channels: the channel list's context menu, the main menu's "Channel".
    { { cmd::ChMenuAdd, cmd::ChAdd }, [](E& c, int) { c.AddChannel(); }, StepLabel(msg::kStepAddChannel) },
    { { cmd::ChMenuEdit, cmd::ChEdit }, [](E& c, int) { c.EditChannel(); }, StepLabel(msg::kStepEditChannel) },
    { { cmd::ChMenuDelete, cmd::ChDelete }, [](E& c, int) { c.DeleteChannel(); },
        StepLabel(msg::kStepDeleteChannel, L::Channels) },
    { { cmd::ChMenuGoTo, cmd::ChGoTo }, [](E& c, int) { c.GoToCommand(); }, StepLabel::none() },
    { { cmd::ChMenuMoveTo, cmd::ChMoveTo }, [](E& c, int) { c.MoveToCommand(); }, StepLabel(msg::kStepMoveChannel, L::Channels) },
    { { cmd::ChMenuFind, cmd::ChFind }, [](E& c, int) { c.FindCommand(); }, StepLabel::none() },
    // The clipboard items of the channel and favourites lists' context menus, and the
    // satellite list's keys; the id's place picks the list.
    { { cmd::ChMenuCut, cmd::FavMenuCut, cmd::SatCut }, [](E& c, int n) { c.Cut(kClipboardLists[n]); }, StepLabel::none() },
    { { cmd::ChMenuCopy }, [](E& c, int) { c.Copy(L::Channels); }, StepLabel::none() },
    { { cmd::FavMenuCopy }, [](E& c, int) { c.Copy(L::Favourites); }, StepLabel::none() },
    { { cmd::ChMenuPaste, cmd::FavMenuPaste, cmd::SatPaste }, [](E& c, int n) { c.Paste(kClipboardLists[n]); },
        StepLabel::named([](const E& c, int n) { return c.pasteStepLabel(kClipboardLists[n]); }) },
    // Favourites: "Add to Fav List" of the channel list's menu, the favourites list's menu.
    { OperationIds::favLists(addToFavCommand), [](E& c, int n) { c.AddToFavList(n); },
        StepLabel(msg::kStepAddFavourite, L::Channels) },
    { OperationIds::favLists(showFavCommand), [](E& c, int n) { c.ShowFavList(n); }, StepLabel::none() },
    { { cmd::FavMenuDelete }, [](E& c, int) { c.DeleteFavSelection(); }, StepLabel(msg::kStepRemoveFavourite, L::Favourites) },
    // Bulk channel commands.
    { { cmd::ChSort }, [](E& c, int) { c.SortCommand(); }, StepLabel(msg::kStepSortChannels) },
    { { cmd::ChMoveToTop }, [](E& c, int) { c.MoveChannelsToEnd(true); }, StepLabel(msg::kStepMoveChannel, L::Channels) },
    { { cmd::ChMoveToBottom }, [](E& c, int) { c.MoveChannelsToEnd(false); }, StepLabel(msg::kStepMoveChannel, L::Channels) },
    // Moving rows by keys: the id's place picks the move (up, down, top, bottom).
    { { cmd::ChMoveUp, cmd::ChMoveDown }, [](E& c, int n) { c.MoveRows(L::Channels, kMoveKeys[n]); },
        StepLabel(msg::kStepMoveChannel, L::Channels) },
    { { cmd::FavMoveUp, cmd::FavMoveDown, cmd::FavMoveToTop, cmd::FavMoveToBottom },
        [](E& c, int n) { c.MoveRows(L::Favourites, kMoveKeys[n]); }, StepLabel(msg::kStepMoveFavourite, L::Favourites) },
    { { cmd::SatMoveUp, cmd::SatMoveDown, cmd::SatMoveToTop, cmd::SatMoveToBottom },
        [](E& c, int n) { c.MoveRows(L::Satellites, kMoveKeys[n]); }, StepLabel(msg::kStepMoveSatellite, L::Satellites) },
    { { cmd::ChLock }, [](E& c, int) { c.SetChannelsLocked(true); }, StepLabel(msg::kStepLockChannels, L::Channels) },
    { { cmd::ChUnlock }, [](E& c, int) { c.SetChannelsLocked(false); }, StepLabel(msg::kStepUnlockChannels, L::Channels) },
    { { cmd::ChDeleteHidden }, [](E& c, int) { c.DeleteHiddenChannels(); }, StepLabel(msg::kStepDeleteHiddenChannels) },
};

} // namespace

std::span<const Operation> operations()
{
    return kOperations;
}

std::optional<OperationMatch> operationFor(int id)
{
    for (const Operation& op : kOperations) {
        const auto ids = op.ids.ids();
        for (std::size_t n = 0; n < ids.size(); ++n)
            if (ids[n] == id)
                return OperationMatch { &op, static_cast<int>(n) };
    }
    return std::nullopt;
}

} // namespace quillon
