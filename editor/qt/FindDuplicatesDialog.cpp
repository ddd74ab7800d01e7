/*
 * Shows groups of duplicate channels as a two-level tree and passes the ticked ones to the session
 * for removal. refind asks for the groups, keeps them in groups_ and builds one top row for each,
 * with the channels as children; item data holds indexes back into groups_, so tree and vector
 * must be refilled together. keeperTicked writes the user's choice of keeper into groups_,
 * tickedGroups reads it from there, and removeTicked hands those groups to the session and calls
 * refind, since the old rows no longer match the tables.
 */
#include "FindDuplicatesDialog.h"

#include "AppSettings.h"
#include "CheckSupport.h"
#include "Export.h"
#include "QtText.h"
#include "SessionView.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quillon {

namespace {

// Where an item's data keeps what it stands for: its group, and for a channel its place in
// the group (-1 on a group's row).
constexpr int kGroupRole = Qt::UserRole;
constexpr int kMemberRole = Qt::UserRole + 1;

// Walks the row until the key matches and turns a number into decimal text; a key the row doesn't
// have gives an empty string, so its cell stays blank.
QString field(const ExportRow& row, const char* key)
{
    for (const ExportField& f : row)
        if (f.key == key)
            return f.kind == ExportField::Number ? QString::number(f.number) : QString::fromStdString(f.text);
    return {};
}

} // namespace

FindDuplicatesDialog::FindDuplicatesDialog(SessionView& core, QWidget* parent)
    : QDialog(parent)
    , core_(core)
{
    setWindowTitle(tr("Find Duplicates"));
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    tree_ = new QTreeWidget(this);
    tree_->setColumnCount(5);
    tree_->setHeaderLabels({ tr("Number"), tr("Name"), tr("Tuning"), tr("Favourite lists"), tr("Lock") });
    tree_->setUniformRowHeights(true);
    changes_ = new QLabel(this);
    changes_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // ActionRole makes the box emit neither accepted nor rejected, so the dialog stays open after
    // a removal and can show the result.
    remove_ = buttons->addButton(tr("Remove Duplicates"), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(remove_, &QPushButton::clicked, this, &FindDuplicatesDialog::removeTicked);
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { keeperTicked(item); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(tree_, 1);
    layout->addWidget(changes_);
    layout->addWidget(buttons);
    resize(820, 520);
    rememberGeometry(this, "FindDuplicatesDialog");
    // Comes last because it fills the tree and sets the summary and the button, which must exist
    // by then.
    refind();
}

void FindDuplicatesDialog::refind()
{
    const EditorTables& t = core_.tables();
    groups_ = findDuplicates(t);
    const auto lists = check::favBitsFromLists(t);
    // Filling the tree would emit itemChanged. A new group row has no kMemberRole yet, and toInt
    // on the missing value gives 0, so keeperTicked would take it for a channel and use its null
    // parent.
    const QSignalBlocker block(tree_);
    tree_->clear();
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const DuplicateGroup& group = groups_[g];
        auto* top = new QTreeWidgetItem(tree_);
        top->setText(0,
            tr("%1, %2: %3 channels")
                .arg(trText(duplicateKindInfo(group.kind).title))
                .arg(group.list == 1 ? tr("Radio") : tr("TV"))
                .arg(group.rows.size()));
        // Takes effect only on an item that is already in a tree, which the constructor call above
        // sees to.
        top->setFirstColumnSpanned(true);
        top->setData(0, kGroupRole, static_cast<int>(g));
        top->setData(0, kMemberRole, -1);
        top->setFlags(top->flags() | Qt::ItemIsUserCheckable);
        top->setCheckState(0, group.kind == DuplicateKind::SameService ? Qt::Checked : Qt::Unchecked);
        for (std::size_t i = 0; i < group.rows.size(); ++i) {
            const int p = group.rows[i];
            // A group's rows are places in the list; the lock and the favourite bits are looked up
            // by the entry at that place, not by the place itself.
            const int e = t.chList(group.list).entry(p);
            const ExportRow row = exportChannel(t, group.list, e, p + 1);
            auto* item = new QTreeWidgetItem(top,
                { field(row, "number"), field(row, "name"), field(row, "tuning"),
                    trText(check::favListNumbers(lists[group.list][static_cast<std::size_t>(e)])),
                    t.channel(group.list, e).locked() ? tr("Locked") : QString() });
            item->setData(0, kGroupRole, static_cast<int>(g));
            item->setData(0, kMemberRole, static_cast<int>(i));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, static_cast<int>(i) == group.keep ? Qt::Checked : Qt::Unchecked);
            item->setToolTip(0, tr("Ticked: the channel to keep"));
        }
    }
    tree_->expandAll();
    tree_->resizeColumnToContents(1);
    summary_->setText(groups_.empty()
            ? tr("No duplicates found.")
            : tr("%1 groups. In each, the ticked channel stays and takes the favourite lists and the lock of the others. "
                 "Tick the groups to clean up.")
                  .arg(groups_.size()));
    // Set by hand, as the blocked signals can't reach keeperTicked.
    remove_->setEnabled(!tickedGroups().empty());
}

void FindDuplicatesDialog::keeperTicked(QTreeWidgetItem* item)
{
    const int member = item->data(0, kMemberRole).toInt();
    // The check states set below would otherwise emit itemChanged and enter this method again.
    const QSignalBlocker block(tree_);
    if (member >= 0) {
        // One keeper a group: ticking a channel unticks the others; the keeper stays ticked.
        QTreeWidgetItem* top = item->parent();
        const auto g = static_cast<std::size_t>(item->data(0, kGroupRole).toInt());
        // With keeper 0 of three, ticking 2 sets keep to 2 and the loop unticks 0. Unticking 2
        // leaves keep at 2, so the loop ticks it again.
        if (item->checkState(0) == Qt::Checked)
            groups_[g].keep = member;
        for (int i = 0; i < top->childCount(); ++i)
            top->child(i)->setCheckState(0, i == groups_[g].keep ? Qt::Checked : Qt::Unchecked);
    }
    remove_->setEnabled(!tickedGroups().empty());
}

std::vector<DuplicateGroup> FindDuplicatesDialog::tickedGroups() const
{
    std::vector<DuplicateGroup> ticked;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = tree_->topLevelItem(i);
        if (top->checkState(0) == Qt::Checked)
            ticked.push_back(groups_[static_cast<std::size_t>(top->data(0, kGroupRole).toInt())]);
    }
    return ticked;
}

void FindDuplicatesDialog::removeTicked()
{
    const std::vector<DuplicateGroup> ticked = tickedGroups();
    if (ticked.empty())
        return;
    const std::size_t removed = core_.RemoveDuplicates(ticked).size();
    // refind leaves this label alone, so the count stays readable after the tree is rebuilt.
    changes_->setText(removed == 1 ? tr("1 channel removed.") : tr("%1 channels removed.").arg(removed));
    refind();
}

} // namespace quillon
