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

} // namespace quillon::transfer_text
