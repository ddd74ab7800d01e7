// The view's keys and context menus: the keys a list handles beyond Qt's own (edit, delete,
// cut, copy, paste, moving rows), and the popups built from the core's menu tables.
#include "CLineupView.h"

#include "CommandIds.h"
#include "ContextMenuBuilder.h"
#include "ContextMenus.h"
#include "CoreListModel.h"
#include "ListTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace quillon {

namespace {

// The row-moving and clipboard key of a key press, if it is one.
std::optional<ListKey> listKeyOf(const QKeyEvent& key)
{
    // The keypad's arrows and Home/End carry KeypadModifier besides Alt.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier) {
        switch (key.key()) {
        case Qt::Key_Up:
            return ListKey::MoveUp;
        case Qt::Key_Down:
            return ListKey::MoveDown;
        case Qt::Key_Home:
            return ListKey::MoveToTop;
        case Qt::Key_End:
            return ListKey::MoveToBottom;
        default:
            return std::nullopt;
        }
    }
    if (mods == Qt::ControlModifier) {
        if (key.key() == Qt::Key_X)
            return ListKey::Cut;
        if (key.key() == Qt::Key_V)
            return ListKey::Paste;
    }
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

bool CLineupView::eventFilter(QObject* watched, QEvent* event)
{
    // Every key press in the view's controls: Enter and F2 edit in a list; Delete goes to
    // the focused list's delete and then on as usual. Ctrl+C/X/V go to the clipboard
    // operations and stop there: the list's own copy would replace the rows just copied
    // with the text of one cell. Alt with the arrows, Home and End move the selected rows.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key presses reach the control with the keyboard focus: a list's keys are its own.
        const auto* table = qobject_cast<ListTable*>(watched);
        // Enter and F2 edit the list's current row, as a double click does.
        if (table && key->modifiers() == Qt::NoModifier
            && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F2)) {
            session_.doubleClick(table->list());
            return true;
        }
        // Escape drops the rows marked by Cut; with none marked it goes on as usual.
        if (table && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && session_.cutList()) {
            session_.clearCutMark();
            return true;
        }
        if (table) {
            if (const auto listKey = listKeyOf(*key)) {
                if (const auto id = listKeyCommand(table->list(), *listKey))
                    session_.runCommand(*id);
                return true;
            }
        }
        if (key->key() == Qt::Key_Delete) {
            session_.deleteKey(focusedList());
        } else if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_C) {
            if (const auto list = focusedList())
                session_.Copy(*list);
            return true;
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
