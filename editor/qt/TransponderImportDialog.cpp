/*
 * Shows what importing a transponder list into one satellite of the database would do. The
 * constructor picks the list's satellite that fits best and then calls replan(), which computes
 * plan_, writes the summary, sets Apply and fills the table. Each change of the list's satellite
 * or of the Remove box runs replan() again, so what is on show and what Apply stands for come from
 * the same plan. The database tables are only read.
 */
#include "TransponderImportDialog.h"

#include "CaseFold.h"
#include "NameText.h"
#include "QtText.h"
#include "TableFacts.h"
#include "TransponderCleanup.h"
#include "TuningText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quillon {

namespace {

using Action = TpImportEntry::Action;

QString tuningText(int frequency, bool horizontal, int symbolRate, int fec)
{
    // The FEC in the user's language ("AUTO"); the numbers and H / V as they are.
    QString text = toQString(previewTuningText(frequency, horizontal, symbolRate, -1));
    // Asked with -1, the preview text must end in exactly one character in place of the FEC; it is
    // cut off and the translated FEC put there. A negative fec keeps the text as it came.
    if (fec >= 0) {
        text.chop(1);
        text += trText(fecText(static_cast<unsigned>(fec)));
    }
    return text;
}

QString actionText(const TpImportEntry& e)
{
    switch (e.action) {
    case Action::Add:
        return TransponderImportDialog::tr("Add");
    case Action::Update:
        return TransponderImportDialog::tr("Update");
    case Action::Unchanged:
        return TransponderImportDialog::tr("Unchanged");
    case Action::Remove:
        return TransponderImportDialog::tr("Remove");
    case Action::Keep:
        return e.channels == 1 ? TransponderImportDialog::tr("Keep: a channel uses it")
                               : TransponderImportDialog::tr("Keep: %1 channels use it").arg(e.channels);
    case Action::SkipDvbS2:
        return TransponderImportDialog::tr("Skip: DVB-S2 or out of range");
    case Action::SkipUnknownFec:
        return TransponderImportDialog::tr("Skip: unknown FEC");
    case Action::SkipUnreadable:
        return TransponderImportDialog::tr("Skip: unreadable");
    case Action::Duplicate:
        return TransponderImportDialog::tr("Skip: duplicate");
    case Action::NoRoom:
        return TransponderImportDialog::tr("Skip: no room");
    }
    // The switch has no default, so a compiler can warn of an action without a text; a value
    // outside the enum gives an empty one.
    return {};
}

// The list's satellite that the database satellite most likely is: the one at the position
// its name ends in, else the one of its name, else the first.
int likelySatellite(const TransponderSource& source, const std::string& name)
{
    // The position is tried over the whole list before any name is, so a later satellite at the
    // right position wins over an earlier one with the right name. Satellites of unknown position
    // can match by name only.
    const std::optional<int> position = positionInName(name);
    for (std::size_t i = 0; i < source.satellites.size(); ++i)
        if (position && source.satellites[i].positionKnown && source.satellites[i].position == *position)
            return static_cast<int>(i);
    // Both names are folded alike, and the list's name may go on after the database's: "Sat A"
    // finds "Sat A North", but not the other way round.
    const std::u16string wanted = folded(fromUtf8(name));
    for (std::size_t i = 0; i < source.satellites.size(); ++i)
        if (folded(fromUtf8(source.satellites[i].name)).starts_with(wanted))
            return static_cast<int>(i);
    return 0;
}

} // namespace

