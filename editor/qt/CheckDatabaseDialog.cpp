/*
 * Runs the database check and shows its findings as a two-level tree, a group per kind with its
 * findings below. The tree holds no findings, only indexes into findings_, so the two are valid
 * only together and recheck() replaces both in one go. The buttons work from the tree's ticks and
 * selection: handlers turn these back into kinds or findings, pass them to the core, then call
 * recheck(), since the tables may have changed under the old indexes.
 */
#include "CheckDatabaseDialog.h"

#include "CommandIds.h"
#include "QtText.h"
#include "SessionView.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quillon {

namespace {

// Where a tree item's data keeps what it stands for: a kind (group rows) or a finding.
constexpr int kKindRole = Qt::UserRole;
// An index into findings_, good until the next recheck(); group rows hold -1, so the range checks
// on it also tell a group from a finding.
constexpr int kFindingRole = Qt::UserRole + 1;

QString repairText(CheckRepair r)
{
    switch (r) {
    case CheckRepair::Fix:
        return CheckDatabaseDialog::tr("can be fixed");
    case CheckRepair::Manual:
        return CheckDatabaseDialog::tr("to fix by hand");
    case CheckRepair::Info:
        return CheckDatabaseDialog::tr("information");
    }
    return {};
}

// The kinds of a channel whose transponder is outside the table, free or of no satellite:
// moving the channel to a transponder settles them.
bool onMissingTransponder(CheckKind k)
{
    // selectedTransponderFindings() uses this to drop selected findings that a move would not
    // settle.
    return k == CheckKind::ChannelTpOutOfTable || k == CheckKind::ChannelTpFree || k == CheckKind::ChannelTpNoSatellite;
}

} // namespace

