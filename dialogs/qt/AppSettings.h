// The user's settings of the editor, shared by the recent-file list and the dialogs that
// remember a choice: "~/.config/Local AppWizard-Generated Applications/Quillon.conf" on
// Linux, "HKCU\Software\Local AppWizard-Generated Applications\Quillon" on Windows.
#pragma once

#include <QSettings>

class QWidget;

namespace quillon {

QSettings appSettings();

// A window keeps the size the user gave it: the size stored under "Layout/<key>" is
// applied now (within the screen), and the window's size is stored again whenever it
// is hidden or goes. Where the window opens stays its opener's choice.
void rememberGeometry(QWidget* window, const char* key);

} // namespace quillon
