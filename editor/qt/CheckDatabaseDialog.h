// "Check Database...": the findings of the database check grouped by kind, with counts.
// Double-clicking a finding selects its row in the editor's lists; "Fix" applies the
// ticked fixable kinds through SessionView::FixDatabase (one undo step), lists every change
// it made (to read, copy or save as text) and checks again. "Move to Transponder..." selects
// the channels of the chosen findings of a channel on a free or missing transponder and runs
// that command, then checks again. The dialog reads the tables only through the core, and
// changes them only by that fix.
#pragma once

#include "DatabaseCheck.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillon {

class SessionView;

class CheckDatabaseDialog : public QDialog {
    Q_OBJECT
public:
    CheckDatabaseDialog(SessionView& core, QWidget* parent = nullptr);

    QTreeWidget* tree() const { return tree_; }
    QPushButton* fixButton() const { return fix_; }
    QPushButton* moveButton() const { return move_; }
    QPushButton* saveChangesButton() const { return saveChanges_; }
    // What the last fix changed: a count line, then one line per change.
    QPlainTextEdit* changes() const { return changes_; }
    // Where "Save As..." writes the changes: a file dialog unless replaced (tests). Gets
    // a proposed name and returns the chosen path, empty when the user cancels.
    using PathChooser = std::function<QString(const QString& proposed)>;
    void setSavePathChooser(PathChooser choose) { choosePath_ = std::move(choose); }
    const std::vector<CheckFinding>& findings() const { return findings_; }
    // The ticked fixable kinds.
    std::vector<CheckKind> tickedKinds() const;
    // Runs the check again and refills the tree.
    void recheck();
    // Applies the ticked fixes, shows what changed, and checks again.
    void fixTicked();
    // The findings of a channel on a free or missing transponder among the selected rows
    // (a selected group stands for all of its findings).
    std::vector<CheckFinding> selectedTransponderFindings() const;
    // Selects their channels and moves them to a transponder the user picks.
    void moveSelectedToTransponder();
    // Writes the changes of the last fix to a text file the user chooses.
    void saveChanges();

signals:
    // A double-click selected the finding's row in the editor (whose window may need to
    // move off it).
    void findingShown(const CheckFinding& finding);

private:
    void showFinding(QTreeWidgetItem* item);
    void updateFixButton();

    SessionView& core_;
    std::vector<CheckFinding> findings_;
    QLabel* summary_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QPlainTextEdit* changes_ = nullptr;
    QPushButton* fix_ = nullptr;
    QPushButton* move_ = nullptr;
    QPushButton* saveChanges_ = nullptr;
    PathChooser choosePath_;
};

} // namespace quillon
