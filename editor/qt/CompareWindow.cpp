#include "CompareWindow.h"

#include "AppSettings.h"
#include "DatabaseCheck.h"
#include "NameText.h"
#include "QtText.h"
#include "SessionView.h"
#include "TableFacts.h"
#include "TakeChannels.h"
#include "TakeWindow.h"

#include <nlohmann/json.hpp>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace quillon {

namespace {

// Where a tree item's data keeps the difference it shows; group rows keep -1.
constexpr int kItemRole = Qt::UserRole;

QString kindTitle(DiffKind kind)
{
    switch (kind) {
    case DiffKind::Added:
        return CompareWindow::tr("Added");
    case DiffKind::Removed:
        return CompareWindow::tr("Removed");
    case DiffKind::Changed:
        return CompareWindow::tr("Changed");
    case DiffKind::Moved:
        return CompareWindow::tr("Moved");
    case DiffKind::Renamed:
        return CompareWindow::tr("Renamed");
    }
    return {};
}

QTreeWidgetItem* group(QTreeWidgetItem* parent, QTreeWidget* tree, const QString& title)
{
    auto* item = parent ? new QTreeWidgetItem(parent, { title }) : new QTreeWidgetItem(tree, { title });
    item->setData(0, kItemRole, -1);
    return item;
}

// "Title (n)": a group's title with the number of differences under it.
void setCount(QTreeWidgetItem* item, int count)
{
    item->setText(0, QStringLiteral("%1 (%2)").arg(item->text(0)).arg(count));
}

// The row an order or favourite list shows a record at now, near where it was: the edits
// made since the comparison may have moved it. -1: it is gone.
int rowOf(int count, int expected, auto entryIs)
{
    if (expected >= 0 && expected < count && entryIs(expected))
        return expected;
    for (int p = 0; p < count; ++p)
        if (entryIs(p))
            return p;
    return -1;
}

} // namespace

CompareWindow::CompareWindow(SessionView& core, std::unique_ptr<EditorTables> before, const QString& name, QWidget* parent)
    : QWidget(parent, Qt::Tool) // kept above the main window, so a click there does not hide it
    , core_(core)
    , before_(std::move(before))
    , name_(name)
{
    setWindowTitle(tr("Compare With %1").arg(name));
    setAttribute(Qt::WA_DeleteOnClose);
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    tree_ = new QTreeWidget(this);
    tree_->setColumnCount(1);
    tree_->header()->hide();
    tree_->setUniformRowHeights(true);
    hint_ = new QLabel(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* again = buttons->addButton(tr("Compare Again"), QDialogButtonBox::ActionRole);
    take_ = buttons->addButton(tr("Take These Into the Open Database"), QDialogButtonBox::ActionRole);
    connect(take_, &QPushButton::clicked, this, &CompareWindow::takeRemoved);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(again, &QPushButton::clicked, this, &CompareWindow::compareAgain);
    // A double-click or Enter on a row (the view's activation) shows it in the main window.
    connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { showItem(item); });
    // Escape closes the window, as it closes a dialog.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(tree_, 1);
    layout->addWidget(hint_);
    layout->addWidget(buttons);
    resize(640, 560);
    rememberGeometry(this, "CompareWindow");
    compareAgain();
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::compareAgain()
{
    // What a save would write now, read back as opening it does: the same content the tool
    // compares, with the unsaved edits.
    auto after = std::make_unique<EditorTables>();
    core_.tables().rebuildImage(after->image.data());
    after->loadTables();
    diff_.reset();
    after_ = std::move(after);
    diff_ = std::make_unique<DatabaseDiff>(*before_, *after_);
    hint_->clear();
    fill();
}

void CompareWindow::fill()
{
    tree_->clear();
    const std::vector<DiffItem>& items = diff_->items();
    // One group per list with a subgroup per kind (favourites: per favourite list).
    struct Area {
        DiffArea area;
        int list;
        QString title;
    };
    const std::array<Area, 5> areas = { { { DiffArea::Satellites, -1, tr("Satellites") },
        { DiffArea::Transponders, -1, tr("Transponders") }, { DiffArea::Channels, 0, tr("TV") },
        { DiffArea::Channels, 1, tr("Radio") }, { DiffArea::Favourites, -1, tr("Favourites") } } };
    for (const Area& a : areas) {
        QTreeWidgetItem* top = group(nullptr, tree_, a.title);
        QTreeWidgetItem* sub = nullptr;
        int subKey = -1;
        int count = 0, subCount = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const DiffItem& d = items[i];
            if (d.area != a.area || (a.area == DiffArea::Channels && d.list != a.list))
                continue;
            const int key = a.area == DiffArea::Favourites ? d.list : static_cast<int>(d.kind);
            if (!sub || key != subKey) {
                if (sub)
                    setCount(sub, subCount);
                const QString title = a.area == DiffArea::Favourites ? tr("%1 '%2'", "a favourite list's number and name")
                                                                           .arg(d.list + 1)
                                                                           .arg(toQString(favListName(*after_, d.list)))
                                                                     : kindTitle(d.kind);
                sub = group(top, tree_, title);
                subKey = key;
                subCount = 0;
            }
            auto* row = new QTreeWidgetItem(sub, { trText(diff_->lineText(d)) });
            row->setData(0, kItemRole, static_cast<int>(i));
            ++subCount;
            ++count;
        }
        if (sub)
            setCount(sub, subCount);
        setCount(top, count);
        top->setExpanded(count > 0);
    }
    // What the other file has and the open one lacks can be taken across.
    take_->setEnabled(std::any_of(items.begin(), items.end(),
        [](const DiffItem& d) { return d.kind == DiffKind::Removed && d.area != DiffArea::Favourites; }));
    // A short report opens whole.
    if (items.size() <= 40)
        tree_->expandAll();
    summary_->setText(items.empty()
            ? tr("No differences between %1 and the open database.").arg(name_)
            : tr("%1 differences from %2 to the open database. Double-click a row to select it in the main window.")
                  .arg(items.size())
                  .arg(name_));
}

