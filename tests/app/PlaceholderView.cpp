/*
 * Puts a label in front of a set of EditorTables and passes the document calls on to them. Loading
 * unpacks the image into the tables and then refreshes the label, so the image has to be filled
 * first.
 */
#include "PlaceholderView.h"

#include "EditorTables.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quillon {

PlaceholderView::PlaceholderView(QWidget* parent)
    : QWidget(parent)
    , tables_(std::make_unique<EditorTables>())
{
    label_ = new QLabel(this);
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
}

// Defined here, where EditorTables is complete, because the unique_ptr must be able to delete it.
PlaceholderView::~PlaceholderView() = default;

std::vector<std::uint8_t>& PlaceholderView::image()
{
    return tables_->image;
}

void PlaceholderView::loadTables()
{
    tables_->loadTables();
    label_->setText(summary());
}

OrderReport PlaceholderView::importChannelOrder(const ChannelOrder& order, bool favourites)
{
    const OrderReport report = applyChannelOrder(*tables_, order, favourites);
    // Sent once the tables have changed, whatever the report says.
    notifyModified();
    return report;
}

void PlaceholderView::rebuildImage(std::uint8_t* out) const
{
    tables_->rebuildImage(out);
}

QString PlaceholderView::summary() const
{
    int transponders = 0;
    for (int i = 0; i < kTpCapacity; ++i) {
        // Only entries in state 2 count as transponders.
        if (tables_->tp(i).tpState() == 2)
            ++transponders;
    }
    return QStringLiteral("%1 satellites, %2 transponders, %3 TV channels, %4 radio channels")
        .arg(tables_->satCount)
        .arg(transponders)
        .arg(tables_->chList(0).count())
        .arg(tables_->chList(1).count());
}

} // namespace quillon
