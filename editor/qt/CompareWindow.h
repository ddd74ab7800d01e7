// "Compare With...": the differences between another database (a file, or what was open
// before a download) and the open one with its unsaved edits, grouped by list and kind with
// counts, in a window of its own that stays open beside the main window. Double-clicking a
// satellite, transponder, channel or favourite entry of the open database (or Enter on it)
// selects it there; "Compare Again" compares with the open database as it is now. "Take These
// Into the Open Database" takes the satellites, transponders and channels listed as removed
// (in the other file, not in the open one), as one undo step.
#pragma once

#include "DatabaseDiff.h"
#include "EditorTables.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillon {

class SessionView;

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    // before: the other database; name: how the window names it ("demo.cdb").
    CompareWindow(SessionView& core, std::unique_ptr<EditorTables> before, const QString& name, QWidget* parent = nullptr);
    ~CompareWindow() override;

    QTreeWidget* tree() const { return tree_; }
    QLabel* summary() const { return summary_; }
    QLabel* hint() const { return hint_; }
    QPushButton* takeButton() const { return take_; }
    const DatabaseDiff& diff() const { return *diff_; }

    // Compares the other database with the open one as it is now and refills the tree.
    void compareAgain();
    // Selects an item's row in the main window (the double-click).
    void showItem(QTreeWidgetItem* item);
    // Takes the rows listed as removed into the open database and compares again.
    void takeRemoved();

private:
    void fill();

    SessionView& core_;
    std::unique_ptr<EditorTables> before_;
    std::unique_ptr<EditorTables> after_; // the open database when last compared
    std::unique_ptr<DatabaseDiff> diff_;
    QString name_;
    QLabel* summary_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QLabel* hint_ = nullptr;
    QPushButton* take_ = nullptr;
};

} // namespace quillon
