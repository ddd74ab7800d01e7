/*
 * Puts a SortRequest into widgets and reads the widgets back into a new request; it sorts nothing
 * itself. Each item of the key box carries its SortKey as data, so both ways go by the key and the
 * items can change places freely.
 */
#include "SortDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillon {

SortDialog::SortDialog(const SortRequest& request, bool selectionAllowed, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Sort Channels"));
    key_ = new QComboBox(this);
    key_->addItem(tr("Name"), static_cast<int>(SortKey::Name));
    key_->addItem(tr("Satellite, then frequency, then name"), static_cast<int>(SortKey::Satellite));
    key_->addItem(tr("Service ID"), static_cast<int>(SortKey::ServiceId));
    // Each SortKey a request can hold needs an item above: for a key without one findData() gives
    // -1 and the box shows nothing chosen.
    key_->setCurrentIndex(key_->findData(static_cast<int>(request.key)));

    wholeList_ = new QRadioButton(tr("The whole list"), this);
    selectionOnly_ = new QRadioButton(tr("Only the selected channels, within their places"), this);
    // When the selection cannot be sorted, a request that asks for it opens on the whole list
    // instead.
    selectionOnly_->setEnabled(selectionAllowed);
    (request.selectionOnly && selectionAllowed ? selectionOnly_ : wholeList_)->setChecked(true);
    descending_ = new QCheckBox(tr("Descending"), this);
    descending_->setChecked(request.descending);

    auto* form = new QFormLayout;
    form->addRow(tr("Sort by:"), key_);
    auto* what = new QGroupBox(tr("Sort"), this);
    auto* whatLayout = new QVBoxLayout(what);
    // The layout makes the group box the parent of both buttons, and radio buttons of one parent
    // exclude each other, so request() needs to look at one of them only.
    whatLayout->addWidget(wholeList_);
    whatLayout->addWidget(selectionOnly_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(what);
    layout->addWidget(descending_);
    layout->addWidget(buttons);
    key_->setFocus();
}

SortRequest SortDialog::request() const
{
    SortRequest r;
    r.key = static_cast<SortKey>(key_->currentData().toInt());
    r.selectionOnly = selectionOnly_->isChecked();
    r.descending = descending_->isChecked();
    return r;
}

} // namespace quillon
