// The frame's commands by id: one QAction per command of the menu, the toolbar and the
// accelerators. The editor view finds the action of a command id here and binds its
// handler to it; a command without a handler stays disabled, as the toolbar shows it.
#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <vector>

class QAction;

namespace quillon {

class CommandTable {
public:
    void add(int id, QAction* action);
    // The action of a command id, or null when the frame has no such command.
    QAction* action(int id) const;
    // Runs handler on the command (in context's thread, until context is destroyed) and
    // enables the command. Returns false when the frame has no such command.
    bool bind(int id, QObject* context, std::function<void()> handler);
    std::vector<int> ids() const;

private:
    std::map<int, QAction*> actions_;
};

} // namespace quillon
