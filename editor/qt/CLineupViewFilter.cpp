// The view's filter bar over the channel list, and the counts it shows: the favourite
// count beside the chooser, "shown 3 of 5600" and "5600 TV, 1200 radio, 12 selected" in the
// frame's status bar.
#include "CLineupView.h"

#include "CoreListModel.h"
#include "FilterBar.h"
#include "ListTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>

namespace quillon {

void CLineupView::createFilterBar()
{
    filterBar_ = new FilterBar(this);
    favCount_ = new QLabel(this);
    favCount_->setObjectName(QStringLiteral("favCount"));
    favCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(filterBar_, &FilterBar::choiceChanged, this, [this] { session_.setChannelFilter(filterBar_->choice()); });
    connect(filterBar_, &FilterBar::leaveDown, this, &CLineupView::leaveFilterDown);
}

void CLineupView::focusFilter()
{
    filterBar_->textBox()->setFocus(Qt::ShortcutFocusReason);
    filterBar_->textBox()->selectAll();
}

void CLineupView::leaveFilterDown()
{
    ListTable* table = slot(ListId::Channels).table;
    table->setFocus(Qt::OtherFocusReason);
    if (session_.viewRowCount(ListId::Channels) == 0)
        return;
    session_.setViewSelection(ListId::Channels, { 0 }, 0);
    mirrorSelection(ListId::Channels);
    scrollIntoView(ListId::Channels, 0);
    updateCounts();
}

void CLineupView::channelFilterChanged()
{
    filterBar_->showChoice(session_.channelFilter(), session_.tables());
    updateCounts();
}

void CLineupView::updateFilterChoices()
{
    filterBar_->fillChoices(session_.tables());
    // A satellite or transponder that went away no longer filters.
    const ChannelFilterChoice choice = filterBar_->choice();
    if (choice != session_.channelFilter())
        session_.setChannelFilter(choice);
}

QString CLineupView::countsText() const
{
    const EditorTables& t = session_.tables();
    return tr("%1 TV, %2 radio, %3 selected")
        .arg(t.orderCount(0))
        .arg(t.orderCount(1))
        .arg(session_.selection(ListId::Channels).size());
}

QString CLineupView::shownText() const
{
    if (!session_.filterActive())
        return {};
    return tr("shown %1 of %2").arg(session_.viewRowCount(ListId::Channels)).arg(session_.rowCount(ListId::Channels));
}

void CLineupView::updateCounts()
{
    const int favs = session_.rowCount(ListId::Favourites);
    favCount_->setText(favs == 1 ? tr("1 channel") : tr("%1 channels").arg(favs));
    auto* frame = qobject_cast<QMainWindow*>(window());
    if (!frame)
        return;
    // The panes go before the frame's own permanent panes, the first time the view sits in
    // its frame.
    if (!countsPane_) {
        shownPane_ = new QLabel(frame->statusBar());
        shownPane_->setObjectName(QStringLiteral("shownPane"));
        countsPane_ = new QLabel(frame->statusBar());
        countsPane_->setObjectName(QStringLiteral("countsPane"));
        frame->statusBar()->insertPermanentWidget(0, shownPane_);
        frame->statusBar()->insertPermanentWidget(1, countsPane_);
    }
    const QString shown = shownText();
    shownPane_->setText(shown);
    shownPane_->setVisible(!shown.isEmpty());
    countsPane_->setText(countsText());
}

} // namespace quillon
