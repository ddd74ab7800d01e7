/*
 * Lets the user pick a satellite and one of its transponders. showTransponders() fills the list
 * whenever the satellite changes, and choice() returns the satellite row kept in the box's data
 * with the list's current row. That row is used as the transponder row as it stands, so the list
 * must keep the satellite's own order, without gaps or sorting.
 */
#include "TransponderChoiceDialog.h"

#include "QtText.h"
#include "TableFacts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillon {

// tables is kept by reference and read again at each change of satellite, so it must outlive the
// dialog.
TransponderChoiceDialog::TransponderChoiceDialog(
    const EditorTables& tables, const TransponderChoice& choice, int channels, QWidget* parent)
    : QDialog(parent)
    , tables_(tables)
{
    setWindowTitle(tr("Move to Transponder"));
    auto* prompt = new QLabel(channels == 1 ? tr("Move the selected channel to this transponder:")
                                            : tr("Move the %1 selected channels to this transponder:").arg(channels),
        this);
    satellites_ = new QComboBox(this);
    // Only satellites with transponders can take the channels; the item's data is its row.
    for (int r = 0; r < tables.satRowCount(); ++r)
        if (transponderRows(tables, r) > 0)
            satellites_->addItem(toQString(satelliteName(tables, r)), r);
    transponders_ = new QListWidget(this);
    transponders_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(satellites_, &QComboBox::currentIndexChanged, this, [this] { showTransponders(0); });
    connect(transponders_, &QListWidget::currentRowChanged, this, [this](int row) { ok_->setEnabled(row >= 0); });
    connect(transponders_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* form = new QFormLayout;
    form->addRow(tr("Satellite:"), satellites_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("Transponder:"), this));
    layout->addWidget(transponders_, 1);
    layout->addWidget(buttons);

    const int at = satellites_->findData(choice.satRow);
    {
        // Without the block a change of index would fill the list through showTransponders(0) just
        // before the call below fills it again. That call is needed in either case, as no signal
        // comes when the index is already right.
        const QSignalBlocker block(satellites_);
        satellites_->setCurrentIndex(at >= 0 ? at : 0);
    }
    showTransponders(at >= 0 ? choice.tpRow : 0);
    transponders_->setFocus();
}

void TransponderChoiceDialog::showTransponders(int row)
{
    transponders_->clear();
    // A box without satellites has no valid data; -1 then leaves the list empty and OK disabled.
    const int sat = satellites_->currentData().isValid() ? satellites_->currentData().toInt() : -1;
    if (sat >= 0) {
        const SatInfoView s = tables_.sat(sat);
        for (int j = 0; j < transponderRows(s); ++j)
            transponders_->addItem(toQString(tuningText(tables_, s.tpList(j))));
    }
    // A row out of range falls back to the first: row 5 of three transponders gives 0. An empty
    // list gives -1.
    transponders_->setCurrentRow(row >= 0 && row < transponders_->count() ? row : (transponders_->count() > 0 ? 0 : -1));
    // Set here too, because currentRowChanged does not come when the row was -1 and stays -1.
    ok_->setEnabled(transponders_->currentRow() >= 0);
}

TransponderChoice TransponderChoiceDialog::choice() const
{
    if (!satellites_->currentData().isValid())
        return {};
    return { satellites_->currentData().toInt(), transponders_->currentRow() };
}

} // namespace quillon