CheckDatabaseDialog::CheckDatabaseDialog(SessionView& core, QWidget* parent)
    : QDialog(parent)
    , core_(core)
{
    setWindowTitle(tr("Check Database"));
    summary_ = new QLabel(this);
    tree_ = new QTreeWidget(this);
    tree_->setColumnCount(1);
    tree_->header()->hide();
    // Spares the view measuring every row, which counts when a check finds thousands; it holds
    // because each row is a single line of text.
    tree_->setUniformRowHeights(true);
    // A fix may change thousands of rows: every change is listed, read-only but selectable.
    changes_ = new QPlainTextEdit(this);
    changes_->setReadOnly(true);
    changes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    changes_->hide();

    // Only Close has a role that ends the dialog; the ActionRole buttons added below leave it
    // open, each with its own clicked handler.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    fix_ = buttons->addButton(tr("Fix"), QDialogButtonBox::ActionRole);
    move_ = buttons->addButton(tr("Move to Transponder..."), QDialogButtonBox::ActionRole);
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(move_, &QPushButton::clicked, this, &CheckDatabaseDialog::moveSelectedToTransponder);
    connect(
        tree_, &QTreeWidget::itemSelectionChanged, this, [this] { move_->setEnabled(!selectedTransponderFindings().empty()); });
    saveChanges_ = buttons->addButton(tr("Save As..."), QDialogButtonBox::ActionRole);
    saveChanges_->setToolTip(tr("Save the list of changes as a text file"));
    saveChanges_->hide();
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(fix_, &QPushButton::clicked, this, &CheckDatabaseDialog::fixTicked);
    connect(saveChanges_, &QPushButton::clicked, this, &CheckDatabaseDialog::saveChanges);
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { showFinding(item); });
    // A tick on a group arrives as itemChanged, so Fix goes grey as soon as the last fixable group
    // is unticked.
    connect(tree_, &QTreeWidget::itemChanged, this, [this] { updateFixButton(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(tree_, 2);
    layout->addWidget(changes_, 1);
    layout->addWidget(buttons);
    resize(760, 480);
    // Comes last because it fills the tree and sets the summary and the buttons, which must all
    // exist by now.
    recheck();
}

void CheckDatabaseDialog::recheck()
{
    findings_ = checkDatabase(core_.tables());
    // Filling the tree would otherwise emit itemChanged and selection changes for a half-built
    // tree, whose handlers read it together with findings_. As the handlers stay silent until the
    // end, both buttons are updated by hand below.
    const QSignalBlocker block(tree_);
    tree_->clear();
    int fixable = 0;
    // One pass over the findings per kind: groups follow the order of checkKinds(), findings keep
    // their order within a group, and a kind without findings gets no group.
    for (const CheckKindInfo& k : checkKinds()) {
        QTreeWidgetItem* group = nullptr;
        int count = 0;
        for (std::size_t i = 0; i < findings_.size(); ++i) {
            if (findings_[i].kind != k.kind)
                continue;
            if (!group) {
                group = new QTreeWidgetItem(tree_);
                group->setData(0, kKindRole, static_cast<int>(k.kind));
                group->setData(0, kFindingRole, -1);
            }
            auto* item = new QTreeWidgetItem(group, { trText(findings_[i].message) });
            item->setData(0, kFindingRole, static_cast<int>(i));
            ++count;
        }
        if (!group)
            continue;
        group->setText(0, tr("%1 (%2, %3)").arg(trText(k.title)).arg(count).arg(repairText(k.repair)));
        if (k.repair == CheckRepair::Fix) {
            group->setFlags(group->flags() | Qt::ItemIsUserCheckable);
            // Every recheck ticks all fixable groups anew, so a kind the user had unticked is
            // ticked again after a fix or a move.
            group->setCheckState(0, Qt::Checked);
            fixable += count;
        }
    }
    // A short list opens whole; a long one shows its groups, to be opened one at a time.
    if (findings_.size() <= 30)
        tree_->expandAll();
    summary_->setText(findings_.empty() ? tr("No findings: the database is consistent.")
                                        : tr("%1 findings, %2 of them can be fixed. Double-click a finding to select its row.")
                                              .arg(findings_.size())
                                              .arg(fixable));
    updateFixButton();
    move_->setEnabled(!selectedTransponderFindings().empty());
}

std::vector<CheckKind> CheckDatabaseDialog::tickedKinds() const
{
    std::vector<CheckKind> kinds;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* group = tree_->topLevelItem(i);
        const auto kind = static_cast<CheckKind>(group->data(0, kKindRole).toInt());
        // A group that cannot be fixed never gets a check state and reads as unchecked.
        if (isFixable(kind) && group->checkState(0) == Qt::Checked)
            kinds.push_back(kind);
    }
    return kinds;
}

void CheckDatabaseDialog::fixTicked()
{
    const std::vector<CheckKind> kinds = tickedKinds();
    if (kinds.empty())
        return;
    const std::vector<UiText> changes = core_.FixDatabase(kinds);
    QStringList lines { changes.size() == 1 ? tr("1 change made.") : tr("%1 changes made.").arg(changes.size()) };
    for (const UiText& change : changes)
        lines << trText(change);
    changes_->setPlainText(lines.join(QLatin1Char('\n')));
    changes_->show();
    saveChanges_->setVisible(!changes.empty());
    // Leaves changes_ alone, so the list of what was done stays beside the new findings.
    recheck();
}

std::vector<CheckFinding> CheckDatabaseDialog::selectedTransponderFindings() const
{
    // A flag per finding rather than a list, so a finding selected both itself and through its
    // group counts once, and the result keeps the order of findings_. With group rows 3 and 4
    // selected along with row 4, the result has 3 and 4, once each.
    std::vector<bool> chosen(findings_.size(), false);
    for (const QTreeWidgetItem* item : tree_->selectedItems()) {
        const int i = item->data(0, kFindingRole).toInt();
        if (i >= 0 && i < static_cast<int>(findings_.size())) {
            chosen[static_cast<std::size_t>(i)] = true;
            continue;
        }
        // Reached only by a group row, whose own index is -1: it stands for all its children.
        for (int c = 0; c < item->childCount(); ++c) {
            const int k = item->child(c)->data(0, kFindingRole).toInt();
            if (k >= 0 && k < static_cast<int>(findings_.size()))
                chosen[static_cast<std::size_t>(k)] = true;
        }
    }
    std::vector<CheckFinding> out;
    for (std::size_t i = 0; i < findings_.size(); ++i)
        if (chosen[i] && onMissingTransponder(findings_[i].kind) && findings_[i].area == CheckArea::Channels)
            out.push_back(findings_[i]);
    return out;
}

void CheckDatabaseDialog::moveSelectedToTransponder()
{
    const std::vector<CheckFinding> chosen = selectedTransponderFindings();
    // The command acts on the editor's selection, so it must not run unless the channels were
    // selected first; otherwise it would move whatever was selected before.
    if (chosen.empty() || !core_.SelectFindingChannels(chosen))
        return;
    core_.runCommand(cmd::ChMoveToTransponder);
    recheck();
}

void CheckDatabaseDialog::saveChanges()
{
    // The file dialog is installed at the first save unless a chooser was set earlier, and then
    // kept for later saves.
    if (!choosePath_)
        choosePath_ = [this](const QString& proposed) {
            return QFileDialog::getSaveFileName(
                this, tr("Save Changes As"), proposed, tr("Text Files (*.txt)") + QStringLiteral(";;") + tr("All Files (*)"));
        };
    const QString path = choosePath_(tr("database changes") + QStringLiteral(".txt"));
    if (path.isEmpty())
        return;
    // Whole or not at all: a short write leaves the file as it was.
    QSaveFile file(path);
    // The lines were joined without a final line break, so one is added here.
    const QByteArray text = (changes_->toPlainText() + QLatin1Char('\n')).toUtf8();
    // The chain stops at the first step that fails, and only commit() puts the new content in
    // place of the old file.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush() && file.commit();
    if (!written) {
        // Read before cancelWriting(), which can put its own message in place of the real cause.
        const QString why = file.errorString();
        file.cancelWriting();
        QMessageBox::warning(this, windowTitle(), tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), why));
    }
}

void CheckDatabaseDialog::showFinding(QTreeWidgetItem* item)
{
    // A null item and a group row both give -1 and do nothing.
    const int i = item ? item->data(0, kFindingRole).toInt() : -1;
    if (i < 0 || i >= static_cast<int>(findings_.size()))
        return;
    core_.ShowFinding(findings_[static_cast<std::size_t>(i)]);
    emit findingShown(findings_[static_cast<std::size_t>(i)]);
}

void CheckDatabaseDialog::updateFixButton()
{
    fix_->setEnabled(!tickedKinds().empty());
}

} // namespace quillon
