// The shell's own texts: titles, prompts, the string table of the frame's commands and the
// recent-file settings names. Every text the shell shows comes from here.
#pragma once

#include "UiText.h"

namespace quillon::msg {

// The window title of the document template; it ends in a blank, so the caption reads
// "Quillon Tools V2.1  - Untitled" with two blanks before the dash.
inline constexpr const char* kWindowTitle = "Quillon Tools V2.1 ";
inline constexpr const char* kUntitled = QUILLON_TR8("AppMessages", "Untitled");
inline constexpr const char* kFileFilter = QUILLON_TR8("AppMessages", "STB Files (*.cdb)");
inline constexpr const char* kAllFilesFilter = QUILLON_TR8("AppMessages", "All Files (*)");
inline constexpr const char* kDefaultSuffix = "cdb";
inline constexpr const char* kOpenCaption = QUILLON_TR8("AppMessages", "Open");
inline constexpr const char* kSaveAsCaption = QUILLON_TR8("AppMessages", "Save As");
inline constexpr const char* kExportPdfCaption = QUILLON_TR8("AppMessages", "Export PDF");
inline constexpr const char* kPdfFilter = QUILLON_TR8("AppMessages", "PDF Files (*.pdf)");
inline constexpr const char* kPrintFailed
    = QUILLON_TR8("AppMessages", "The channel lists could not be printed: the printer did not start.");
inline constexpr const char* kPdfWriteFailed = QUILLON_TR8("AppMessages", "Failed to write the PDF file %1: %2");

// Export and channel order import.
inline constexpr const char* kExportCaption = QUILLON_TR8("AppMessages", "Export");
inline constexpr const char* kImportOrderCaption = QUILLON_TR8("AppMessages", "Import Channel Order");
inline constexpr const char* kOrderFilter = QUILLON_TR8("AppMessages", "Channel Orders (*.csv *.cdb)");
inline constexpr const char* kExportFailed = QUILLON_TR8("AppMessages", "Failed to export the database.");
inline constexpr const char* kImportOrderFailed = QUILLON_TR8("AppMessages", "Cannot take a channel order from '%1': %2.");
inline constexpr const char* kCompareCaption = QUILLON_TR8("AppMessages", "Compare With");
inline constexpr const char* kCompareFailed = QUILLON_TR8("AppMessages", "Cannot compare with '%1': %2.");
inline constexpr const char* kTakeCaption = QUILLON_TR8("AppMessages", "Take From Another Database");
inline constexpr const char* kTakeFailed = QUILLON_TR8("AppMessages", "Cannot take channels from '%1': %2.");
inline constexpr const char* kCompareDownloadPrompt
    = QUILLON_TR8("AppMessages", "Compare the received database with the one that was open before the download?");
inline constexpr const char* kBeforeDownload = QUILLON_TR8("AppMessages", "the database before the download");
inline constexpr const char* kImportTranspondersCaption = QUILLON_TR8("AppMessages", "Import Transponders");
inline constexpr const char* kTransponderListFilter = QUILLON_TR8("AppMessages", "Transponder Lists (*.xml *.ini)");
inline constexpr const char* kImportTranspondersFailed
    = QUILLON_TR8("AppMessages", "Cannot read a transponder list from '%1': %2.");
// The names of the channels that did not match, listed in the report at most.
inline constexpr int kReportNames = 20;

// The status bar after a command that changed or wrote the document: %1 a file name.
inline constexpr const char* kSavedStatus = QUILLON_TR8("AppMessages", "Saved %1");
inline constexpr const char* kRevertedStatus = QUILLON_TR8("AppMessages", "Reverted to %1");
inline constexpr const char* kOrderImportedStatus = QUILLON_TR8("AppMessages", "Imported the channel order of %1");

inline constexpr const char* kSaveChangesPrompt = QUILLON_TR8("AppMessages", "Save changes to %1?");
inline constexpr const char* kReloadPrompt = QUILLON_TR8("AppMessages", "Discard the changes and reload %1?");
inline constexpr const char* kOpenFailed = QUILLON_TR8("AppMessages", "Failed to open document.");
inline constexpr const char* kSaveFailed = QUILLON_TR8("AppMessages", "Failed to save document.");
inline constexpr const char* kBackupFailed = QUILLON_TR8("AppMessages", "The file it replaces could not be kept as a backup: %1");
inline constexpr const char* kNotAFile = QUILLON_TR8("AppMessages", "%1: not a regular file");
inline constexpr const char* kNotADatabase = QUILLON_TR8("AppMessages", "'%1' is not a channel database.");
inline constexpr const char* kShortDatabase
    = QUILLON_TR8("AppMessages", "'%1' is shorter than a channel database: the last %2 bytes are missing and read as erased.");
// Before an upload of a document opened from a short file: %1 the file, %2 the bytes it
// lacked, %3 the parts of the receiver's database that would be erased.
inline constexpr const char* kUploadShortFile = QUILLON_TR8("AppMessages",
    "'%1' was shorter than a channel database: its last %2 bytes were read as erased. Uploading it replaces the receiver's "
    "%3 with erased data. Upload it anyway?");
// %1: "TV" or "radio"; %2: how many channels the check can list again.
inline constexpr const char* kDamagedCount
    = QUILLON_TR8("AppMessages", "The %1 channel list's count is damaged; Channel > Check Database can recover %2 channels.");
// The button of that warning that opens the check.
inline constexpr const char* kCheckDatabaseButton = QUILLON_TR8("AppMessages", "Check Database...");

// Status bar: idle text of the message pane and the three indicator panes.
inline constexpr const char* kReady = QUILLON_TR8("AppMessages", "Ready");
inline constexpr const char* kIndicatorCaps = QUILLON_TR8("AppMessages", "CAP");
inline constexpr const char* kIndicatorNum = QUILLON_TR8("AppMessages", "NUM");
inline constexpr const char* kIndicatorScroll = QUILLON_TR8("AppMessages", "SCRL");

// View > Character Set: the code page of satellite names. %1: the character set that
// Automatic stands for.
inline constexpr const char* kCharacterSetMenu = QUILLON_TR8("AppMessages", "&Character Set");
inline constexpr const char* kCharacterSetAutomatic = QUILLON_TR8("AppMessages", "&Automatic (from the language)");
inline constexpr const char* kCharacterSetAutomaticTip
    = QUILLON_TR8("AppMessages", "Read and write satellite names in the character set of your language: %1");
inline constexpr const char* kCharacterSetTip
    = QUILLON_TR8("AppMessages", "Read and write satellite names in this character set");
// Settings: the chosen code page, empty for Automatic.
inline constexpr const char* kCharacterSetKey = "View/CharacterSet";

// Settings: the recent-file list.
inline constexpr const char* kRecentFileSection = "Recent File List";
inline constexpr const char* kRecentFileEntry = "File%1";
inline constexpr const char* kRecentFilePlaceholder = QUILLON_TR8("AppMessages", "Recent File");

// About box.
inline constexpr const char* kAboutCaption = QUILLON_TR8("AppMessages", "About Tunerdesk");
inline constexpr const char* kAboutLine1 = QUILLON_TR8("AppMessages", "HD Tunerdesk Editor");
inline constexpr const char* kAboutLine2 = QUILLON_TR8("AppMessages", "Quillon Tools Version 2.1");
inline constexpr const char* kOk = QUILLON_TR8("AppMessages", "OK");

// Command strings: the status-bar prompt, a line break, then the tooltip. Null when the
// command has none.
const char* commandString(int id);

} // namespace quillon::msg
