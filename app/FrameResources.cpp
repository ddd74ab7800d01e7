#include "FrameResources.h"

#include "AppMessages.h"
#include "CommandIds.h"

namespace quillon {

namespace {

constexpr FrameMenuItem kFileMenu[] = {
    { "&New\tCtrl+N", cmd::FileNew },
    { "&Open...\tCtrl+O", cmd::FileOpen },
    { "&Save\tCtrl+S", cmd::FileSave },
    { "Save &As...", cmd::FileSaveAs },
    { "&Revert to Backup...", cmd::FileRevertToBackup },
    { nullptr, 0 },
    { "&Export...", cmd::FileExport },
    { "&Import Channel Order...", cmd::FileImportOrder },
    { "&Compare With...", cmd::FileCompare },
    { nullptr, 0 },
    { "&Print...\tCtrl+P", cmd::FilePrint },
    { "Print Pre&view", cmd::FilePrintPreview },
    { "Export P&DF...", cmd::FileExportPdf },
    { nullptr, 0 },
    { "Serial &Transfer...\tCtrl+T", cmd::SerialTransfer },
    { nullptr, 0 },
    { msg::kRecentFilePlaceholder, cmd::FileMru1 },
    { nullptr, 0 },
    { "E&xit", cmd::AppExit },
};
// The undo and redo items' texts name the step once there is one (CLineupView).
constexpr FrameMenuItem kEditMenu[] = { { "&Undo\tCtrl+Z", cmd::EditUndo }, { "&Redo\tCtrl+Y", cmd::EditRedo } };
// A text after the tab names the key that runs the command. Only the ones listed in
// kAccelerators are the action's own shortcut; the others are keys of the focused list
// (F2, Del, Alt with Up, Down, Home and End) or belong to another action (Ctrl+F, Ctrl+G), and two
// actions on one key would make Qt run neither.
constexpr FrameMenuItem kSatelliteMenu[] = {
    { "Add", cmd::SatAdd },
    { "Edit\tF2", cmd::SatEdit },
    { "Delete\tDel", cmd::SatDelete },
    { nullptr, 0 },
    { "Import Transponders...", cmd::SatImportTransponders },
};
constexpr FrameMenuItem kTransponderMenu[]
    = { { "Add", cmd::TpAdd }, { "Edit\tF2", cmd::TpEdit }, { "Delete\tDel", cmd::TpDelete } };
constexpr FrameMenuItem kChannelMenu[] = {
    { "Add", cmd::ChAdd },
    { "Edit\tF2", cmd::ChEdit },
    { "Delete\tDel", cmd::ChDelete },
    { "Go to X\tCtrl+G", cmd::ChGoTo },
    { "Move to X", cmd::ChMoveTo },
    { "Search Channel Name\tCtrl+F", cmd::ChFind },
    { nullptr, 0 },
    { "Sort...", cmd::ChSort },
    { "Move Up\tAlt+Up", cmd::ChMoveUp },
    { "Move Down\tAlt+Down", cmd::ChMoveDown },
    { "Move to Top\tAlt+Home", cmd::ChMoveToTop },
    { "Move to Bottom\tAlt+End", cmd::ChMoveToBottom },
    { "Lock", cmd::ChLock },
    { "Unlock", cmd::ChUnlock },
    { nullptr, 0 },
    { "Filter Channels\tCtrl+I", cmd::ChFilter },
    { "Delete the channels not shown...", cmd::ChDeleteHidden },
    { nullptr, 0 },
    { "Check Database...", cmd::ChCheckDatabase },
};
constexpr FrameMenuItem kViewMenu[] = { { "&Toolbar", cmd::ViewToolbar }, { "&Status Bar", cmd::ViewStatusBar } };
constexpr FrameMenuItem kHelpMenu[] = { { "&About Tunerdesk", cmd::AppAbout } };

constexpr MenuPopup kMainMenu[] = {
    { "&File", kFileMenu },
    { "&Edit", kEditMenu },
    { "&Satellite", kSatelliteMenu },
    { "&Transponder", kTransponderMenu },
    { "&Channel", kChannelMenu },
    { "&View", kViewMenu },
    { "&Help", kHelpMenu },
};

constexpr ToolbarButton kToolbar[] = {
    { cmd::FileNew, ":/icons/file-new.svg" },
    { cmd::FileOpen, ":/icons/file-open.svg" },
    { cmd::FileSave, ":/icons/file-save.svg" },
    { cmd::FileSaveAs, ":/icons/file-save-as.svg" },
    { 0, nullptr },
    { cmd::EditUndo, ":/icons/edit-undo.svg" },
    { cmd::EditRedo, ":/icons/edit-redo.svg" },
    { 0, nullptr },
    { cmd::SatAdd, ":/icons/sat-add.svg" },
    { cmd::SatEdit, ":/icons/sat-edit.svg" },
    { cmd::SatDelete, ":/icons/sat-delete.svg" },
    { 0, nullptr },
    { cmd::TpAdd, ":/icons/tp-add.svg" },
    { cmd::TpEdit, ":/icons/tp-edit.svg" },
    { cmd::TpDelete, ":/icons/tp-delete.svg" },
    { 0, nullptr },
    { cmd::ChAdd, ":/icons/ch-add.svg" },
    { cmd::ChEdit, ":/icons/ch-edit.svg" },
    { cmd::ChDelete, ":/icons/ch-delete.svg" },
    { cmd::ChGoTo, ":/icons/ch-goto.svg" },
    { cmd::ChMoveTo, ":/icons/ch-move.svg" },
    { cmd::ChFind, ":/icons/ch-find.svg" },
    { 0, nullptr },
    { cmd::SerialTransfer, ":/icons/serial-transfer.svg" },
};

// All with Ctrl; the first two reach the view's find and go-to commands.
constexpr Accelerator kAccelerators[] = {
    { "Ctrl+F", cmd::ChMenuFind },
    { "Ctrl+G", cmd::ChMenuGoTo },
    { "Ctrl+I", cmd::ChFilter },
    { "Ctrl+N", cmd::FileNew },
    { "Ctrl+O", cmd::FileOpen },
    { "Ctrl+P", cmd::FilePrint },
    { "Ctrl+S", cmd::FileSave },
    { "Ctrl+T", cmd::SerialTransfer },
    { "Ctrl+Z", cmd::EditUndo },
    { "Ctrl+Y", cmd::EditRedo },
    { "Ctrl+Shift+Z", cmd::EditRedo },
};

struct CommandString {
    int id;
    const char* text;
};

// The string table: status-bar prompt, line break, tooltip.
constexpr CommandString kCommandStrings[] = {
    { cmd::FileNew, "Create a new document\nNew" },
    { cmd::FileOpen, "Open an existing document\nOpen" },
    { cmd::FileSave, "Save the active document\nSave" },
    { cmd::FileSaveAs, "Save the active document with a new name\nSave As" },
    { cmd::FileExport, "Export the database as CSV (one list) or JSON (every list)\nExport" },
    { cmd::FileRevertToBackup,
        "Load the backup kept by the first save over this file, as a change you can undo\nRevert to Backup" },
    { cmd::FileImportOrder,
        "Put the channels in the order of a channel list exported as CSV or of another database\nImport Channel Order" },
    { cmd::FilePrint, "Print the channel lists\nPrint" },
    { cmd::FilePrintPreview, "Show the pages the channel lists print on\nPrint Preview" },
    { cmd::FileExportPdf, "Save the printed channel lists as a PDF file\nExport PDF" },
    { cmd::FileMru1, "Open this document" },
    { cmd::FileMru1 + 1, "Open this document" },
    { cmd::FileMru1 + 2, "Open this document" },
    { cmd::FileMru1 + 3, "Open this document" },
    { cmd::AppExit, "Quit the application; prompts to save documents\nExit" },
    { cmd::AppAbout, "Display program information, version number and copyright\nAbout" },
    { cmd::EditUndo, "Undo the last change\nUndo" },
    { cmd::EditRedo, "Redo the change undone last\nRedo" },
    { cmd::ViewToolbar, "Show or hide the toolbar\nToggle ToolBar" },
    { cmd::ViewStatusBar, "Show or hide the status bar\nToggle StatusBar" },
    { cmd::SatAdd, "Create a new Satellite\nNew Satellite" },
    { cmd::SatEdit, "Edit Seleted Satellite\nEdit Satellite" },
    { cmd::SatDelete, "Delete Selected Satellite(s)\nDel Satellite" },
    { cmd::SatImportTransponders,
        "Update the selected satellite's transponders from a satellites.xml or .ini transponder list\nImport Transponders" },
    { cmd::TpAdd, "Create a new Transponder\nNew Transponder" },
    { cmd::TpEdit, "Edit Selected Transponder\nEdit Transponder" },
    { cmd::TpDelete, "Delete Selected Transponder(s)\nDel Transponder" },
    { cmd::ChAdd, "Create a new Channel\nNew Channel" },
    { cmd::ChEdit, "Edit Selected Channel\nEdit Channel" },
    { cmd::ChDelete, "Del Selected Channel(s)\nDel Channel" },
    { cmd::ChGoTo, "Go to Channel By Number\nGo to Channel" },
    { cmd::ChMoveTo, "Channel Move to..\n Channel Move" },
    { cmd::ChFind, "Find Channel By Name\nFind Channel By Name\nFind Channel By Name\nFind Channel By Name" },
    { cmd::ChSort, "Sort the channel list, or the selected channels, by name, satellite or service id\nSort Channels" },
    { cmd::ChMoveUp, "Move the selected channels one row up\nMove Up" },
    { cmd::ChMoveDown, "Move the selected channels one row down\nMove Down" },
    { cmd::ChMoveToTop, "Move the selected channels to the top of the list\nMove to Top" },
    { cmd::ChMoveToBottom, "Move the selected channels to the bottom of the list\nMove to Bottom" },
    { cmd::ChLock, "Set the parental lock of the selected channels\nLock" },
    { cmd::ChUnlock, "Clear the parental lock of the selected channels\nUnlock" },
    { cmd::SerialTransfer, "Data Exchageing Tool\n Serial Transfer Tool" },
    { cmd::ChFilter, "Filter the channel list by name, satellite, transponder, lock or favourite list\nFilter Channels" },
    { cmd::ChDeleteHidden, "Delete every channel of the list that the filter hides\nDelete Channels Not Shown" },
    { cmd::ChCheckDatabase, "Check the database and fix what can be fixed safely\nCheck Database" },
    { cmd::FileCompare, "Show what differs between another database and the open one\nCompare With" },
};

} // namespace

std::span<const MenuPopup> mainMenu()
{
    return kMainMenu;
}
std::span<const ToolbarButton> mainToolbar()
{
    return kToolbar;
}
std::span<const Accelerator> accelerators()
{
    return kAccelerators;
}

const char* msg::commandString(int id)
{
    for (const CommandString& s : kCommandStrings) {
        if (s.id == id)
            return s.text;
    }
    return nullptr;
}

} // namespace quillon
