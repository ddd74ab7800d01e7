// The editor's own message texts and captions, exactly as the user sees them (spelling
// included). Every command takes its texts from here.
#pragma once

#include "AppTitle.h"
#include "UiText.h"

#include <string>
#include <string_view>

namespace quillon::msg {

// A constexpr view can only point at text that lives as long as the program, so these constants
// can be passed on and kept without a copy. Being inline, each is one object shared by the sources
// that include this header.
inline constexpr std::u16string_view kCaptionError = QUILLON_TR("Messages", "ERROR");
inline constexpr std::u16string_view kCaptionWarning = QUILLON_TR("Messages", "WARNNING");

// Satellites.
inline constexpr std::u16string_view kSatMemoryFull = QUILLON_TR("Messages", "Satellite Momery full.");
inline constexpr std::u16string_view kSatNameInvalid = QUILLON_TR("Messages", "Satellite Name Invalid!");
// Differs from kSelectSatelliteForTp only by the exclamation mark, so folding the two into one
// would change what the user reads.
inline constexpr std::u16string_view kSelectSatellite = QUILLON_TR("Messages", "Select Satellite!");
// name fills %1 and count fills %2. The "(s)" in the text serves every count, so there is no
// separate singular form as deleteChannelsOn has.
UiText satelliteHasChannels(std::u16string_view name, int count);

// Transponders.
inline constexpr std::u16string_view kSelectSatelliteForTp = QUILLON_TR("Messages", "Select Satellite");
inline constexpr std::u16string_view kSatelliteError = QUILLON_TR("Messages", "Satellite Error.");
inline constexpr std::u16string_view kSelectTp = QUILLON_TR("Messages", "Select TP");
inline constexpr std::u16string_view kMemoryFull = QUILLON_TR("Messages", "Memory Full");
// This text and the next two differ only in the field they name, so a check has to pick the one
// for the field that failed.
inline constexpr std::u16string_view kCheckFrequency = QUILLON_TR("Messages", "Invalid Data! Check Frequency");
inline constexpr std::u16string_view kCheckSymbolRate = QUILLON_TR("Messages", "Invalid Data! Check SymbolRate");
inline constexpr std::u16string_view kCheckFec = QUILLON_TR("Messages", "Invalid Data! Check FEC");
UiText transponderHasChannels(int count);

// Channels.
inline constexpr std::u16string_view kSelectTpAndSatellite = QUILLON_TR("Messages", "Select Tp & Satellite First!");
inline constexpr std::u16string_view kChannelOverflow = QUILLON_TR("Messages", "Sorry!, Channel Overflow");
inline constexpr std::u16string_view kCheckVideoPid = QUILLON_TR("Messages", "Check Video PID!!");
inline constexpr std::u16string_view kCheckAudioPid = QUILLON_TR("Messages", "Check Audio PID!!");
inline constexpr std::u16string_view kCheckPcrPid = QUILLON_TR("Messages", "Check PCR PID!!");
inline constexpr std::u16string_view kServiceNameInvalid = QUILLON_TR("Messages", "ServiceName Invalid");
inline constexpr std::u16string_view kSelectChannel = QUILLON_TR("Messages", "Select Channel!");
inline constexpr std::u16string_view kNoChannel = QUILLON_TR("Messages", "No Channel!");
inline constexpr std::u16string_view kNoTransponderToMoveTo
    = QUILLON_TR("Messages", "No satellite lists a transponder to move the channels to.");

// Favourites (n is 0..15, shown as "FAV n+1").
UiText favListFull(int n, int added, int notFitting);
// Pass the 0-based list index, not the number shown, because the function adds the 1 itself:
// favAlreadyIn(3, 2) reads "2 channel(s) already in FAV 4 were skipped." Passing 4 would name FAV
// 5.
UiText favAlreadyIn(int n, int count);

// Drag and drop: the last line of the drag picture when it shows only the first rows.
UiText dragMoreRows(int count);

// Navigation.
inline constexpr std::u16string_view kNotFound = QUILLON_TR("Messages", "Not Found");
// Status-bar notes of a search that went on past the end of the list.
inline constexpr std::u16string_view kFindWrappedToTop = QUILLON_TR("Messages", "Search continued from the top of the list.");
// Belongs to a backward search that stepped above row 0 and went on at the last row. With 10 rows
// and row 2 selected, findChannel tries 1, 0, then 9; a match at 9 shows this note, a match at 0
// does not. Without a selection the search starts at the bottom, which does not count as wrapping.
// If no row matches, kNotFound is shown instead.
inline constexpr std::u16string_view kFindWrappedToBottom
    = QUILLON_TR("Messages", "Search continued from the bottom of the list.");
// Go to or move to past the last channel.
UiText onlyChannels(int count);

// Bulk channel commands.
// what: a satellite name, or a transponder's tuning text.
UiText deleteChannelsOn(std::u16string_view what, int count);
// what goes into the text unchanged as a value, like the one of deleteChannelsOn, so the same
// satellite name or tuning text suits both.
UiText noChannelsOn(std::u16string_view what);

// The channel filter.
inline constexpr std::u16string_view kNoHiddenChannels = QUILLON_TR("Messages", "The filter hides no channel.");
inline constexpr std::u16string_view kNewChannelHidden
    = QUILLON_TR("Messages", "The new channel is not shown: the filter hides it.");
// listName: the channel list's marked name ("TV Channel List").
UiText deleteHiddenChannels(std::u16string_view listName, int count);

// Cut and paste.
inline constexpr std::u16string_view kPasteMovesCut
    = QUILLON_TR("Messages", "Channels are moved with Cut (Ctrl+X), then Paste (Ctrl+V) on the row they go before.");

// The status-bar note of a delete: "Deleted 3 channels. Ctrl+Z takes it back." The forms are
// the note for one row and for several.
inline constexpr std::u16string_view kDeletedChannels[] = { QUILLON_TR("Messages", "Deleted %1 channel. Ctrl+Z takes it back."),
    QUILLON_TR("Messages", "Deleted %1 channels. Ctrl+Z takes it back.") };
// Singular first, then plural: deletedRows picks by position. The undo key is spelled out in each
// form, so a different shortcut would mean changing all of these texts.
inline constexpr std::u16string_view kDeletedFavourites[]
    = { QUILLON_TR("Messages", "Deleted %1 favourite. Ctrl+Z takes it back."),
          QUILLON_TR("Messages", "Deleted %1 favourites. Ctrl+Z takes it back.") };
// The four kDeleted arrays must keep the same type, two views each. That lets reportDeleted choose
// among them by reference in one conditional expression and hand the result to deletedRows.
inline constexpr std::u16string_view kDeletedSatellites[]
    = { QUILLON_TR("Messages", "Deleted %1 satellite. Ctrl+Z takes it back."),
          QUILLON_TR("Messages", "Deleted %1 satellites. Ctrl+Z takes it back.") };
// reportDeleted falls back to this pair for any list that is not channels, favourites or
// satellites, so a new ListId would be reported as transponders until it gets a branch there.
inline constexpr std::u16string_view kDeletedTransponders[]
    = { QUILLON_TR("Messages", "Deleted %1 transponder. Ctrl+Z takes it back."),
          QUILLON_TR("Messages", "Deleted %1 transponders. Ctrl+Z takes it back.") };
// forms is a reference to an array of exactly two, so a single text or an array of another length
// does not compile. For count = 3 the second form is used, with 3 in place of %1. reportDeleted
// returns early for a count of 0 or less, so no note is made for an empty delete.
UiText deletedRows(const std::u16string_view (&forms)[2], int count);

// Undo and redo: what a step is called in "Undo ..." and "Redo ...". A pair is the label
// for one row and for several.
inline constexpr std::u16string_view kStepAddSatellite = QUILLON_TR("Steps", "Add Satellite");
// A single text rather than a pair: the operations table hands it to StepLabel without a list,
// while pairs go there together with the list they concern.
inline constexpr std::u16string_view kStepEditSatellite = QUILLON_TR("Steps", "Edit Satellite");
inline constexpr std::u16string_view kStepDeleteSatellite[]
    = { QUILLON_TR("Steps", "Delete Satellite"), QUILLON_TR("Steps", "Delete Satellites") };
inline constexpr std::u16string_view kStepAddTransponder = QUILLON_TR("Steps", "Add Transponder");
inline constexpr std::u16string_view kStepEditTransponder = QUILLON_TR("Steps", "Edit Transponder");
inline constexpr std::u16string_view kStepDeleteTransponder[]
    = { QUILLON_TR("Steps", "Delete Transponder"), QUILLON_TR("Steps", "Delete Transponders") };
inline constexpr std::u16string_view kStepAddChannel = QUILLON_TR("Steps", "Add Channel");
inline constexpr std::u16string_view kStepEditChannel = QUILLON_TR("Steps", "Edit Channel");
inline constexpr std::u16string_view kStepDeleteChannel[]
    = { QUILLON_TR("Steps", "Delete Channel"), QUILLON_TR("Steps", "Delete Channels") };
// Shared by four entries of the operations table: move to a number, to the top, to the bottom, and
// the one-row steps up and down. Rewording it changes the undo text of all of them.
inline constexpr std::u16string_view kStepMoveChannel[]
    = { QUILLON_TR("Steps", "Move Channel"), QUILLON_TR("Steps", "Move Channels") };
inline constexpr std::u16string_view kStepMoveToTransponder[]
    = { QUILLON_TR("Steps", "Move Channel to Transponder"), QUILLON_TR("Steps", "Move Channels to Transponder") };
inline constexpr std::u16string_view kStepAddFavourite[]
    = { QUILLON_TR("Steps", "Add Favourite"), QUILLON_TR("Steps", "Add Favourites") };
// The label of FavMenuDelete. The step says "Remove" where the status note in kDeletedFavourites
// says "Deleted", so a change of wording has to be made in both places.
inline constexpr std::u16string_view kStepRemoveFavourite[]
    = { QUILLON_TR("Steps", "Remove Favourite"), QUILLON_TR("Steps", "Remove Favourites") };
inline constexpr std::u16string_view kStepMoveFavourite[]
    = { QUILLON_TR("Steps", "Move Favourite"), QUILLON_TR("Steps", "Move Favourites") };
inline constexpr std::u16string_view kStepMoveSatellite[]
    = { QUILLON_TR("Steps", "Move Satellite"), QUILLON_TR("Steps", "Move Satellites") };
inline constexpr std::u16string_view kStepDownload = QUILLON_TR("Steps", "Download");
inline constexpr std::u16string_view kStepRevertToBackup = QUILLON_TR("Steps", "Revert to Backup");
inline constexpr std::u16string_view kStepFixDatabase = QUILLON_TR("Steps", "Fix Database");
// One label however many transponders go, since the command is given no list in the operations
// table.
inline constexpr std::u16string_view kStepRemoveUnusedTransponders = QUILLON_TR("Steps", "Remove Unused Transponders");
inline constexpr std::u16string_view kStepMergeTransponders = QUILLON_TR("Steps", "Merge Near-Duplicate Transponders");
inline constexpr std::u16string_view kStepRemoveDuplicates = QUILLON_TR("Steps", "Remove Duplicates");
inline constexpr std::u16string_view kStepSortChannels = QUILLON_TR("Steps", "Sort Channels");
inline constexpr std::u16string_view kStepImportOrder = QUILLON_TR("Steps", "Import Channel Order");
inline constexpr std::u16string_view kStepRestoreLists = QUILLON_TR("Steps", "Restore My Lists");
inline constexpr std::u16string_view kStepImportTransponders = QUILLON_TR("Steps", "Import Transponders");
inline constexpr std::u16string_view kStepTakeChannels = QUILLON_TR("Steps", "Take Channels");
// Goes with kStepUnlockChannels: both commands call SetChannelsLocked, with true here and false
// there, and only the label tells the two steps apart in the undo text.
inline constexpr std::u16string_view kStepLockChannels[]
    = { QUILLON_TR("Steps", "Lock Channel"), QUILLON_TR("Steps", "Lock Channels") };
inline constexpr std::u16string_view kStepUnlockChannels[]
    = { QUILLON_TR("Steps", "Unlock Channel"), QUILLON_TR("Steps", "Unlock Channels") };
// Used for deleting the channels on a satellite and on a transponder. It reads like the plural of
// kStepDeleteChannel but stays a single text, because the rows selected in those lists are
// satellites or transponders and their number says nothing about how many channels go.
inline constexpr std::u16string_view kStepDeleteChannelsOn = QUILLON_TR("Steps", "Delete Channels");
inline constexpr std::u16string_view kStepDeleteHiddenChannels = QUILLON_TR("Steps", "Delete Channels Not Shown");
inline constexpr std::u16string_view kStepChange = QUILLON_TR("Steps", "Change");

} // namespace quillon::msg