void CompareWindow::takeRemoved()
{
    TakeChoice choice;
    for (const DiffItem& d : diff_->items()) {
        if (d.kind != DiffKind::Removed)
            continue;
        switch (d.area) {
        case DiffArea::Satellites:
            choice.satellites.push_back(d.before);
            break;
        case DiffArea::Transponders: {
            const nlohmann::ordered_json index = diff_->object(d, false)["index"];
            if (index.is_number())
                choice.transponders.push_back(index.get<int>());
            break;
        }
        case DiffArea::Channels:
            choice.channels[static_cast<std::size_t>(d.list)].push_back(d.before);
            break;
        case DiffArea::Favourites:
            break;
        }
    }
    const TakePlan plan = core_.TakeChannels(*before_, choice);
    compareAgain();
    hint_->setText(takeResultText(plan));
}

void CompareWindow::showItem(QTreeWidgetItem* item)
{
    const int i = item ? item->data(0, kItemRole).toInt() : -1;
    if (i < 0 || i >= static_cast<int>(diff_->items().size()))
        return;
    const DiffItem& d = diff_->items()[static_cast<std::size_t>(i)];
    if (d.after < 0) {
        hint_->setText(tr("Not in the open database."));
        return;
    }
    // Each row is found anew in the open database by what it is (a satellite id, a
    // transponder or channel record), so edits made since the comparison do not mislead.
    const EditorTables& now = core_.tables();
    const nlohmann::ordered_json o = diff_->object(d, true);
    CheckFinding place { CheckKind {}, CheckArea::Image, -1, -1, -1, {}, {} };
    switch (d.area) {
    case DiffArea::Satellites:
        place.area = CheckArea::Satellites;
        place.row = now.findSatRow(o["satId"].get<int>());
        break;
    case DiffArea::Transponders: {
        place.area = CheckArea::Transponders;
        place.list = now.findSatRow(o["satId"].get<int>());
        if (place.list >= now.satCount)
            break;
        const SatInfoView s = now.sat(place.list);
        const int record = o["index"].get<int>();
        place.row = rowOf(transponderRows(s), o["row"].get<int>(), [&](int j) { return s.tpList(j) == record; });
        break;
    }
    case DiffArea::Channels: {
        place.area = CheckArea::Channels;
        place.list = d.list;
        const ChListView order = now.chList(d.list);
        const int record = o["index"].get<int>();
        place.row = rowOf(order.count(), d.after, [&](int p) { return order.entry(p) == record; });
        break;
    }
    case DiffArea::Favourites: {
        place.area = CheckArea::Favourites;
        place.list = d.list;
        const std::uint16_t entry = after_->fav().favEntry(d.list, d.after);
        place.row = rowOf(now.fav().favCount(d.list), d.after, [&](int k) { return now.fav().favEntry(d.list, k) == entry; });
        break;
    }
    }
    if (place.row < 0 || place.area == CheckArea::Image || (place.area == CheckArea::Satellites && place.row >= now.satCount)) {
        hint_->setText(tr("No longer in the open database; Compare Again shows it as it is now."));
        return;
    }
    hint_->clear();
    core_.ShowFinding(place);
}

} // namespace quillon
