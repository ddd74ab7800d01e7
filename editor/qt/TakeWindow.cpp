/*
 * Shows another database as a tree of satellites, transponders and channels and takes the ticked
 * rows into the open one. refill() pairs the two databases and builds the rows, choice() turns the
 * ticks back into row and record numbers, and updateCounts() plans that choice without carrying it
 * out. take() passes the same choice to core_ and then refills the tree, as the pairing has
 * changed. The kind and number kept in each item's data are the only link from a tree row back to
 * other_.
 */
#include "TakeWindow.h"

#include "AppSettings.h"
#include "QtText.h"
#include "SessionView.h"
#include "TableFacts.h"
#include "TuningText.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <vector>

namespace quillon {

namespace {

// What a row stands for: its kind, and the other database's satellite row, transponder
// record or channel (list and row).
constexpr int kKindRole = Qt::UserRole;
// One int holds either number; for a channel the list goes above bit 16 and the row below it, so a
// row must stay under 65536.
constexpr int kWhereRole = Qt::UserRole + 1;
enum Kind { Satellite, Transponder, Channel };

constexpr int kNameColumn = 0, kDetailColumn = 1, kStatusColumn = 2;

// A null parent makes a top row of the tree. there counts for channels only: refill() passes false
// for satellites and transponders and tells their pairing in the last column.
QTreeWidgetItem* row(QTreeWidgetItem* parent, QTreeWidget* tree, Kind kind, int where, const QStringList& texts, bool there)
{
    auto* item = parent ? new QTreeWidgetItem(parent, texts) : new QTreeWidgetItem(tree, texts);
    item->setData(kNameColumn, kKindRole, kind);
    item->setData(kNameColumn, kWhereRole, where);
    if (kind == Channel && there) {
        // Nothing to take: no box, greyed.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setDisabled(true);
        return item;
    }
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | (kind == Channel ? Qt::NoItemFlags : Qt::ItemIsAutoTristate));
    // The flags alone draw no box; an item shows one only once it has a check state.
    item->setCheckState(kNameColumn, Qt::Unchecked);
    return item;
}

} // namespace

