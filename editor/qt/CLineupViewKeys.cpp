// The view's keys and context menus: the keys a list handles beyond Qt's own (edit, delete,
// cut, copy, paste, moving rows), and the popups built from the core's menu tables.
#include "CLineupView.h"

#include "CommandIds.h"
#include "ContextMenuBuilder.h"
#include "ContextMenus.h"
#include "CoreListModel.h"
#include "ListKeys.h"
#include "ListTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include <vector>

namespace quillon {

namespace {

// The list key of a key press, if it is one. The keypad's arrows, Home, End and Enter carry
// KeypadModifier besides the others.
std::optional<ListKeyAction> listKeyOf(const QKeyEvent& key)
{
    const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    static const std::vector<std::pair<QKeyCombination, ListKeyAction>> keys = [] {
        std::vector<std::pair<QKeyCombination, ListKeyAction>> out;
        for (const ListKeyBinding& b : listKeyBindings())
            out.emplace_back(QKeySequence(QString::fromLatin1(b.keys), QKeySequence::PortableText)[0], b.action);
        return out;
    }();
    for (const auto& [combination, action] : keys)
        if (combination == pressed)
            return action;
    return std::nullopt;
}

} // namespace

std::optional<ListId> CLineupView::focusedList() const
{
    const QWidget* focus = QApplication::focusWidget();
    for (ListId list : kAllLists) {
        const QTableView* table = slot(list).table;
        if (focus && (focus == table || table->isAncestorOf(focus)))
            return list;
    }
    return std::nullopt;
}

bool CLineupView::runListKey(ListId list, ListKeyAction action)
{
    switch (action) {
    case ListKeyAction::Edit:
        session_.doubleClick(list);
        return true;
    case ListKeyAction::Delete:
        session_.deleteKey(list);
        return true;
    case ListKeyAction::Copy:
        session_.Copy(list);
        return true;
    case ListKeyAction::DropCutMark:
        // With no rows marked the key goes on as usual.
        if (!session_.cutList())
            return false;
        session_.clearCutMark();
        return true;
    default:
        if (const auto id = listKeyCommand(list, *listKeyOfAction(action)))
            session_.runCommand(*id);
        return true;
    }
}

bool CLineupView::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses reach the control with the keyboard focus: a list's keys (ListKeys.h) are
    // its own. Ctrl+C/X/V stop at the clipboard operations: the list's own copy would
    // replace the rows just copied with the text of one cell. Delete goes on as usual after
    // the list's delete.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (const auto* table = qobject_cast<ListTable*>(watched)) {
            if (const auto action = listKeyOf(*key)) {
                const bool handled = runListKey(table->list(), *action);
                return handled && *action != ListKeyAction::Delete;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CLineupView::cutMarkChanged(ListId list)
{
    slot(list).model->cutMarkChanged();
}

std::unique_ptr<QMenu> CLineupView::contextMenu(ListId list)
{
    return buildContextMenu(
        contextMenuFor(list), this, [this](int id, std::u16string_view text) { return session_.menuItemText(id, text); },
        [this](int id) { session_.runCommand(id); });
}

void CLineupView::showContextMenu(ListId list)
{
    menuPoint_ = QCursor::pos();
    const std::unique_ptr<QMenu> menu = contextMenu(list);
    menu->exec(menuPoint_);
}

} // namespace quillon
