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

} // namespace quillon::transfer_text
