/*
 * Compares the open tables with a reference database once, as the dialog opens, and shows the
 * outcome as four lists of channels with their counts. The comparison stays in preview_ unchanged,
 * while the boxes and the combo box are read only when options() is called, so a changed choice
 * neither recomputes nor refills the lists. The dialog writes to neither set of tables: it hands
 * out the preview and the choices, and accepting it does no more than close it.
 */
#include "RestoreListsDialog.h"

#include "AppSettings.h"
#include "QtText.h"
#include "TableFacts.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quillon {

namespace {

// A channel as the lists show it: "TV 12: Name" or "Radio 3: Name".
QString channelText(const EditorTables& t, int list, int row)
{
    // The entry is the channel's record number, the row its place in the list, shown from 1: row
    // 11 of list 0 gives "TV 12: " and the name. A record at or past the list's capacity is not
    // looked up and leaves the name empty. The name goes in with the last arg(), so a "%1" within
    // it stays as it is.
    const int record = t.chList(list).entry(row);
    const QString name = record < EditorTables::channelCapacity(list) ? toQString(channelName(t, list, record)) : QString();
    return list == 0 ? RestoreListsDialog::tr("TV %1: %2").arg(row + 1).arg(name)
                     : RestoreListsDialog::tr("Radio %1: %2").arg(row + 1).arg(name);
}

// The object name is what tells the four lists apart. parent owns the list only until addTab()
// takes it into the tab widget's own pages.
QListWidget* channelList(const QString& objectName, const QStringList& lines, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setUniformItemSizes(true); // thousands of rows
    list->addItems(lines);
    return list;
}

} // namespace

RestoreListsDialog::RestoreListsDialog(
    const EditorTables& tables, const EditorTables& reference, const QString& fileName, QWidget* parent)
    : QDialog(parent)
    , preview_(previewRestore(tables, reference))
{
    setWindowTitle(tr("Restore My Lists"));

    // Favourites and locks start ticked. Names and satellites start unticked, as each label says
    // when that choice is meant, and the user has to ask for it.
    favourites_ = new QCheckBox(tr("&Favourite lists, with their names"), this);
    favourites_->setObjectName(QStringLiteral("favourites"));
    favourites_->setChecked(true);
    locks_ = new QCheckBox(tr("&Locks"), this);
    locks_->setObjectName(QStringLiteral("locks"));
    locks_->setChecked(true);
    names_ = new QCheckBox(tr("Channel &names (the broadcaster may have renamed a channel on purpose)"), this);
    names_->setObjectName(QStringLiteral("names"));
    satellites_ = new QCheckBox(tr("&Satellites' order and antenna settings (after a reset to factory settings)"), this);
    satellites_->setObjectName(QStringLiteral("satellites"));
    newChannels_ = new QComboBox(this);
    newChannels_->setObjectName(QStringLiteral("newChannels"));
    newChannels_->addItems({ tr("At the end of their list"), tr("At the top of their list"), tr("Delete them") });

    QStringList matched, added, gone, renamed;
    // List 0 is TV and list 1 radio, so in each tab the TV channels come before the radio
    // channels. A row number means something only in its own tables: referenceRow and the gone
    // rows belong to reference, p.row and the added rows to tables.
    for (int list = 0; list < 2; ++list) {
        const auto l = static_cast<std::size_t>(list);
        for (const RestorePreview::Pair& p : preview_.matched[l])
            matched << channelText(reference, list, p.referenceRow);
        for (const int row : preview_.added[l])
            added << channelText(tables, list, row);
        for (const int row : preview_.gone[l])
            gone << channelText(reference, list, row);
        // Both texts go into one arg() call, which fills the two places in one pass; in two calls
        // a "%2" within the first name would be replaced too.
        for (const RestorePreview::Pair& p : preview_.renamed[l])
            renamed << tr("%1  now  %2").arg(channelText(reference, list, p.referenceRow), channelText(tables, list, p.row));
    }
    auto* summary = new QLabel(tr("%1 channels matched, %2 new, %3 gone, %4 renamed.")
                                   .arg(preview_.matchedCount())
                                   .arg(preview_.addedCount())
                                   .arg(preview_.goneCount())
                                   .arg(preview_.renamedCount()),
        this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("channels"));
    tabs->addTab(channelList(QStringLiteral("matched"), matched, tabs), tr("Matched (%1)").arg(matched.size()));
    tabs->addTab(channelList(QStringLiteral("new"), added, tabs), tr("New (%1)").arg(added.size()));
    tabs->addTab(channelList(QStringLiteral("gone"), gone, tabs), tr("Gone (%1)").arg(gone.size()));
    tabs->addTab(channelList(QStringLiteral("renamed"), renamed, tabs), tr("Renamed (%1)").arg(renamed.size()));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* apply = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    apply->setObjectName(QStringLiteral("apply"));
    // Set once, since the preview does not change while the dialog is open: with no channel
    // matched, Apply stays disabled whatever is ticked.
    apply->setEnabled(preview_.matchedCount() > 0);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("From:"), new QLabel(fileName, this));
    form->addRow(tr("New &channels:"), newChannels_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    for (QCheckBox* box : { favourites_, locks_, names_, satellites_ })
        layout->addWidget(box);
    layout->addWidget(summary);
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons);
    resize(620, 520);
    rememberGeometry(this, "RestoreListsDialog");
    apply->setFocus();
}

RestoreOptions RestoreListsDialog::options() const
{
    RestoreOptions o;
    o.favourites = favourites_->isChecked();
    o.locks = locks_->isChecked();
    o.names = names_->isChecked();
    o.satellites = satellites_->isChecked();
    // Must keep the order of the items added to newChannels_ in the constructor: index 1, "At the
    // top of their list", gives Top. The clamp turns -1, a box with nothing chosen, into 0 and so
    // into End.
    const NewChannels places[] = { NewChannels::End, NewChannels::Top, NewChannels::Delete };
    o.newChannels = places[std::clamp(newChannels_->currentIndex(), 0, 2)];
    return o;
}

} // namespace quillon