TakeWindow::TakeWindow(SessionView& core, std::unique_ptr<EditorTables> other, const QString& name, QWidget* parent)
    : QWidget(parent, Qt::Tool) // kept above the main window, as the comparison is
    , core_(core)
    , other_(std::move(other))
    , name_(name)
{
    setWindowTitle(tr("Take From %1").arg(name));
    // Closing deletes the window and other_ with it, so the window must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    summary_
        = new QLabel(tr("The satellites of %1 with their transponders and channels. Tick what to take into the open database; "
                        "what it has already is greyed.")
                         .arg(name),
            this);
    summary_->setWordWrap(true);
    tree_ = new QTreeWidget(this);
    tree_->setColumnCount(3);
    tree_->setHeaderLabels({ tr("Name"), tr("Tuning or service"), tr("Open database") });
    tree_->setUniformRowHeights(true);
    tree_->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    tree_->header()->setStretchLastSection(false);
    counts_ = new QLabel(this);
    counts_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    take_ = buttons->addButton(tr("Take"), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(take_, &QPushButton::clicked, this, &TakeWindow::take);
    // A plain widget does not close on Escape by itself, as a dialog does.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
    // A satellite's box changes hundreds of boxes under it: the counts follow once.
    countLater_.setSingleShot(true);
    // With interval 0 the timer fires when control is back in the event loop, and start() on a
    // running timer only restarts it, so a burst of itemChanged signals ends in one
    // updateCounts().
    countLater_.setInterval(0);
    connect(&countLater_, &QTimer::timeout, this, &TakeWindow::updateCounts);
    connect(tree_, &QTreeWidget::itemChanged, this, [this] { countLater_.start(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(tree_, 1);
    layout->addWidget(counts_);
    layout->addWidget(buttons);
    resize(680, 600);
    rememberGeometry(this, "TakeWindow");
    refill();
}

TakeWindow::~TakeWindow() = default;

void TakeWindow::refill()
{
    // Keeps the new rows from sending itemChanged; the call of updateCounts() at the end stands in
    // for those signals.
    const QSignalBlocker quiet(tree_);
    tree_->clear();
    const EditorTables& from = *other_;
    const TakeSource source(core_.tables(), from);
    const QString inOpen = tr("in the open database");
    const QString isNew = tr("new");

    // The other's channels by transponder record, in list order (TV first).
    std::map<int, std::vector<std::pair<int, int>>> channelsOf; // record -> (list, row)
    for (int list = 0; list < 2; ++list)
        for (int p = 0; p < from.orderCount(list); ++p) {
            const int record = from.chList(list).entry(p);
            // A channel for which the source finds no satellite joins no group and so gets no row
            // in the tree.
            if (source.channelSatellite(list, p) >= 0)
                channelsOf[from.channel(list, record).tpIndex()].emplace_back(list, p);
        }
    for (int s = 0; s < from.satRowCount(); ++s) {
        const SatInfoView sat = from.sat(s);
        QTreeWidgetItem* satItem = row(nullptr, tree_, Satellite, s,
            { toQString(satelliteName(from, s)), QString(), source.satellitePair(s) >= 0 ? inOpen : isNew }, false);
        for (int j = 0; j < transponderRows(sat); ++j) {
            const int x = sat.tpList(j);
            // Such an entry names no transponder record and must not be used as an index.
            if (x >= kTpCapacity)
                continue;
            const TpInfoView tp = from.tp(x);
            QTreeWidgetItem* tpItem = row(satItem, tree_, Transponder, x,
                { toQString(tuningText(tp)), trText(fecText(tp.fec())), source.transponderPair(x) >= 0 ? inOpen : isNew }, false);
            const auto found = channelsOf.find(x);
            if (found == channelsOf.end())
                continue;
            for (const auto& [list, p] : found->second) {
                const int record = from.chList(list).entry(p);
                const ChInfoView c = from.channel(list, record);
                const bool there = source.channelThere(list, p);
                const QString kind = list == 0 ? tr("TV, service %1") : tr("Radio, service %1");
                row(tpItem, tree_, Channel, (list << 16) | p,
                    { toQString(channelName(from, list, record)), kind.arg(c.serviceId()), there ? inOpen : isNew }, there);
            }
            // If a second entry names the same record, it gets a transponder row without channels,
            // so each channel is shown once at most.
            channelsOf.erase(found);
        }
    }
    tree_->resizeColumnToContents(kDetailColumn);
    tree_->resizeColumnToContents(kStatusColumn);
    updateCounts();
}

TakeChoice TakeWindow::choice() const
{
    TakeChoice c;
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        // Leaves out the greyed channels, which have no box, and the unticked rows. Partly ticked
        // parents pass and are sorted out below.
        if (!(item->flags() & Qt::ItemIsUserCheckable) || item->checkState(kNameColumn) == Qt::Unchecked)
            continue;
        const int where = item->data(kNameColumn, kWhereRole).toInt();
        switch (item->data(kNameColumn, kKindRole).toInt()) {
        case Satellite:
            // A partly ticked satellite is not taken as a whole; what is ticked under it is
            // visited later and adds itself. With one of two channels ticked, only that channel is
            // chosen. A fully ticked satellite is listed together with its ticked transponders and
            // channels, so the choice can name the same thing at several levels.
            if (item->checkState(kNameColumn) == Qt::Checked)
                c.satellites.push_back(where);
            break;
        case Transponder:
            if (item->checkState(kNameColumn) == Qt::Checked)
                c.transponders.push_back(where);
            break;
        default:
            // Undoes the packing of refill(): 65541 is list 1, row 5.
            c.channels[static_cast<std::size_t>(where >> 16)].push_back(where & 0xFFFF);
            break;
        }
    }
    return c;
}

void TakeWindow::updateCounts()
{
    // The source is built anew from both databases at each count, so the plan fits the open
    // database as it is now.
    const TakePlan plan = TakeSource(core_.tables(), *other_).plan(choice());
    if (plan.refusal) {
        counts_->setText(takeResultText(plan));
        take_->setEnabled(false);
        return;
    }
    counts_->setText(tr("Taking adds %1 satellites, %2 transponders, %3 TV and %4 radio channels.")
                         .arg(plan.satellitesAdded)
                         .arg(plan.transpondersAdded)
                         .arg(plan.channelsAdded[0])
                         .arg(plan.channelsAdded[1]));
    // Take is offered only for a plan that changes something.
    take_->setEnabled(plan.changes());
}

void TakeWindow::take()
{
    // On a refusal the tree is left alone, so the ticks stay and the user can remove some and try
    // again.
    const TakePlan plan = core_.TakeChannels(*other_, choice());
    if (!plan.refusal)
        refill();
    // Must come after refill(), which ends in updateCounts() and writes its own text into the same
    // label.
    counts_->setText(takeResultText(plan));
}

// The refusal is tested first: it alone decides whether the other texts apply, and it may be read
// only when it is set.
QString takeResultText(const TakePlan& plan)
{
    if (plan.refusal)
        return TakeWindow::tr("This does not fit into the open database:\n%1").arg(trText(*plan.refusal));
    if (!plan.changes())
        return TakeWindow::tr("The open database has all of these already.");
    return TakeWindow::tr("Taken: %1 satellites, %2 transponders, %3 TV and %4 radio channels.")
        .arg(plan.satellitesAdded)
        .arg(plan.transpondersAdded)
        .arg(plan.channelsAdded[0])
        .arg(plan.channelsAdded[1]);
}

} // namespace quillon
