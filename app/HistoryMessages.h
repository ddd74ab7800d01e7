// The texts of the receiver's history in the shell: the window's caption, the questions
// around a transfer and the warning when a snapshot could not be kept.
#pragma once

#include "UiText.h"

namespace quillon::msg {

inline constexpr const char* kHistoryNotKept
    = QUILLON_TR8("HistoryMessages", "The transfer succeeded, but the receiver's history could not be kept: %1");
inline constexpr const char* kShrinkingUpload = QUILLON_TR8("HistoryMessages",
    "At its latest download the receiver held %1 TV and %2 radio channels; this upload sends %3 TV and %4 radio "
    "channels and replaces them. Upload anyway?");
inline constexpr const char* kRestoreFromUpload = QUILLON_TR8("HistoryMessages", "Restore your lists from the upload of %1?");
inline constexpr const char* kDeleteDownload
    = QUILLON_TR8("HistoryMessages", "Delete the download of %1 from the receiver's history?");
inline constexpr const char* kDeleteUpload
    = QUILLON_TR8("HistoryMessages", "Delete the upload of %1 from the receiver's history?");
// How the comparison window names a snapshot ("Compare With the download of ...").
inline constexpr const char* kTheDownloadOf = QUILLON_TR8("HistoryMessages", "the download of %1");
inline constexpr const char* kTheUploadOf = QUILLON_TR8("HistoryMessages", "the upload of %1");
inline constexpr const char* kSnapshotUnreadable = QUILLON_TR8("HistoryMessages", "Cannot read the snapshot '%1': %2");
inline constexpr const char* kSnapshotNotChanged
    = QUILLON_TR8("HistoryMessages", "The receiver's history could not be changed: %1");
inline constexpr const char* kSnapshotExportFailed = QUILLON_TR8("HistoryMessages", "Failed to write '%1': %2");

} // namespace quillon::msg
