// The keys of a list with the keyboard focus, beyond Qt's own (arrows, Page Up, Ctrl+A): one
// table that the view's key handling and the Keyboard Shortcuts window both read, so the
// window lists exactly the keys that work.
#pragma once

#include "ContextMenus.h"
#include "ListId.h"

#include <optional>
#include <span>

namespace quillon {

enum class ListKeyAction { Edit, Delete, Copy, Cut, Paste, MoveUp, MoveDown, MoveToTop, MoveToBottom, DropCutMark };

struct ListKeyBinding {
    const char* keys; // Qt's portable key text: "Alt+Up"
    ListKeyAction action;
    const char* text; // what the key does, for the shortcuts window (marked for translation)
};

std::span<const ListKeyBinding> listKeyBindings();

// The row-moving, cut and paste key of an action, if it is one (listKeyCommand's keys).
std::optional<ListKey> listKeyOfAction(ListKeyAction action);

// Whether action does anything in list: no cut, paste or move among the transponders, no
// edit in the favourites.
bool listKeyActs(ListId list, ListKeyAction action);

} // namespace quillon
