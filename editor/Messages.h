// The editor's own message texts and captions, exactly as the user sees them (spelling
// included). Every command takes its texts from here.
#pragma once

#include "AppTitle.h"

#include <string>
#include <string_view>

namespace quillon::msg {

inline constexpr std::u16string_view kCaptionError = u"ERROR";
inline constexpr std::u16string_view kCaptionWarning = u"WARNNING";

// Satellites.
inline constexpr std::u16string_view kSatMemoryFull = u"Satellite Momery full.";
inline constexpr std::u16string_view kSatNameInvalid = u"Satellite Name Invalid!";
inline constexpr std::u16string_view kSelectSatellite = u"Select Satellite!";
// "This Satellite don't delete. %s have %d channel(s)"
std::u16string satelliteHasChannels(std::u16string_view name, int count);

// Transponders.
inline constexpr std::u16string_view kSelectSatelliteForTp = u"Select Satellite";
inline constexpr std::u16string_view kSatelliteError = u"Satellite Error.";
inline constexpr std::u16string_view kSelectTp = u"Select TP";
inline constexpr std::u16string_view kMemoryFull = u"Memory Full";
inline constexpr std::u16string_view kCheckFrequency = u"Invalid Data! Check Frequency";
inline constexpr std::u16string_view kCheckSymbolRate = u"Invalid Data! Check SymbolRate";
inline constexpr std::u16string_view kCheckFec = u"Invalid Data! Check FEC";
// "This Transponder don't delete. It has %d channel(s)"
std::u16string transponderHasChannels(int count);

// Channels.
inline constexpr std::u16string_view kSelectTpAndSatellite = u"Select Tp & Satellite First!";
inline constexpr std::u16string_view kChannelOverflow = u"Sorry!, Channel Overflow";
inline constexpr std::u16string_view kCheckVideoPid = u"Check Video PID!!";
inline constexpr std::u16string_view kCheckAudioPid = u"Check Audio PID!!";
inline constexpr std::u16string_view kCheckPcrPid = u"Check PCR PID!!";
inline constexpr std::u16string_view kServiceNameInvalid = u"ServiceName Invalid";
inline constexpr std::u16string_view kSelectChannel = u"Select Channel!";
inline constexpr std::u16string_view kNoChannel = u"No Channel!";

// Favourites (n is 0..15, shown as "FAV n+1").
// "%1 channel(s) added to FAV %2; %3 did not fit: a favourite list holds at most 150 channels."
std::u16string favListFull(int n, int added, int notFitting);
// "%1 channel(s) already in FAV %2 were skipped."
std::u16string favAlreadyIn(int n, int count);

// Drag and drop: the last line of the drag picture when it shows only the first rows.
// "... and %1 more"
std::u16string dragMoreRows(int count);

// Navigation.
inline constexpr std::u16string_view kNotFound = u"Not Found";
// Status-bar notes of a search that went on past the end of the list.
inline constexpr std::u16string_view kFindWrappedToTop = u"Search continued from the top of the list.";
inline constexpr std::u16string_view kFindWrappedToBottom = u"Search continued from the bottom of the list.";
// "There are only %1 channels in this list.": go to or move to past the last channel.
std::u16string onlyChannels(int count);

// Bulk channel commands.
// "Delete the %d channel(s) on %s?" (a satellite name, or a transponder's tuning text)
std::u16string deleteChannelsOn(std::u16string_view what, int count);

// The channel filter.
inline constexpr std::u16string_view kNoHiddenChannels = u"The filter hides no channel.";
inline constexpr std::u16string_view kNewChannelHidden = u"The new channel is not shown: the filter hides it.";
// "Delete the 5540 channels of the TV list that the filter hides?"
std::u16string deleteHiddenChannels(std::u16string_view listName, int count);
// "There are no channels on %s."
std::u16string noChannelsOn(std::u16string_view what);

// Cut and paste.
inline constexpr std::u16string_view kPasteMovesCut
    = u"Channels are moved with Cut (Ctrl+X), then Paste (Ctrl+V) on the row they go before.";

// The status-bar note of a delete: "Deleted 3 channels. Ctrl+Z takes it back." The forms are
// what was deleted, one and several.
inline constexpr std::u16string_view kDeletedChannels[] = { u"channel", u"channels" };
inline constexpr std::u16string_view kDeletedFavourites[] = { u"favourite", u"favourites" };
inline constexpr std::u16string_view kDeletedSatellites[] = { u"satellite", u"satellites" };
inline constexpr std::u16string_view kDeletedTransponders[] = { u"transponder", u"transponders" };
std::u16string deletedRows(const std::u16string_view (&forms)[2], int count);

// Undo and redo: what a step is called in "Undo ..." and "Redo ...". A pair is the label
// for one row and for several.
inline constexpr std::u16string_view kStepAddSatellite = u"Add Satellite";
inline constexpr std::u16string_view kStepEditSatellite = u"Edit Satellite";
inline constexpr std::u16string_view kStepDeleteSatellite[] = { u"Delete Satellite", u"Delete Satellites" };
inline constexpr std::u16string_view kStepAddTransponder = u"Add Transponder";
inline constexpr std::u16string_view kStepEditTransponder = u"Edit Transponder";
inline constexpr std::u16string_view kStepDeleteTransponder[] = { u"Delete Transponder", u"Delete Transponders" };
inline constexpr std::u16string_view kStepAddChannel = u"Add Channel";
inline constexpr std::u16string_view kStepEditChannel = u"Edit Channel";
inline constexpr std::u16string_view kStepDeleteChannel[] = { u"Delete Channel", u"Delete Channels" };
inline constexpr std::u16string_view kStepMoveChannel[] = { u"Move Channel", u"Move Channels" };
inline constexpr std::u16string_view kStepAddFavourite[] = { u"Add Favourite", u"Add Favourites" };
inline constexpr std::u16string_view kStepRemoveFavourite[] = { u"Remove Favourite", u"Remove Favourites" };
inline constexpr std::u16string_view kStepMoveFavourite[] = { u"Move Favourite", u"Move Favourites" };
inline constexpr std::u16string_view kStepMoveSatellite[] = { u"Move Satellite", u"Move Satellites" };
inline constexpr std::u16string_view kStepDownload = u"Download";
inline constexpr std::u16string_view kStepRevertToBackup = u"Revert to Backup";
inline constexpr std::u16string_view kStepFixDatabase = u"Fix Database";
inline constexpr std::u16string_view kStepSortChannels = u"Sort Channels";
inline constexpr std::u16string_view kStepImportOrder = u"Import Channel Order";
inline constexpr std::u16string_view kStepImportTransponders = u"Import Transponders";
inline constexpr std::u16string_view kStepLockChannels[] = { u"Lock Channel", u"Lock Channels" };
inline constexpr std::u16string_view kStepUnlockChannels[] = { u"Unlock Channel", u"Unlock Channels" };
inline constexpr std::u16string_view kStepDeleteChannelsOn = u"Delete Channels";
inline constexpr std::u16string_view kStepDeleteHiddenChannels = u"Delete Channels Not Shown";
inline constexpr std::u16string_view kStepChange = u"Change";

} // namespace quillon::msg
