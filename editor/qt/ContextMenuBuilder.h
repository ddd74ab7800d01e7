// A list's context menu built as a QMenu from its description in the core (ContextMenus.h):
// popups, separators, and one action per command item.
#pragma once

#include "ContextMenus.h"

#include <QMenu>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quillon {

// The menu of resource under parent. Each command item's text comes from itemText(id,
// text) (a channel or satellite name with "&" shows it, never an underline), and choosing
// it calls run(id).
std::unique_ptr<QMenu> buildContextMenu(const ContextMenu& resource, QWidget* parent,
    const std::function<std::u16string(int, std::u16string_view)>& itemText, const std::function<void(int)>& run);

} // namespace quillon
