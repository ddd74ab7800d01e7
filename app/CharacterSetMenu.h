// View > Character Set: the code page of satellite names, "Automatic" (from the user's
// language) or one of the character sets the receiver's home platform uses, one checked.
// The choice is remembered in the settings and applied at once.
#pragma once

#include <functional>

class QMenu;

namespace quillon {

// Applies the remembered choice (a code page no longer known counts as Automatic) and adds
// the submenu to menu. changed runs after each new choice, once the code page is in use.
QMenu* addCharacterSetMenu(QMenu& menu, std::function<void()> changed);

} // namespace quillon
