/*
 * Holds the main menu, the toolbar, the shortcut keys and the command texts as constant tables
 * joined by command id. Accessor functions hand out views of the first three, while menuKeys and
 * msg::commandString look up a single id by walking a table from its start. A key that an action
 * owns is written twice, after the tab in the menu text and in kAccelerators; neither is derived
 * from the other, so both must be changed together. The tables do not change at run time, so the
 * functions can be called in any order.
 */
#include "FrameResources.h"

#include "AppMessages.h"
#include "CommandIds.h"
#include "UiText.h"

namespace quillon {

namespace {

// An entry with a null text and id 0 separates groups, so code that walks a popup has to test the
// text before using it. The FileMru1 entry is the only row for recent files here, although
// kCommandStrings has texts for that id and the three after it. Keys such as Ctrl+N after the tab
// are only shown by these entries; the shortcut itself comes from the kAccelerators entry with the
// same id.
constexpr FrameMenuItem kFileMenu[] = {
    { QUILLON_TR8("MainFrame", "&New\tCtrl+N"), cmd::FileNew },
    { QUILLON_TR8("MainFrame", "&Open...\tCtrl+O"), cmd::FileOpen },
    { QUILLON_TR8("MainFrame", "&Save\tCtrl+S"), cmd::FileSave },
    { QUILLON_TR8("MainFrame", "Save &As..."), cmd::FileSaveAs },
    { QUILLON_TR8("MainFrame", "&Revert to Backup..."), cmd::FileRevertToBackup },
    { nullptr, 0 },
    { QUILLON_TR8("MainFrame", "&Export..."), cmd::FileExport },
    { QUILLON_TR8("MainFrame", "&Import Channel Order..."), cmd::FileImportOrder },
    { QUILLON_TR8("MainFrame", "&Compare With..."), cmd::FileCompare },
    { QUILLON_TR8("MainFrame", "&Take From Another Database..."), cmd::FileTakeFrom },
    { QUILLON_TR8("MainFrame", "Receiver &History..."), cmd::FileReceiverHistory },
    { nullptr, 0 },
    { QUILLON_TR8("MainFrame", "&Print...\tCtrl+P"), cmd::FilePrint },
    { QUILLON_TR8("MainFrame", "Print Pre&view"), cmd::FilePrintPreview },
    { QUILLON_TR8("MainFrame", "Export P&DF..."), cmd::FileExportPdf },
    { nullptr, 0 },
    { QUILLON_TR8("MainFrame", "Serial &Transfer...\tCtrl+T"), cmd::SerialTransfer },
    { nullptr, 0 },
    { msg::kRecentFilePlaceholder, cmd::FileMru1 },
    { nullptr, 0 },
    { QUILLON_TR8("MainFrame", "E&xit"), cmd::AppExit },
};
// The undo and redo items' texts name the step once there is one (CLineupView).
// Cut, Copy and Paste act on the focused list as its keys do: the keys are the list's, not
// the actions' (a window-wide Ctrl+C would take the key from the text boxes).
constexpr FrameMenuItem kEditMenu[] = {
    { QUILLON_TR8("MainFrame", "&Undo\tCtrl+Z"), cmd::EditUndo },
    { QUILLON_TR8("MainFrame", "&Redo\tCtrl+Y"), cmd::EditRedo },
    { nullptr, 0 },
    { QUILLON_TR8("MainFrame", "Cu&t\tCtrl+X"), cmd::EditCut },
    { QUILLON_TR8("MainFrame", "&Copy\tCtrl+C"), cmd::EditCopy },
    { QUILLON_TR8("MainFrame", "&Paste\tCtrl+V"), cmd::EditPaste },
};
// A text after the tab names the key that runs the command. Only the ones listed in
// kAccelerators are the action's own shortcut; the others are keys of the focused list
// (F2, Del, Alt with Up, Down, Home and End) or belong to another action (Ctrl+F, Ctrl+G), and two
// actions on one key would make Qt run neither.
constexpr FrameMenuItem kSatelliteMenu[] = {
    { QUILLON_TR8("MainFrame", "Add"), cmd::SatAdd },
    { QUILLON_TR8("MainFrame", "Edit\tF2"), cmd::SatEdit },
    { QUILLON_TR8("MainFrame", "Delete\tDel"), cmd::SatDelete },
    { nullptr, 0 },
    { QUILLON_TR8("MainFrame", "Import Transponders..."), cmd::SatImportTransponders },
};
// Edit and Delete show the same F2 and Del as their namesakes in the satellite and channel menus,
// but each menu has its own command id. Since the keys depend on which list has the focus, they
// must stay out of kAccelerators, where one key stands for one command in the whole window.
constexpr FrameMenuItem kTransponderMenu[] = { { QUILLON_TR8("MainFrame", "Add"), cmd::TpAdd },
    { QUILLON_TR8("MainFrame", "Edit\tF2"), cmd::TpEdit }, { QUILLON_TR8("MainFrame", "Delete\tDel"), cmd::TpDelete },
    { QUILLON_TR8("MainFrame", "Remove Unused..."), cmd::TpRemoveUnused },
    { QUILLON_TR8("MainFrame", "Merge Near Duplicates..."), cmd::TpMergeNear } };
constexpr FrameMenuItem kChannelMenu[] = {
    { QUILLON_TR8("MainFrame", "Add"), cmd::ChAdd },
    { QUILLON_TR8("MainFrame", "Edit\tF2"), cmd::ChEdit },
    { QUILLON_TR8("MainFrame", "Delete\tDel"), cmd::ChDelete },
    { QUILLON_TR8("MainFrame", "Go to X\tCtrl+G"), cmd::ChGoTo },
    { QUILLON_TR8("MainFrame", "Move to X"), cmd::ChMoveTo },
    { QUILLON_TR8("MainFrame", "Search Channel Name\tCtrl+F"), cmd::ChFind },
    { nullptr, 0 },
    { QUILLON_TR8("MainFrame", "Sort..."), cmd::ChSort },
    { QUILLON_TR8("MainFrame", "Move Up\tAlt+Up"), cmd::ChMoveUp },
    { QUILLON_TR8("MainFrame", "Move Down\tAlt+Down"), cmd::ChMoveDown },
    { QUILLON_TR8("MainFrame", "Move to Top\tAlt+Home"), cmd::ChMoveToTop },
    { QUILLON_TR8("MainFrame", "Move to Bottom\tAlt+End"), cmd::ChMoveToBottom },
    { QUILLON_TR8("MainFrame", "Lock"), cmd::ChLock },
    { QUILLON_TR8("MainFrame", "Unlock"), cmd::ChUnlock },
    { QUILLON_TR8("MainFrame", "Move to Transponder..."), cmd::ChMoveToTransponder },
    { nullptr, 0 },
    { QUILLON_TR8("MainFrame", "Filter Channels\tCtrl+I"), cmd::ChFilter },
    { QUILLON_TR8("MainFrame", "Delete the channels not shown..."), cmd::ChDeleteHidden },
    { nullptr, 0 },
    { QUILLON_TR8("MainFrame", "Check Database..."), cmd::ChCheckDatabase },
    { QUILLON_TR8("MainFrame", "Find Duplicates..."), cmd::ChFindDuplicates },
};
// The Character Set submenu has no entry here: addCharacterSetMenu builds it at run time, and its
// items carry a code page as their data instead of a command id.
constexpr FrameMenuItem kViewMenu[] = { { QUILLON_TR8("MainFrame", "&Toolbar"), cmd::ViewToolbar },
    { QUILLON_TR8("MainFrame", "&Status Bar"), cmd::ViewStatusBar } };
// F1 is the one key shown here, and kAccelerators gives it to the same id, HelpUserGuide, so the
// item and the shortcut run one command.
constexpr FrameMenuItem kHelpMenu[] = {
    { QUILLON_TR8("MainFrame", "User Guide\tF1"), cmd::HelpUserGuide },
    { QUILLON_TR8("MainFrame", "Keyboard Shortcuts"), cmd::HelpKeyboardShortcuts },
    { nullptr, 0 },
    { QUILLON_TR8("MainFrame", "&About Tunerdesk"), cmd::AppAbout },
};

// The order here is the order of the popups, and also the order in which menuKeys searches and the
// keyboard shortcuts window lists its rows. Each span takes its length from the array it is given,
// so a new item in a popup needs no count to be updated, but a new popup array has to be defined
// above this table and named in it. The marked letters F, E, S, T, C, V and H differ, which lets
// Alt with a letter pick one popup.
constexpr MenuPopup kMainMenu[] = {
    { QUILLON_TR8("MainFrame", "&File"), kFileMenu },
    { QUILLON_TR8("MainFrame", "&Edit"), kEditMenu },
    { QUILLON_TR8("MainFrame", "&Satellite"), kSatelliteMenu },
    { QUILLON_TR8("MainFrame", "&Transponder"), kTransponderMenu },
    { QUILLON_TR8("MainFrame", "&Channel"), kChannelMenu },
    { QUILLON_TR8("MainFrame", "&View"), kViewMenu },
    { QUILLON_TR8("MainFrame", "&Help"), kHelpMenu },
};

// Each button reuses the id of a menu item, so both run the same command. A button has no text of
// its own; the words for it are in kCommandStrings under the same id. Separators have a null icon
// as well as id 0, so the id must be tested before the path is used. The paths name Qt resources,
// and a new button needs its picture compiled in under exactly that path.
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

// All but F1 with Ctrl; the first two reach the view's find and go-to commands.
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
    { "F1", cmd::HelpUserGuide },
};

// Pairs a command with one string that holds two texts. For FileOpen the part before the line
// break, "Open an existing document", is the prompt, and the part after it, "Open", is the
// tooltip. The entries for recent files have no line break and so no tooltip part, which code that
// splits the string has to expect.
struct CommandString {
    int id;
    const char* text;
};

// The string table: status-bar prompt, line break, tooltip.
constexpr CommandString kCommandStrings[] = {
    { cmd::FileNew, QUILLON_TR8("MainFrame", "Create a new document\nNew") },
    { cmd::FileOpen, QUILLON_TR8("MainFrame", "Open an existing document\nOpen") },
    { cmd::FileSave, QUILLON_TR8("MainFrame", "Save the active document\nSave") },
    { cmd::FileSaveAs, QUILLON_TR8("MainFrame", "Save the active document with a new name\nSave As") },
    { cmd::FileExport, QUILLON_TR8("MainFrame", "Export the database as CSV (one list) or JSON (every list)\nExport") },
    { cmd::FileRevertToBackup,
        QUILLON_TR8(
            "MainFrame", "Load the backup kept by the first save over this file, as a change you can undo\nRevert to Backup") },
    { cmd::FileImportOrder,
        QUILLON_TR8("MainFrame",
            "Put the channels in the order of a channel list exported as CSV or of another database\nImport Channel Order") },
    { cmd::FilePrint, QUILLON_TR8("MainFrame", "Print the channel lists\nPrint") },
    { cmd::FilePrintPreview, QUILLON_TR8("MainFrame", "Show the pages the channel lists print on\nPrint Preview") },
    { cmd::FileExportPdf, QUILLON_TR8("MainFrame", "Save the printed channel lists as a PDF file\nExport PDF") },
    { cmd::FileMru1, QUILLON_TR8("MainFrame", "Open this document") },
    { cmd::FileMru1 + 1, QUILLON_TR8("MainFrame", "Open this document") },
    { cmd::FileMru1 + 2, QUILLON_TR8("MainFrame", "Open this document") },
    { cmd::FileMru1 + 3, QUILLON_TR8("MainFrame", "Open this document") },
    { cmd::AppExit, QUILLON_TR8("MainFrame", "Quit the application; prompts to save documents\nExit") },
    { cmd::AppAbout, QUILLON_TR8("MainFrame", "Display program information, version number and copyright\nAbout") },
    { cmd::EditUndo, QUILLON_TR8("MainFrame", "Undo the last change\nUndo") },
    { cmd::EditRedo, QUILLON_TR8("MainFrame", "Redo the change undone last\nRedo") },
    { cmd::EditCut, QUILLON_TR8("MainFrame", "Cut the selected rows of the list, to paste them elsewhere\nCut") },
    { cmd::EditCopy, QUILLON_TR8("MainFrame", "Copy the selected rows of the list\nCopy") },
    { cmd::EditPaste, QUILLON_TR8("MainFrame", "Paste the rows cut or copied into the list\nPaste") },
    { cmd::HelpUserGuide, QUILLON_TR8("MainFrame", "Show the guide to the main tasks\nUser Guide") },
    { cmd::HelpKeyboardShortcuts, QUILLON_TR8("MainFrame", "List every key of the menus and lists\nKeyboard Shortcuts") },
    { cmd::ViewToolbar, QUILLON_TR8("MainFrame", "Show or hide the toolbar\nToggle ToolBar") },
    { cmd::ViewStatusBar, QUILLON_TR8("MainFrame", "Show or hide the status bar\nToggle StatusBar") },
    { cmd::SatAdd, QUILLON_TR8("MainFrame", "Create a new Satellite\nNew Satellite") },
    { cmd::SatEdit, QUILLON_TR8("MainFrame", "Edit Seleted Satellite\nEdit Satellite") },
    { cmd::SatDelete, QUILLON_TR8("MainFrame", "Delete Selected Satellite(s)\nDel Satellite") },
    { cmd::SatImportTransponders,
        QUILLON_TR8("MainFrame",
            "Update the selected satellite's transponders from a satellites.xml or .ini transponder list\nImport Transponders") },
    { cmd::TpAdd, QUILLON_TR8("MainFrame", "Create a new Transponder\nNew Transponder") },
    { cmd::TpEdit, QUILLON_TR8("MainFrame", "Edit Selected Transponder\nEdit Transponder") },
    { cmd::TpDelete, QUILLON_TR8("MainFrame", "Delete Selected Transponder(s)\nDel Transponder") },
    { cmd::TpRemoveUnused,
        QUILLON_TR8("MainFrame",
            "Release the transponders no channel uses, of the selected satellite or of all\nRemove Unused Transponders") },
    { cmd::TpMergeNear,
        QUILLON_TR8("MainFrame",
            "Move the channels of transponders with a twin within 2 MHz onto the twin and release them\nMerge Near "
            "Duplicates") },
    { cmd::ChAdd, QUILLON_TR8("MainFrame", "Create a new Channel\nNew Channel") },
    { cmd::ChEdit, QUILLON_TR8("MainFrame", "Edit Selected Channel\nEdit Channel") },
    { cmd::ChDelete, QUILLON_TR8("MainFrame", "Del Selected Channel(s)\nDel Channel") },
    { cmd::ChGoTo, QUILLON_TR8("MainFrame", "Go to Channel By Number\nGo to Channel") },
    { cmd::ChMoveTo, QUILLON_TR8("MainFrame", "Channel Move to..\n Channel Move") },
    { cmd::ChFind,
        QUILLON_TR8("MainFrame", "Find Channel By Name\nFind Channel By Name\nFind Channel By Name\nFind Channel By Name") },
    { cmd::ChSort,
        QUILLON_TR8(
            "MainFrame", "Sort the channel list, or the selected channels, by name, satellite or service id\nSort Channels") },
    { cmd::ChMoveUp, QUILLON_TR8("MainFrame", "Move the selected channels one row up\nMove Up") },
    { cmd::ChMoveDown, QUILLON_TR8("MainFrame", "Move the selected channels one row down\nMove Down") },
    { cmd::ChMoveToTop, QUILLON_TR8("MainFrame", "Move the selected channels to the top of the list\nMove to Top") },
    { cmd::ChMoveToBottom, QUILLON_TR8("MainFrame", "Move the selected channels to the bottom of the list\nMove to Bottom") },
    { cmd::ChLock, QUILLON_TR8("MainFrame", "Set the parental lock of the selected channels\nLock") },
    { cmd::ChUnlock, QUILLON_TR8("MainFrame", "Clear the parental lock of the selected channels\nUnlock") },
    { cmd::ChMoveToTransponder,
        QUILLON_TR8("MainFrame", "Put the selected channels on another transponder of a satellite\nMove to Transponder") },
    { cmd::SerialTransfer, QUILLON_TR8("MainFrame", "Data Exchageing Tool\n Serial Transfer Tool") },
    { cmd::ChFilter,
        QUILLON_TR8(
            "MainFrame", "Filter the channel list by name, satellite, transponder, lock or favourite list\nFilter Channels") },
    { cmd::ChDeleteHidden,
        QUILLON_TR8("MainFrame", "Delete every channel of the list that the filter hides\nDelete Channels Not Shown") },
    { cmd::ChCheckDatabase, QUILLON_TR8("MainFrame", "Check the database and fix what can be fixed safely\nCheck Database") },
    { cmd::ChFindDuplicates,
        QUILLON_TR8("MainFrame", "Find channels listed more than once and remove all but one of each\nFind Duplicates") },
    { cmd::FileCompare, QUILLON_TR8("MainFrame", "Show what differs between another database and the open one\nCompare With") },
    { cmd::FileTakeFrom,
        QUILLON_TR8(
            "MainFrame", "Take satellites, transponders and channels from another database into the open one\nTake From") },
    { cmd::FileReceiverHistory,
        QUILLON_TR8("MainFrame", "Show the databases that went to or came from the receiver\nReceiver History") },
};

} // namespace

