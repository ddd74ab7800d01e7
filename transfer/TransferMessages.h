// The texts the serial transfer shows: region status lines and the connection dialog's
// labels. Kept together so every front end (dialog, quillon-tool) shows the same words.
#pragma once

#include "UiText.h"

namespace quillon::transfer_text {

// Status line when a region opens, by region (satellites, transponders, channel lists,
// TV channels, radio channels, favourites).
inline constexpr const char* kUploadStatus[6] = {
    QUILLON_TR8("Transfer", "SEND SATELLITE DATA..."),
    QUILLON_TR8("Transfer", "SEND TPINFO DATA..."),
    QUILLON_TR8("Transfer", "SEND CHANNEL LIST DATA..."),
    QUILLON_TR8("Transfer", "SEND TV CHANNEL DATA..."),
    QUILLON_TR8("Transfer", "SEND RADIO CHANNEL DATA..."),
    QUILLON_TR8("Transfer", "SEND FAVOITE LIST..."),
};
inline constexpr const char* kDownloadStatus[6] = {
    QUILLON_TR8("Transfer", "SATELLITE DATA..."),
    QUILLON_TR8("Transfer", "TRANSPONDER DATA..."),
    QUILLON_TR8("Transfer", "CHANNEL LIST DATA..."),
    QUILLON_TR8("Transfer", "TV CHANNEL..."),
    QUILLON_TR8("Transfer", "RADIO CHANNEL..."),
    QUILLON_TR8("Transfer", "FAVLITE LIST..."),
};

// The regions by name, for the result of a verified transfer.
inline constexpr const char* kRegionNames[6] = {
    QUILLON_TR8("Transfer", "satellites"),
    QUILLON_TR8("Transfer", "transponders"),
    QUILLON_TR8("Transfer", "channel order lists"),
    QUILLON_TR8("Transfer", "TV channels"),
    QUILLON_TR8("Transfer", "radio channels"),
    QUILLON_TR8("Transfer", "favourites"),
};

// The serial connection dialog (template 150).
inline constexpr const char* kDialogCaption = QUILLON_TR8("Transfer", "Serial Connection");
inline constexpr const char* kCancel = QUILLON_TR8("Transfer", "Cancel");
inline constexpr const char* kUploadButton = QUILLON_TR8("Transfer", "PC -> SetTopBox");
inline constexpr const char* kDownloadButton = QUILLON_TR8("Transfer", "SetTopBox -> PC");
inline constexpr const char* kConnect = QUILLON_TR8("Transfer", "Connect");
inline constexpr const char* kDisconnect = QUILLON_TR8("Transfer", "DisConnect");
inline constexpr const char* kDataTransferGroup = QUILLON_TR8("Transfer", "Data Transfer");
inline constexpr const char* kSerialPortGroup = QUILLON_TR8("Transfer", "Serial Port");
inline constexpr const char* kStatusGroup = QUILLON_TR8("Transfer", "Status");

// The connection dialog's verified transfers; %1 is a region's name.
inline constexpr const char* kVerifyBox = QUILLON_TR8("Transfer", "Verify");
inline constexpr const char* kReadingBack = QUILLON_TR8("Transfer", "Reading the receiver's database back to verify...");
inline constexpr const char* kReadingAgain = QUILLON_TR8("Transfer", "Reading the database a second time to verify...");
inline constexpr const char* kUploadVerified = QUILLON_TR8("Transfer", "Verified: the receiver holds what was sent.");
inline constexpr const char* kUploadDiffers
    = QUILLON_TR8("Transfer", "Verify failed: the receiver's %1 differ from what was sent.");
inline constexpr const char* kDownloadVerified = QUILLON_TR8("Transfer", "Verified: both reads agree.");
inline constexpr const char* kDownloadDiffers
    = QUILLON_TR8("Transfer", "Verify failed: the two reads differ in the %1; nothing was taken over.");
inline constexpr const char* kVerifyCut = QUILLON_TR8("Transfer", "Not verified: the line went away.");

// How a transfer ended, in the dialog and in the status bar once it closes. %1 and %2 of a
// download are its TV and radio channel counts.
inline constexpr const char* kDownloadCompleteVerified = QUILLON_TR8("Transfer", "Download complete: %1 TV, %2 radio (verified)");
inline constexpr const char* kDownloadComplete = QUILLON_TR8("Transfer", "Download complete: %1 TV, %2 radio (not verified)");
inline constexpr const char* kUploadCompleteVerified = QUILLON_TR8("Transfer", "Upload complete (verified)");
inline constexpr const char* kUploadComplete = QUILLON_TR8("Transfer", "Upload complete (not verified)");
// A transfer that ended early: %1 is where (a region, below), %2 and %3 the block and the
// region's block count.
inline constexpr const char* kSilentDownload = QUILLON_TR8(
    "Transfer", "The receiver stopped answering during the %1 (block %2 of %3); the open database was not changed.");
inline constexpr const char* kLostDownload = QUILLON_TR8(
    "Transfer", "The line to the receiver went away during the %1 (block %2 of %3); the open database was not changed.");
inline constexpr const char* kStoppedDownload
    = QUILLON_TR8("Transfer", "The download was stopped during the %1 (block %2 of %3); the open database was not changed.");
inline constexpr const char* kSilentUpload = QUILLON_TR8(
    "Transfer", "The receiver stopped answering during the %1 (block %2 of %3); its database may be incomplete: upload again.");
inline constexpr const char* kLostUpload = QUILLON_TR8("Transfer",
    "The line to the receiver went away during the %1 (block %2 of %3); its database may be incomplete: upload again.");
inline constexpr const char* kStoppedUpload = QUILLON_TR8(
    "Transfer", "The upload was stopped during the %1 (block %2 of %3); the receiver's database may be incomplete.");
// The same before the receiver answered at all.
inline constexpr const char* kNeverAnswered
    = QUILLON_TR8("Transfer", "The receiver did not answer; nothing was transferred and the open database was not changed.");
inline constexpr const char* kLostBeforeAnswer
    = QUILLON_TR8("Transfer", "The line to the receiver went away before it answered; the open database was not changed.");
inline constexpr const char* kStoppedBeforeAnswer
    = QUILLON_TR8("Transfer", "The transfer was stopped before the receiver answered; the open database was not changed.");
// Where a transfer was, by region, for the texts above ("during the channel records").
inline constexpr const char* kRegionsDuring[6] = {
    QUILLON_TR8("Transfer", "satellites"),
    QUILLON_TR8("Transfer", "transponders"),
    QUILLON_TR8("Transfer", "channel order lists"),
    QUILLON_TR8("Transfer", "channel records"),
    QUILLON_TR8("Transfer", "radio channel records"),
    QUILLON_TR8("Transfer", "favourite lists"),
};
// The same during a verified transfer's check read; %1 to %3 as above.
inline constexpr const char* kDuringCheck = QUILLON_TR8("Transfer", "%1 of the check's read");

// While the receiver is silent, and the question after a long silence.
inline constexpr const char* kWaiting = QUILLON_TR8("Transfer", "Waiting for the receiver... %1 s");
inline constexpr const char* kSilenceQuestion
    = QUILLON_TR8("Transfer", "The receiver has not answered for %1 seconds. Keep waiting, or stop the transfer?");
inline constexpr const char* kKeepWaiting = QUILLON_TR8("Transfer", "Keep Waiting");
inline constexpr const char* kStop = QUILLON_TR8("Transfer", "Stop");
// Beside the progress bar: the time the whole transfer still needs (%1 as m:ss).
inline constexpr const char* kTimeLeft = QUILLON_TR8("Transfer", "%1 left");

// A port that does not open: %1 the port, %2 the group that owns the device.
inline constexpr const char* kPortDenied = QUILLON_TR8("Transfer",
    "%1 cannot be opened: permission denied. Members of the group '%2' may use it (sudo adduser $USER %2, then log in again).");
inline constexpr const char* kPortDeniedNoGroup = QUILLON_TR8("Transfer", "%1 cannot be opened: permission denied.");
inline constexpr const char* kPortFailed = QUILLON_TR8("Transfer", "%1 cannot be opened: missing, busy, or not a serial device.");

} // namespace quillon::transfer_text
