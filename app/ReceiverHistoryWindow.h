// File > Receiver History...: the snapshots of the databases that went to or came from the
// receiver, newest first, in a window of its own beside the main window. For the selected
// one: Compare with the open database, Restore My Lists From It, Open, Export as .cdb...,
// Keep (pinned: never trimmed) and Delete. Enter or a double-click compares, Del deletes,
// Escape closes. What touches the document goes through the opener's actions; Keep and
// Delete change the history folder itself.
#pragma once

#include "ReceiverHistory.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QTreeWidget;

namespace quillon {

class ReceiverHistoryWindow : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const Snapshot&)> compare;
        std::function<void(const Snapshot&)> restore;
        std::function<void(const Snapshot&)> open;
        std::function<void(const Snapshot&)> exportAs;
        std::function<bool(const QString& question)> ask; // Yes / No; true for Yes
        std::function<void(const QString& text)> tell; // a message box
    };
    enum class Button { Compare, Restore, Open, Export, Keep, Delete };

    ReceiverHistoryWindow(std::string folder, Actions actions, QWidget* parent = nullptr);

    QTreeWidget* tree() const { return tree_; }
    QPushButton* button(Button which) const;
    // The snapshot of the current row, if any.
    std::optional<Snapshot> selected() const;
    // Reads the history folder again; the same snapshot stays current where it still is.
    void refresh();

    void toggleKeep();
    void deleteSelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const std::function<void(const Snapshot&)>& action);
    void updateButtons();

    ReceiverHistory history_;
    Actions actions_;
    std::vector<Snapshot> snapshots_;
    QTreeWidget* tree_ = nullptr;
    QPushButton* buttons_[6] = {};
};

// How the window and the questions name a snapshot's time: the user's locale, local time.
QString snapshotTimeText(std::int64_t utcSeconds);
// "Download" or "Upload", translated.
QString snapshotDirectionText(SnapshotDirection direction);

} // namespace quillon