// The span views an array with static storage, so a caller may keep it for as long as the program
// runs and has nothing to free. The same holds for the item spans inside each popup.
std::span<const MenuPopup> mainMenu()
{
    return kMainMenu;
}
// Buttons and separators come in display order, left to right for a toolbar in a left-to-right
// layout.
std::span<const ToolbarButton> mainToolbar()
{
    return kToolbar;
}
// A command may occur more than once: EditRedo has both Ctrl+Y and Ctrl+Shift+Z. Code that builds
// actions from this table has to collect the keys of an id, because setting a single shortcut per
// entry would keep just the last one.
std::span<const Accelerator> accelerators()
{
    return kAccelerators;
}

// Searches the popups in menu order and stops at the first item with this id. The view points into
// the string constant of the menu table, so it stays valid without a copy.
std::string_view menuKeys(int id)
{
    // Separators are passed over by the test for a text, which also keeps menuKeys(0) from
    // building a view on a null pointer.
    for (const MenuPopup& popup : kMainMenu)
        for (const FrameMenuItem& item : popup.items)
            if (item.text && item.id == id) {
                const std::string_view text(item.text);
                // For "&New\tCtrl+N" the tab is at index 4, so the result starts at index 5 and is
                // "Ctrl+N". "Save &As..." has no tab, and an empty view comes back instead.
                const auto tab = text.find('\t');
                return tab == std::string_view::npos ? std::string_view() : text.substr(tab + 1);
            }
    // Reached for commands that exist only as accelerators, such as ChMenuFind, which no menu item
    // carries.
    return {};
}

// Defined here because the table is private to this source, but it belongs to namespace msg, hence
// the qualified name. The text is returned whole, with prompt and tooltip still joined by the line
// break, and it remains owned by the table.
const char* msg::commandString(int id)
{
    for (const CommandString& s : kCommandStrings) {
        if (s.id == id)
            return s.text;
    }
    // Null, not an empty string, marks an id without an entry, so callers must test the result
    // before making a string from it. ChMenuFind and ChMenuGoTo are two such ids.
    return nullptr;
}

} // namespace quillon
