/*
 * Turns a menu description from the core into a QMenu, walking its items recursively so that a
 * popup inside a popup becomes a submenu. Command texts pass through itemText, and each action
 * hands its own id to run when it is triggered.
 */
#include "ContextMenuBuilder.h"

#include "QtText.h"

#include <span>

namespace quillon {

std::unique_ptr<QMenu> buildContextMenu(const ContextMenu& resource, QWidget* parent,
    const std::function<std::u16string(int, std::u16string_view)>& itemText, const std::function<void(int)>& run)
{
    auto menu = std::make_unique<QMenu>(toQString(resource.title), parent);
    // A std::function and not auto, because the lambda calls itself for nested popups.
    std::function<void(QMenu*, std::span<const MenuItem>)> fill = [&](QMenu* into, std::span<const MenuItem> items) {
        for (const MenuItem& item : items) {
            switch (item.kind) {
            case MenuItem::Kind::Separator:
                into->addSeparator();
                break;
            case MenuItem::Kind::Popup:
                fill(into->addMenu(trText(item.text)), item.items);
                break;
            case MenuItem::Kind::Command: {
                // A name with "&" shows it, not a shortcut underline.
                QString text = trText(itemText(item.id, item.text));
                text.replace(QLatin1Char('&'), QStringLiteral("&&"));
                QAction* action = into->addAction(text);
                action->setData(item.id);
                action->setObjectName(QString::number(item.id));
                const int id = item.id;
                // run is copied into the connection, since the menu outlives the reference passed
                // in. parent is the connection's context, so it must not be null, and destroying
                // it ends the connection.
                QObject::connect(action, &QAction::triggered, parent, [run, id] { run(id); });
                break;
            }
            }
        }
    };
    fill(menu.get(), resource.items);
    return menu;
}

} // namespace quillon
