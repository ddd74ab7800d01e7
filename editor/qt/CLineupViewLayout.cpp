// The view's layout: the controls placed by the form's arithmetic on every resize, the
// splitter handles between the panes, and the pane sizes and column widths the user gave,
// remembered in the settings.
#include "CLineupView.h"

#include "AppSettings.h"
#include "FilterBar.h"
#include "FormLayout.h"
#include "ListRows.h"
#include "ListTable.h"
#include "PaneHandle.h"

#include <QComboBox>
#include <QLabel>
#include <QRect>
#include <QSettings>

#include <algorithm>
#include <span>

namespace quillon {

void CLineupView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

namespace {

// The room between the favourite count and the edge of its pane, so the count never
// touches the window's edge.
constexpr int kCountMargin = 6;

} // namespace

int CLineupView::favCountWidth() const
{
    return favCount_->fontMetrics().horizontalAdvance(tr("%1 channels").arg(kFavCapacity)) + kCountMargin + 6;
}

PaneNeeds CLineupView::paneNeeds() const
{
    const auto table = [this](ListId list) { return slot(list).table->neededWidth(); };
    // A chooser needs its widest choice, up to the limit the filter bar's boxes keep.
    const int favChooser = FilterBar::choiceWidth(favChooser_);
    PaneNeeds needs;
    needs.satellites = std::max(table(ListId::Satellites), table(ListId::Transponders));
    needs.channels
        = std::max({ table(ListId::Channels), filterBar_->minimumSizeHint().width(), FilterBar::choiceWidth(channelSelector_) });
    needs.favourites = std::max(table(ListId::Favourites), favChooser + favCountWidth());
    return needs;
}

void CLineupView::layoutControls()
{
    const ClientRect client { 0, 0, width(), height() };
    FormLayout ltr = fitToNeeds(layoutForm(client, panes_), paneNeeds(), panes_);
    // The filter bar takes the top of the channel list's place, in as many rows as its
    // boxes need; the favourite count, the right end of the chooser's.
    const int barHeight = filterBar_->heightForWidth(ltr.channels.width);
    const QRect bar(ltr.channels.x, ltr.channels.y, ltr.channels.width, barHeight);
    ltr.channels.y += barHeight + 2;
    ltr.channels.height = std::max(0, ltr.channels.height - barHeight - 2);
    const int countWidth = std::min(ltr.favChooser.width / 2, favCountWidth());
    ltr.favChooser.width -= countWidth;
    const QRect count(
        ltr.favChooser.x + ltr.favChooser.width, ltr.favChooser.y, countWidth - kCountMargin, favChooser_->sizeHint().height());
    // A right-to-left language reads the form from the right: the arithmetic places it left
    // to right, and the places are mirrored.
    const FormLayout f = isRightToLeft() ? mirrored(ltr, client) : ltr;
    const auto mirror = [this](QRect r) {
        if (isRightToLeft())
            r.moveLeft(width() - r.x() - r.width());
        return r;
    };
    filterBar_->setGeometry(mirror(bar));
    favCount_->setGeometry(mirror(count));
    // Each list's columns share its visible width (inside the frame and any vertical scroll
    // bar) in the layout's proportions, so no needless horizontal scroll bar appears.
    auto placeList = [this](ListId list, const ControlPlace& p) {
        ListTable* table = slot(list).table;
        table->setGeometry(p.x, p.y, p.width, p.height);
        table->setColumnUnits(std::span<const int>(p.columnUnits.data(), static_cast<std::size_t>(p.columnCount)));
    };
    // A selector's given height is that of its closed box and open list together; the
    // closed box keeps the height its font needs.
    auto placeSelector = [](QComboBox* box, const ControlPlace& p) {
        box->setGeometry(p.x, p.y, p.width, std::max(p.height, box->sizeHint().height()));
    };
    placeList(ListId::Satellites, f.satellites);
    placeList(ListId::Transponders, f.transponders);
    placeSelector(channelSelector_, f.channelSelector);
    placeList(ListId::Channels, f.channels);
    placeSelector(favChooser_, f.favChooser);
    placeList(ListId::Favourites, f.favourites);

    // The splitter handles lie on the borders between the panes: over the gap, the frame of
    // the pane after the border and the edge of the pane before it (its frame and scroll
    // bar), never over the rows of a list, since a list that a sibling overlaps cannot
    // scroll by moving its pixels and repaints every row at each step. Placed by the
    // left-to-right form, then mirrored with it; each reports where its border went.
    const int t = PaneHandle::kThickness;
    const int frame = slot(ListId::Channels).table->frameWidth();
    const int bottom = ltr.channels.y + ltr.channels.height;
    const auto column = [&](Splitter which, int border, int after, int top) {
        const QRect r = mirror(QRect(after + frame - t, top, t, bottom - top));
        splitter(which)->setGeometry(r);
        splitter(which)->setBorder(isRightToLeft() ? width() - border - r.x() : border - r.x());
    };
    column(Splitter::SatelliteColumn, ltr.satellites.x + ltr.satellites.width, ltr.channels.x, ltr.satellites.y);
    column(Splitter::FavouritesColumn, ltr.favourites.x, ltr.favourites.x, ltr.favChooser.y);
    // Over the top of the transponder list: its frame and header.
    splitter(Splitter::SatelliteHeight)
        ->setGeometry(mirror(QRect(ltr.satellites.x, ltr.transponders.y, ltr.satellites.width, t)));
    splitter(Splitter::SatelliteHeight)->setBorder(0);
    for (PaneHandle* handle : handles_)
        handle->raise();
}

void CLineupView::createSplitters()
{
    const std::pair<Splitter, Qt::Orientation> splitters[] = {
        { Splitter::SatelliteColumn, Qt::Horizontal },
        { Splitter::FavouritesColumn, Qt::Horizontal },
        { Splitter::SatelliteHeight, Qt::Vertical },
    };
    for (const auto& [which, orientation] : splitters) {
        auto* handle = new PaneHandle(orientation, this);
        handle->setObjectName(QStringLiteral("splitter%1").arg(static_cast<int>(which)));
        connect(handle, &PaneHandle::dragged, this, [this, which = which](int position) { splitterDragged(which, position); });
        connect(handle, &PaneHandle::reset, this, [this, which = which] { splitterDragged(which, -1); });
        handles_[static_cast<std::size_t>(which)] = handle;
    }
}

void CLineupView::splitterDragged(Splitter which, int position)
{
    // position -1: the pane goes back to the form's own size. A right-to-left form is the
    // mirror image: a column handle's place is mirrored back to the arithmetic's.
    const FormLayout f = layoutForm(ClientRect { 0, 0, width(), height() }, panes_);
    if (position >= 0 && isRightToLeft() && which != Splitter::SatelliteHeight)
        position = width() - position;
    PaneSizes panes = panes_;
    switch (which) {
    case Splitter::SatelliteColumn:
        panes.satelliteWidth = position < 0 ? -1 : std::max(kMinPaneSize, position - f.satellites.x);
        break;
    case Splitter::FavouritesColumn:
        panes.favouritesWidth = position < 0 ? -1 : std::max(kMinPaneSize, f.favourites.x + f.favourites.width - position);
        break;
    case Splitter::SatelliteHeight:
        panes.satelliteHeight = position < 0 ? -1 : std::max(kMinPaneSize, position - f.satellites.y);
        break;
    }
    setPaneSizes(panes);
    saveLayout();
}

void CLineupView::setPaneSizes(const PaneSizes& panes)
{
    panes_ = panes;
    layoutControls();
}

namespace {

constexpr char kPanesKey[] = "Layout/Panes";
constexpr char kColumnsKey[] = "Layout/Columns%1";

} // namespace

void CLineupView::restoreLayout()
{
    QSettings settings = appSettings();
    const QStringList panes = settings.value(QLatin1String(kPanesKey)).toString().split(QLatin1Char(','));
    if (panes.size() == 3)
        panes_ = PaneSizes { panes[0].toInt(), panes[1].toInt(), panes[2].toInt() };
    for (ListId list : kAllLists) {
        const QStringList saved = settings.value(QString::fromLatin1(kColumnsKey).arg(static_cast<int>(list)))
                                      .toString()
                                      .split(QLatin1Char(','), Qt::SkipEmptyParts);
        std::vector<int> widths;
        for (const QString& w : saved)
            widths.push_back(w.toInt());
        if (widths.size() == listColumns(list).size())
            slot(list).table->setUserColumnWidths(widths);
    }
    rememberLayout_ = true;
    layoutControls();
}

void CLineupView::saveLayout()
{
    if (!rememberLayout_)
        return;
    QSettings settings = appSettings();
    settings.setValue(QLatin1String(kPanesKey),
        QStringLiteral("%1,%2,%3").arg(panes_.satelliteWidth).arg(panes_.favouritesWidth).arg(panes_.satelliteHeight));
    for (ListId list : kAllLists) {
        QStringList widths;
        for (int w : slot(list).table->userColumnWidths())
            widths << QString::number(w);
        settings.setValue(QString::fromLatin1(kColumnsKey).arg(static_cast<int>(list)), widths.join(QLatin1Char(',')));
    }
}

} // namespace quillon
