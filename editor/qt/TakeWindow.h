// "Take From Another Database...": the satellites of another database, each with its
// transponders and their channels, with tick boxes, in a window of its own beside the main
// window. A satellite's box ticks everything under it, a transponder's its channels; what
// the open database has already shows greyed without a box. The counts say what a take would
// add; Take takes the ticked rows as one undo step (SessionView::TakeChannels).
#pragma once

#include "EditorTables.h"
#include "TakeChannels.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillon {

class SessionView;

// What a take did, for a line under a list: what was taken, what does not fit, or that
// everything chosen was there already.
QString takeResultText(const TakePlan& plan);

class TakeWindow : public QWidget {
    Q_OBJECT
public:
    // other: the database to take from; name: how the window names it ("demo.cdb").
    TakeWindow(SessionView& core, std::unique_ptr<EditorTables> other, const QString& name, QWidget* parent = nullptr);
    ~TakeWindow() override;

    QTreeWidget* tree() const { return tree_; }
    QLabel* counts() const { return counts_; }
    QPushButton* takeButton() const { return take_; }

    // What the ticks choose.
    TakeChoice choice() const;
    // Takes the ticked rows into the open database and shows the window anew.
    void take();
    // Pairs the other database with the open one as it is now and fills the tree, unticked.
    void refill();
    // The counts and the Take button for the ticks as they are now.
    void updateCounts();

private:
    SessionView& core_;
    std::unique_ptr<EditorTables> other_;
    QString name_;
    QLabel* summary_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QLabel* counts_ = nullptr;
    QPushButton* take_ = nullptr;
    QTimer countLater_; // one count after a tick that changes many boxes
};

} // namespace quillon
