/*
 * Lists the stored snapshots of a receiver's channel data and acts on the current one. refresh
 * reads history_ into snapshots_ and makes one row for each entry in the same order; selected
 * finds the snapshot again by row number, so rows and snapshots_ must change together. Compare,
 * restore, open and export go through run to the caller's callbacks, while keeping and deleting
 * change history_ here and then refresh. A change of current row leads to updateButtons.
 */
#include "ReceiverHistoryWindow.h"

#include "AppSettings.h"
#include "HistoryMessages.h"
#include "QtText.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quillon {

namespace {

// The order must match the header labels set in the constructor; ColumnCount stays last because it
// gives the number of columns.
enum Column { When, Direction, Port, Tv, Radio, Verified, Kept, ColumnCount };

} // namespace

// Takes seconds since 1970 in UTC and shows them in local time, in the locale's short format.
QString snapshotTimeText(std::int64_t utcSeconds)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(utcSeconds), QLocale::ShortFormat);
}

QString snapshotDirectionText(SnapshotDirection direction)
{
    return direction == SnapshotDirection::Upload ? ReceiverHistoryWindow::tr("Upload") : ReceiverHistoryWindow::tr("Download");
}

// The callbacks in actions may be empty; each is tested before it is called.
ReceiverHistoryWindow::ReceiverHistoryWindow(std::string folder, Actions actions, QWidget* parent)
    : QWidget(parent, Qt::Tool) // kept above the main window, as the comparison is
    , history_(std::move(folder))
    , actions_(std::move(actions))
{
    setWindowTitle(tr("Receiver History"));
    // Closing destroys the window, so it must be created with new, and a pointer kept elsewhere
    // dangles after that.
    setAttribute(Qt::WA_DeleteOnClose);
    tree_ = new QTreeWidget(this);
    tree_->setColumnCount(ColumnCount);
    tree_->setHeaderLabels(
        { tr("Date and Time"), tr("Direction"), tr("Port"), tr("TV"), tr("Radio"), tr("Verified"), tr("Kept") });
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // button() uses a Button value as an index, so these texts must stand in the order of that
    // enum.
    const QString texts[]
        = { tr("Compare"), tr("Restore My Lists From It"), tr("Open"), tr("Export as .cdb..."), tr("Keep"), tr("Delete") };
    for (int i = 0; i < 6; ++i)
        buttons_[i] = box->addButton(texts[i], QDialogButtonBox::ActionRole);
    // A click flips the check mark by itself; the refresh in toggleKeep then sets it to what the
    // history holds.
    button(Button::Keep)->setCheckable(true);
    connect(button(Button::Compare), &QPushButton::clicked, this, [this] { run(actions_.compare); });
    connect(button(Button::Restore), &QPushButton::clicked, this, [this] { run(actions_.restore); });
    connect(button(Button::Open), &QPushButton::clicked, this, [this] { run(actions_.open); });
    connect(button(Button::Export), &QPushButton::clicked, this, [this] { run(actions_.exportAs); });
    connect(button(Button::Keep), &QPushButton::clicked, this, &ReceiverHistoryWindow::toggleKeep);
    connect(button(Button::Delete), &QPushButton::clicked, this, &ReceiverHistoryWindow::deleteSelected);
    // Close has the reject role, while the action buttons neither accept nor reject and leave the
    // window open.
    connect(box, &QDialogButtonBox::rejected, this, &QWidget::close);
    // Enter or a double-click compares, as a row of the comparison shows itself; Del deletes
    // as in the lists; Escape closes, as it closes a dialog.
    connect(tree_, &QTreeWidget::itemActivated, this, [this] { run(actions_.compare); });
    tree_->installEventFilter(this);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
    connect(tree_, &QTreeWidget::currentItemChanged, this, &ReceiverHistoryWindow::updateButtons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addWidget(box);
    resize(760, 420);
    rememberGeometry(this, "ReceiverHistoryWindow");
    // Comes last, since it needs the tree and all the buttons.
    refresh();
}

bool ReceiverHistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, which is valid only for key events. Returning true
    // keeps the key from the tree.
    if (watched == tree_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
        deleteSelected();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QPushButton* ReceiverHistoryWindow::button(Button which) const
{
    return buttons_[static_cast<int>(which)];
}

// Returns a copy, so the result outlives a refresh that replaces snapshots_. No current row, or a
// row beyond the list, gives no value.
std::optional<Snapshot> ReceiverHistoryWindow::selected() const
{
    const int row = tree_->currentItem() ? tree_->indexOfTopLevelItem(tree_->currentItem()) : -1;
    if (row < 0 || row >= static_cast<int>(snapshots_.size()))
        return std::nullopt;
    return snapshots_[static_cast<std::size_t>(row)];
}

void ReceiverHistoryWindow::refresh()
{
    // Remembered before the list is replaced, and matched by name below, because new or deleted
    // snapshots shift the row numbers.
    const std::optional<Snapshot> current = selected();
    snapshots_ = history_.list();
    tree_->clear();
    QTreeWidgetItem* again = nullptr;
    for (const Snapshot& s : snapshots_) {
        const SnapshotFacts& f = s.facts;
        auto* item = new QTreeWidgetItem(tree_);
        item->setText(When, snapshotTimeText(f.time));
        item->setText(Direction, snapshotDirectionText(f.direction));
        item->setText(Port, QString::fromStdString(f.port));
        item->setText(Tv, QLocale().toString(f.tvCount));
        item->setText(Radio, QLocale().toString(f.radioCount));
        item->setText(Verified, f.verified ? tr("Yes") : tr("No"));
        item->setText(Kept, f.pinned ? tr("Kept") : QString());
        for (const int column : { Tv, Radio })
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        if (current && current->name == s.name)
            again = item;
    }
    // If the former snapshot is gone the first row becomes current; on an empty list topLevelItem
    // gives null, which leaves no current row.
    tree_->setCurrentItem(again ? again : tree_->topLevelItem(0));
    // Needed besides the signal: on an empty history the current item stays null, no change is
    // signalled, and the buttons would stay enabled.
    updateButtons();
}

void ReceiverHistoryWindow::updateButtons()
{
    const std::optional<Snapshot> s = selected();
    for (QPushButton* b : buttons_)
        b->setEnabled(s.has_value());
    // setChecked does not emit clicked, so this does not run toggleKeep.
    button(Button::Keep)->setChecked(s && s->facts.pinned);
}

// Does nothing without a current snapshot or with an empty callback. The callback gets a local
// copy, which stays valid even if it causes a refresh.
void ReceiverHistoryWindow::run(const std::function<void(const Snapshot&)>& action)
{
    if (const std::optional<Snapshot> s = selected(); s && action)
        action(*s);
}

void ReceiverHistoryWindow::toggleKeep()
{
    const std::optional<Snapshot> s = selected();
    std::string error;
    // The order of the tests matters: setPinned runs whenever there is a snapshot, and tell is
    // looked at only after it failed.
    if (s && !history_.setPinned(s->name, !s->facts.pinned, &error) && actions_.tell)
        actions_.tell(trText(msg::kSnapshotNotChanged).arg(QString::fromLocal8Bit(error.c_str())));
    // Also runs after a failure, so that the button returns to the stored state.
    refresh();
}

void ReceiverHistoryWindow::deleteSelected()
{
    const std::optional<Snapshot> s = selected();
    if (!s)
        return;
    const QString question = trText(s->facts.direction == SnapshotDirection::Upload ? msg::kDeleteUpload : msg::kDeleteDownload)
                                 .arg(snapshotTimeText(s->facts.time));
    // Without an ask callback the deletion goes ahead with no question.
    if (actions_.ask && !actions_.ask(question))
        return;
    std::string error;
    // A failure is reported but does not end the method; the list is still read again.
    if (!history_.remove(s->name, &error) && actions_.tell)
        actions_.tell(trText(msg::kSnapshotNotChanged).arg(QString::fromLocal8Bit(error.c_str())));
    // Taken before refresh, which would otherwise make the first row current. Deleting the last of
    // five rows gives row 4 with four left, so min picks row 3, the new last one.
    const int row = tree_->indexOfTopLevelItem(tree_->currentItem());
    refresh();
    // The row that took the deleted one's place stays current.
    if (tree_->topLevelItemCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(std::min(row, tree_->topLevelItemCount() - 1)));
}

} // namespace quillon
