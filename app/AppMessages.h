// The shell's own texts: titles, prompts, the string table of the frame's commands and the
// recent-file settings names. Every text the shell shows comes from here.
#pragma once

namespace quillon::msg {

// The window title of the document template; it ends in a blank, so the caption reads
// "Quillon Tools V2.1  - Untitled" with two blanks before the dash.
inline constexpr const char* kWindowTitle = "Quillon Tools V2.1 ";
inline constexpr const char* kUntitled = "Untitled";
inline constexpr const char* kFileFilter = "STB Files (*.cdb)";
inline constexpr const char* kAllFilesFilter = "All Files (*)";
inline constexpr const char* kDefaultSuffix = "cdb";
inline constexpr const char* kOpenCaption = "Open";
inline constexpr const char* kSaveAsCaption = "Save As";
inline constexpr const char* kExportPdfCaption = "Export PDF";
inline constexpr const char* kPdfFilter = "PDF Files (*.pdf)";
inline constexpr const char* kPrintFailed = "The channel lists could not be printed: the printer did not start.";
inline constexpr const char* kPdfWriteFailed = "Failed to write the PDF file %1: %2";

// Export and channel order import.
inline constexpr const char* kExportCaption = "Export";
inline constexpr const char* kImportOrderCaption = "Import Channel Order";
inline constexpr const char* kOrderFilter = "Channel Orders (*.csv *.cdb)";
inline constexpr const char* kExportFailed = "Failed to export the database.";
inline constexpr const char* kImportOrderFailed = "Cannot take a channel order from '%1': %2.";
inline constexpr const char* kCompareCaption = "Compare With";
inline constexpr const char* kCompareFailed = "Cannot compare with '%1': %2.";
inline constexpr const char* kCompareDownloadPrompt
    = "Compare the received database with the one that was open before the download?";
inline constexpr const char* kBeforeDownload = "the database before the download";
inline constexpr const char* kImportTranspondersCaption = "Import Transponders";
inline constexpr const char* kTransponderListFilter = "Transponder Lists (*.xml *.ini)";
inline constexpr const char* kImportTranspondersFailed = "Cannot read a transponder list from '%1': %2.";
inline constexpr const char* kImportFavouritesPrompt
    = "Also take over the favourite lists of '%1'? Only the channels that match are changed.";
// The names of the channels that did not match, listed in the report at most.
inline constexpr int kReportNames = 20;

inline constexpr const char* kSaveChangesPrompt = "Save changes to %1?";
inline constexpr const char* kReloadPrompt = "Discard the changes and reload %1?";
inline constexpr const char* kOpenFailed = "Failed to open document.";
inline constexpr const char* kSaveFailed = "Failed to save document.";
inline constexpr const char* kBackupFailed = "The file it replaces could not be kept as a backup: ";
inline constexpr const char* kNotAFile = ": not a regular file";
inline constexpr const char* kNotADatabase = "'%1' is not a channel database.";
inline constexpr const char* kShortDatabase
    = "'%1' is shorter than a channel database: the last %2 bytes are missing and read as erased.";
// %1: "TV" or "radio"; %2: how many channels the check can list again.
inline constexpr const char* kDamagedCount
    = "The %1 channel list's count is damaged; Channel > Check Database can recover %2 channels.";

// Status bar: idle text of the message pane and the three indicator panes.
inline constexpr const char* kReady = "Ready";
inline constexpr const char* kIndicatorCaps = "CAP";
inline constexpr const char* kIndicatorNum = "NUM";
inline constexpr const char* kIndicatorScroll = "SCRL";

// View > Character Set: the code page of satellite names. %1: the character set that
// Automatic stands for.
inline constexpr const char* kCharacterSetMenu = "&Character Set";
inline constexpr const char* kCharacterSetAutomatic = "&Automatic (from the language)";
inline constexpr const char* kCharacterSetAutomaticTip
    = "Read and write satellite names in the character set of your language: %1";
inline constexpr const char* kCharacterSetTip = "Read and write satellite names in this character set";
// Settings: the chosen code page, empty for Automatic.
inline constexpr const char* kCharacterSetKey = "View/CharacterSet";

// Settings: the recent-file list.
inline constexpr const char* kRecentFileSection = "Recent File List";
inline constexpr const char* kRecentFileEntry = "File%1";
inline constexpr const char* kRecentFilePlaceholder = "Recent File";

// About box.
inline constexpr const char* kAboutCaption = "About Tunerdesk";
inline constexpr const char* kAboutLine1 = "HD Tunerdesk Editor";
inline constexpr const char* kAboutLine2 = "Quillon Tools Version 2.1";
inline constexpr const char* kOk = "OK";

// Command strings: the status-bar prompt, a line break, then the tooltip. Null when the
// command has none.
const char* commandString(int id);

} // namespace quillon::msg
