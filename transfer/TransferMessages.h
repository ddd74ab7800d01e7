// The texts the serial transfer shows: region status lines and the connection dialog's
// labels. Kept together so every front end (dialog, quillon-tool) shows the same words.
#pragma once

namespace quillon::transfer_text {

// Status line when a region opens, by region (satellites, transponders, channel lists,
// TV channels, radio channels, favourites).
inline constexpr const char* kUploadStatus[6] = {
    "SEND SATELLITE DATA...",
    "SEND TPINFO DATA...",
    "SEND CHANNEL LIST DATA...",
    "SEND TV CHANNEL DATA...",
    "SEND RADIO CHANNEL DATA...",
    "SEND FAVOITE LIST...",
};
inline constexpr const char* kDownloadStatus[6] = {
    "SATELLITE DATA...",
    "TRANSPONDER DATA...",
    "CHANNEL LIST DATA...",
    "TV CHANNEL...",
    "RADIO CHANNEL...",
    "FAVLITE LIST...",
};

// The regions by name, for the result of a verified transfer.
inline constexpr const char* kRegionNames[6] = {
    "satellites",
    "transponders",
    "channel order lists",
    "TV channels",
    "radio channels",
    "favourites",
};

// The serial connection dialog (template 150).
inline constexpr const char* kDialogCaption = "Serial Connection";
inline constexpr const char* kCancel = "Cancel";
inline constexpr const char* kUploadButton = "PC -> SetTopBox";
inline constexpr const char* kDownloadButton = "SetTopBox -> PC";
inline constexpr const char* kConnect = "Connect";
inline constexpr const char* kDisconnect = "DisConnect";
inline constexpr const char* kDataTransferGroup = "Data Transfer";
inline constexpr const char* kSerialPortGroup = "Serial Port";
inline constexpr const char* kStatusGroup = "Status";

// The connection dialog's verified transfers; %1 is a region's name.
inline constexpr const char* kVerifyBox = "Verify";
inline constexpr const char* kReadingBack = "Reading the receiver's database back to verify...";
inline constexpr const char* kReadingAgain = "Reading the database a second time to verify...";
inline constexpr const char* kUploadVerified = "Verified: the receiver holds what was sent.";
inline constexpr const char* kUploadDiffers = "Verify failed: the receiver's %1 differ from what was sent.";
inline constexpr const char* kDownloadVerified = "Verified: both reads agree.";
inline constexpr const char* kDownloadDiffers = "Verify failed: the two reads differ in the %1; nothing was taken over.";
inline constexpr const char* kVerifyCut = "Not verified: the line went away.";

} // namespace quillon::transfer_text
