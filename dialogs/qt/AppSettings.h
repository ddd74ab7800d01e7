// The user's settings of the editor, shared by the recent-file list and the dialogs that
// remember a choice: "~/.config/Local AppWizard-Generated Applications/Quillon.conf" on
// Linux, "HKCU\Software\Local AppWizard-Generated Applications\Quillon" on Windows.
#pragma once

#include <QSettings>

namespace quillon {

QSettings appSettings();

} // namespace quillon
