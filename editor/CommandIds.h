// Command ids of the main frame: menu 128, toolbar 128 and accelerator table 128. The
// editor view binds its handlers to these ids through the CommandTable (CommandTable.h).
// Owned by the application shell.
#pragma once

namespace quillon::cmd {

enum Id : int {
    // File and application commands, handled by the shell.
    FileNew = 57600,
    FileOpen = 57601,
    FileSave = 57603,
    FileSaveAs = 57604,
    FileMru1 = 57616, // "Recent File": the recent-file entries take 57616 to 57619
    AppAbout = 57664,
    AppExit = 57665,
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

    // The accelerators Ctrl+F and Ctrl+G carry the channel context menu's ids, not the
    // main menu's: the view binds its find and go-to handlers to these as well.
    AccelFind = 32782,
    AccelGoTo = 32783,

    // The last toolbar button: the serial connection dialog (no menu entry).
    SerialTransfer = 32806,
};

inline constexpr int kRecentFileCount = 4;

} // namespace quillon::cmd
