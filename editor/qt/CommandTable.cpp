/*
 * Keeps a map from command id to QAction and a set of the ids that have a handler. The order of
 * calls matters: add() registers an action disabled, bind() or bindToggle() connects and enables
 * it, and only then does enableWhen() have an effect.
 */
#include "CommandTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

namespace quillon {

void CommandTable::add(int id, QAction* action)
{
    action->setData(id);
    action->setEnabled(false);
    actions_[id] = action;
}

QAction* CommandTable::action(int id) const
{
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

bool CommandTable::bind(int id, QObject* context, std::function<void()> handler)
{
    QAction* a = action(id);
    if (!a)
        return false;
    // Connections add up: binding an id twice runs both handlers.
    QObject::connect(a, &QAction::triggered, context, [h = std::move(handler)] { h(); });
    a->setEnabled(true);
    handled_.insert(id);
    return true;
}

bool CommandTable::bindToggle(int id, QObject* context, std::function<void(bool)> handler)
{
    QAction* a = action(id);
    if (!a)
        return false;
    // Unlike triggered, toggled also fires when code changes the checked state, so the handler
    // runs then too.
    QObject::connect(a, &QAction::toggled, context, [h = std::move(handler)](bool on) { h(on); });
    a->setEnabled(true);
    handled_.insert(id);
    return true;
}

void CommandTable::enableWhen(int id, QObject* context, std::function<bool()> enabled)
{
    QAction* a = action(id);
    if (!a || !handled(id))
        return;
    const auto update = [a, enabled = std::move(enabled)] { a->setEnabled(enabled()); };
    // The menus are looked up once, here, so the action must already be in them; one that gets it
    // later does not refresh the state.
    for (QObject* holder : a->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            QObject::connect(menu, &QMenu::aboutToShow, context, update);
    update();
}

std::vector<int> CommandTable::ids() const
{
    std::vector<int> out;
    for (const auto& [id, a] : actions_)
        out.push_back(id);
    return out;
}

QString toolTipWithKey(const QString& tip, const QString& keys)
{
    if (keys.isEmpty())
        return tip;
    // On macOS, for instance, Ctrl+F comes out with the Command symbol.
    const QString key = QKeySequence(keys, QKeySequence::PortableText).toString(QKeySequence::NativeText);
    return QCoreApplication::translate("CommandTable", "%1 (%2)", "a tooltip and its key").arg(tip, key);
}

} // namespace quillon
