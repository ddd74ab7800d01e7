// Every command id of the editor, defined once: the main window's menu, toolbar and
// accelerators, and the four context menus of the lists. The shell makes a QAction for each
// main-window id (CommandTable); the view builds its popups from the context-menu tables
// (ContextMenus.h) and hands every id it receives to EditorCore::runCommand.
#pragma once

namespace quillon::cmd {

enum Id : int {
    // File and application commands, handled by the shell.
    FileNew = 57600,
    FileOpen = 57601,
    FileSave = 57603,
    FileSaveAs = 57604,
    // Export of the database as CSV or JSON, and the channel order import.
    FileExport = 33010,
    FileImportOrder = 33011,
    // The comparison of the open database with another file (CompareWindow).
    FileCompare = 33012,
    // Taking channels from another database (TakeWindow).
    FileTakeFrom = 33013,
    // The receiver's history of transferred databases (ReceiverHistoryWindow).
    FileReceiverHistory = 33014,
    FilePrint = 33020,
    FilePrintPreview = 33021,
    FileExportPdf = 33022,
    FileRevertToBackup = 33023,
    FileMru1 = 57616, // "Recent File": the recent-file entries take FileMru1 and the three after it
    AppAbout = 57664,
    AppExit = 57665,
    // Help: the window of every key, and the user guide.
    HelpKeyboardShortcuts = 33090,
    HelpUserGuide = 33091,
    // Undo and redo, handled by the editor view (its undo history).
    EditUndo = 57643,
    EditRedo = 57644,
    // Cut, copy and paste in the list with the keyboard focus, as its keys do (ListKeys.h).
    EditCut = 57635,
    EditCopy = 57634,
    EditPaste = 57637,
    ViewToolbar = 59392,
    ViewStatusBar = 59393,

    // Editor commands of the main menu and toolbar, handled by the editor view.
    SatAdd = 32810,
    SatEdit = 32811,
    SatDelete = 32812,
    TpAdd = 32813,
    TpEdit = 32814,
    TpDelete = 32815,
    ChAdd = 32816,
    ChEdit = 32817,
    ChDelete = 32818,
    ChMoveTo = 32819,
    ChGoTo = 32820,
    ChFind = 32821,

    // Bulk channel commands, in the Channel menu and the channel list's context menu, and
    // deleting every channel of a satellite or transponder from their context menus.
    ChSort = 33000,
    ChMoveToTop = 33001,
    ChMoveToBottom = 33002,
    ChLock = 33003,
    ChUnlock = 33004,
    SatDeleteChannels = 33005,
    TpDeleteChannels = 33006,
    // Satellite menu: a public transponder list merged into the selected satellite.
    SatImportTransponders = 33007,
    // Channel menu: the database check and its fixes.
    ChCheckDatabase = 32900,
    // Channel menu: the filter bar over the channel list (Ctrl+I), and deleting every
    // channel the filter hides.
    ChFilter = 33042,
    ChDeleteHidden = 33043,
    // Transponder menu: releasing the transponders no channel uses, merging near twins.
    TpRemoveUnused = 33044,
    TpMergeNear = 33045,
    // Channel menu: the window of duplicate channels.
    ChFindDuplicates = 33046,
    // Channel menu: putting the selected channels on another transponder.
    ChMoveToTransponder = 33047,

    // Moving rows by keys (Alt+Up, Alt+Down, Alt+Home, Alt+End in the focused list) and the
    // satellite list's Cut and Paste keys; the channel list's up and down are also in the
    // Channel menu.
    ChMoveUp = 33030,
    ChMoveDown = 33031,
    FavMoveUp = 33032,
    FavMoveDown = 33033,
    FavMoveToTop = 33034,
    FavMoveToBottom = 33035,
    SatMoveUp = 33036,
    SatMoveDown = 33037,
    SatMoveToTop = 33038,
    SatMoveToBottom = 33039,
    SatCut = 33040,
    SatPaste = 33041,

    // The last toolbar button: the serial connection dialog (no menu entry).
    SerialTransfer = 32806,

    // The satellite list's context menu.
    SatMenuAdd = 32777,
    SatMenuDelete = 32778,
    SatMenuEdit = 32779,

    // The transponder list's context menu.
    TpMenuAdd = 32775,
    TpMenuDelete = 32776,
    TpMenuEdit = 32780,

    // The channel list's context menu. The accelerators Ctrl+F and Ctrl+G send
    // ChMenuFind and ChMenuGoTo, not the main menu's ids.
    ChMenuAdd = 32772,
    ChMenuDelete = 32773,
    ChMenuMoveTo = 32774,
    ChMenuEdit = 32781,
    ChMenuFind = 32782,
    ChMenuGoTo = 32783,
    ChMenuCut = 32832,
    ChMenuCopy = 32833,
    ChMenuPaste = 32834,

    // The favourites list's context menu.
    FavMenuDelete = 32798,
    FavMenuCut = 32835,
    FavMenuCopy = 32836,
    FavMenuPaste = 32837,

    // "FAV 1" .. "FAV 16" of "Add to Fav List" (channel menu) and "View Other Fav List"
    // (favourites menu): FAV 1 to FAV 7 count up from the first id, FAV 8 to FAV 16 from
    // the eighth; addToFavCommand and showFavCommand give each one.
    AddFavFirst = 32788,
    AddFavEighth = 32847,
    ShowFavFirst = 32799,
    ShowFavEighth = 32838,
};

inline constexpr int kRecentFileCount = 4;

} // namespace quillon::cmd
