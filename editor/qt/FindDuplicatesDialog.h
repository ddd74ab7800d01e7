// "Find Duplicates...": the groups of channels listed more than once (Duplicates.h), each
// with its channels (number, name, tuning, favourite lists, lock) and the one to keep
// ticked; the user may tick another. "Remove Duplicates" removes the others of the ticked
// groups through the session (SessionView.h) (one undo step) and looks again. Only the
// groups of the same service are ticked at first. The dialog reads the tables only through
// the session, and changes them only by that removal.
#pragma once

#include "Duplicates.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillon {

class SessionView;

class FindDuplicatesDialog : public QDialog {
    Q_OBJECT
public:
    FindDuplicatesDialog(SessionView& core, QWidget* parent = nullptr);

    QTreeWidget* tree() const { return tree_; }
    QPushButton* removeButton() const { return remove_; }
    // The ticked groups, each with the keeper the user chose.
    std::vector<DuplicateGroup> tickedGroups() const;
    // Looks for duplicates again and refills the tree.
    void refind();
    // Removes the others of the ticked groups and looks again.
    void removeTicked();

private:
    void keeperTicked(QTreeWidgetItem* item);

    SessionView& core_;
    std::vector<DuplicateGroup> groups_;
    QLabel* summary_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QLabel* changes_ = nullptr;
    QPushButton* remove_ = nullptr;
};

} // namespace quillon