TransponderImportDialog::TransponderImportDialog(
    const EditorTables& tables, int satRow, const TransponderSource& source, const QString& fileName, QWidget* parent)
    : QDialog(parent)
    , tables_(tables)
    , satRow_(satRow)
    , source_(source)
{
    setWindowTitle(tr("Import Transponders"));
    const std::string satName = toUtf8(satelliteName(tables, satRow));

    sourceSatellite_ = new QComboBox(this);
    sourceSatellite_->setObjectName(QStringLiteral("sourceSatellite"));
    for (const SourceSatellite& s : source.satellites) {
        const int n = static_cast<int>(s.transponders.size());
        // All three texts go into one arg() call, so a "%3" within a satellite's name is left as
        // it is. A satellite of unknown position shows "?".
        sourceSatellite_->addItem(
            QStringLiteral("%1  %2 (%3)")
                .arg(s.positionKnown ? QString::fromStdString(positionText(s.position)) : QStringLiteral("?"),
                    QString::fromStdString(s.name), n == 1 ? tr("1 transponder") : tr("%1 transponders").arg(n)));
    }
    sourceSatellite_->setCurrentIndex(likelySatellite(source, satName));
    // With one satellite there is nothing to choose; the focus then goes to Apply at the end of
    // the constructor.
    sourceSatellite_->setEnabled(source.satellites.size() > 1);
    removeMissing_
        = new QCheckBox(tr("&Remove missing: the satellite's transponders the list lacks (those channels use stay)"), this);
    removeMissing_->setObjectName(QStringLiteral("removeMissing"));
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setWordWrap(true);

    preview_ = new QTableWidget(0, 4, this);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setHorizontalHeaderLabels({ tr("Change"), tr("Transponder"), tr("Now"), tr("Line") });
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->setSelectionBehavior(QAbstractItemView::SelectRows);
    preview_->verticalHeader()->hide();
    preview_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    preview_->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(this);
    apply_ = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    apply_->setObjectName(QStringLiteral("apply"));
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Satellite:"), new QLabel(QString::fromStdString(satName), this));
    form->addRow(tr("File:"), new QLabel(fileName, this));
    form->addRow(tr("Satellite of the &list:"), sourceSatellite_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(removeMissing_);
    layout->addWidget(summary_);
    layout->addWidget(preview_, 1);
    layout->addWidget(buttons);

    // Connected only now, since replan() uses the summary, the table and the Apply button, and
    // setting the likely satellite above should not run it early. The call below makes the first
    // plan.
    connect(sourceSatellite_, &QComboBox::currentIndexChanged, this, &TransponderImportDialog::replan);
    connect(removeMissing_, &QCheckBox::toggled, this, &TransponderImportDialog::replan);
    replan();
    resize(620, 480);
    (sourceSatellite_->isEnabled() ? static_cast<QWidget*>(sourceSatellite_) : apply_)->setFocus();
}

void TransponderImportDialog::replan()
{
    // With nothing chosen in the box the first satellite is used, so source_ must hold at least
    // one.
    const auto& sat = source_.satellites[static_cast<std::size_t>(std::max(sourceSatellite_->currentIndex(), 0))];
    plan_ = planTransponderImport(tables_, satRow_, sat, removeMissing_->isChecked());
    QString summary = trText(tpImportSummaryText(plan_.counts));
    if (!summary.isEmpty())
        summary[0] = summary[0].toUpper();
    // The full stop has to be the last character here: the text about a full table is inserted
    // right before it.
    summary += QLatin1Char('.');
    // A satellite with no usable row is refused; what reading the list warned of comes first.
    const UiText unusable = unusableSourceSatellite(sat);
    // A refused satellite replaces the summary of the counts altogether. Otherwise a full table
    // adds its clause, so that "A." becomes "A; B."
    if (!unusable.source.empty())
        summary = trText(unusable);
    else if (const UiText full = transponderTableFullText(tables_, plan_.counts.noRoom); !full.source.empty())
        summary.insert(summary.size() - 1, QStringLiteral("; ") + trText(full));
    // Walked backwards because each warning is put in front: warnings A and B end up as A, B and
    // then the summary, each on its own line.
    for (auto w = source_.warnings.rbegin(); w != source_.warnings.rend(); ++w)
        summary = QString::fromStdString(*w) + QLatin1Char('\n') + summary;
    summary_->setText(summary);
    // Both must hold: a refused satellite keeps Apply disabled even if the plan has changes.
    apply_->setEnabled(plan_.changes() && unusable.source.empty());

    preview_->setRowCount(static_cast<int>(plan_.entries.size()));
    for (int r = 0; r < preview_->rowCount(); ++r) {
        const TpImportEntry& e = plan_.entries[static_cast<std::size_t>(r)];
        // Remove and Keep are about transponders of the database that the list lacks, so they show
        // the database's tuning and no line number.
        const bool fromList = e.action != Action::Remove && e.action != Action::Keep;
        // A negative index means that no transponder of the database belongs to the entry, so its
        // old values are not shown.
        const bool inDatabase = e.tpIndex >= 0;
        QString now = inDatabase ? tuningText(e.oldFrequency, e.oldHorizontal, e.oldSymbolRate, e.oldFec) : QString();
        QString row = fromList ? tuningText(e.row.frequency, e.row.horizontal, e.row.symbolRate, e.row.fec) : now;
        // For a circular row the horizontal flag tells the direction instead: set is left, clear
        // is right.
        if (fromList && e.row.circular)
            row += tr(" (circular %1)").arg(e.row.horizontal ? tr("left") : tr("right"));
        // The third column is filled for an update only, where the old tuning stands beside the
        // new one; for Remove and Keep it would repeat the second.
        const QString cells[] = { actionText(e), row, e.action == Action::Update ? now : QString(),
            fromList ? QString::number(e.row.line) : QString() };
        // The table owns the items and deletes the one a new item replaces, so planning again
        // leaves none behind.
        for (int c = 0; c < 4; ++c)
            preview_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    preview_->resizeColumnsToContents();
}

} // namespace quillon
