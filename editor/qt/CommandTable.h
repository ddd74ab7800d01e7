// The frame's commands by id: one QAction per command of the menu, the toolbar and the
// accelerators. Whoever handles a command binds its handler here: the frame (Exit, the
// toolbar and status-bar toggles, the recent files), the application (New, Open, Save, ...)
// and the editor view (every id of its operation table, Operations.cpp, and its own few).
// An action starts disabled and binding enables it, so a command that no one binds, because
// no table has a row for it, stays disabled, as the toolbar shows it. A bound command may
// still be disabled for a while by its owner (Undo with an empty history).
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <set>
#include <vector>

class QAction;

namespace quillon {

class CommandTable {
public:
    // Takes the action of a command id, disabled until a handler is bound.
    void add(int id, QAction* action);
    // The action of a command id, or null when the frame has no such command.
    QAction* action(int id) const;
    // Runs handler on the command (in context's thread, until context is destroyed) and
    // enables the command. Returns false when the frame has no such command.
    bool bind(int id, QObject* context, std::function<void()> handler);
    // The same for a checkable command, whose handler takes the new checked state.
    bool bindToggle(int id, QObject* context, std::function<void(bool)> handler);
    // Keeps a bound command enabled only while enabled() says so: asked now and each time a
    // menu that holds the command opens (for commands that depend on the selection).
    void enableWhen(int id, QObject* context, std::function<bool()> enabled);
    std::vector<int> ids() const;
    // Whether a handler is bound to the command.
    bool handled(int id) const { return handled_.contains(id); }

private:
    std::map<int, QAction*> actions_;
    std::set<int> handled_;
};

// A toolbar button's tooltip with the key that runs its command, in the platform's own
// words for keys ("Find Channel By Name (Ctrl+F)"); tip alone without a key. keys is Qt's
// portable text ("Ctrl+F").
QString toolTipWithKey(const QString& tip, const QString& keys);

} // namespace quillon
