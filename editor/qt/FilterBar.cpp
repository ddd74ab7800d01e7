/*
 * Collects a channel filter from a text box and five choice boxes and emits choiceChanged when the
 * user alters it. fillChoices loads the satellites and transponders from the tables and keeps a
 * pointer to them; choice reads the controls into a ChannelFilterChoice, and showChoice writes one
 * back. The transponder box depends on the satellite box, so a change of satellite refills it
 * through fillTransponders. Changes made by code stay silent, and a handler that clears the whole
 * filter emits the signal itself, once.
 */
#include "FilterBar.h"

#include "ListRows.h"
#include "NameText.h"
#include "QtText.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace quillon {

namespace {

using Flag = ChannelFilterChoice::Flag;

// A choice box as wide as its widest choice, up to FilterBar::kMaxChoiceChars; a current
// text longer than the box is elided, whole in the tooltip.
class ChoiceBox : public QComboBox {
public:
    explicit ChoiceBox(QWidget* parent)
        : QComboBox(parent)
    {
        // The tooltip depends on both the text and the box's width, so resizeEvent updates it too.
        connect(this, &QComboBox::currentIndexChanged, this, &ChoiceBox::updateToolTip);
        // A new choice may be wider: the bar lays its boxes out again.
        connect(model(), &QAbstractItemModel::rowsInserted, this, &QWidget::updateGeometry);
        connect(model(), &QAbstractItemModel::modelReset, this, &QWidget::updateGeometry);
    }

    // The width is measured from the items at each call, so it follows a refill. The minimum is
    // the same, which asks layouts not to squeeze the box below it.
    QSize sizeHint() const override { return { FilterBar::choiceWidth(this), QComboBox::sizeHint().height() }; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        // As the combo box paints itself, with the text elided where the style would cut it.
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        // Only the style option's copy of the text is shortened; currentText() stays whole for the
        // tooltip.
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, textRoom());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QComboBox::resizeEvent(event);
        updateToolTip();
    }

private:
    int textRoom() const { return FilterBar::choiceTextRect(this).width(); }
    void updateToolTip()
    {
        const QString text = currentText();
        // An empty tooltip shows nothing: a text 180 pixels wide in a room of 150 gets one, a text
        // of 120 does not.
        setToolTip(fontMetrics().horizontalAdvance(text) > textRoom() ? text : QString());
    }
};

QComboBox* choiceBox(QWidget* parent, const char* name, std::initializer_list<const char*> items)
{
    auto* box = new ChoiceBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The strings were only marked by QT_TR_NOOP at the call and are translated here, in
    // FilterBar's context. The items get no data, so choice() has to cope with an item whose data
    // is invalid.
    for (const char* item : items)
        box->addItem(FilterBar::tr(item));
    return box;
}

// Lays its widgets out left to right (right to left in a language read so) at their
// preferred widths, and starts a new row where the next one would not fit. The stretch
// widget takes what is left of its row.
class FlowLayout : public QLayout {
public:
    FlowLayout(QWidget* parent, QWidget* stretch)
        : QLayout(parent)
        , stretch_(stretch)
    {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(3);
    }
    ~FlowLayout() override
    {
        // A layout owns its items, and QLayout leaves deleting them to the subclass. The widgets
        // are children of the bar and are not deleted here. takeAt returns null once the list is
        // empty, which ends the loop.
        while (QLayoutItem* item = FlowLayout::takeAt(0))
            delete item;
    }
    FlowLayout(const FlowLayout&) = delete;
    FlowLayout& operator=(const FlowLayout&) = delete;

    void addItem(QLayoutItem* item) override { items_.push_back(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override
    {
        return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
    }
    QLayoutItem* takeAt(int index) override
    {
        if (index < 0 || index >= count())
            return nullptr;
        QLayoutItem* item = items_[static_cast<std::size_t>(index)];
        items_.erase(items_.begin() + index);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // A dry run of the same code that places the widgets, so the height promised matches the rows
    // laid out later.
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    // One row of all.
    QSize sizeHint() const override
    {
        QSize size;
        for (const QLayoutItem* item : items_) {
            if (item->isEmpty())
                continue;
            const QSize hint = item->sizeHint();
            size.setWidth(size.width() + (size.width() > 0 ? spacing() : 0) + hint.width());
            size.setHeight(std::max(size.height(), hint.height()));
        }
        return size;
    }
    // As narrow as the widest widget.
    QSize minimumSize() const override
    {
        QSize size;
        for (const QLayoutItem* item : items_) {
            if (!item->isEmpty())
                size = size.expandedTo(QSize(preferredWidth(item), item->sizeHint().height()));
        }
        return size;
    }
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    // The stretch widget starts at its narrowest and takes what its row leaves over.
    int preferredWidth(const QLayoutItem* item) const
    {
        return item->widget() == stretch_ ? item->minimumSize().width() : item->sizeHint().width();
    }

    // The rows for rect's width, placed when place is set; returns their height.
    int arrange(const QRect& rect, bool place) const
    {
        struct Row {
            std::vector<QLayoutItem*> items;
            int width = 0;
            int height = 0;
        };
        // Starting with one row keeps rows.back() valid. With no items that row has height 0 and
        // the result is 0.
        std::vector<Row> rows(1);
        for (QLayoutItem* item : items_) {
            if (item->isEmpty())
                continue;
            const QSize hint = item->sizeHint();
            // A widget wider than the whole bar is cut to the bar's width instead of sticking out.
            const int width = std::min(preferredWidth(item), rect.width());
            Row* row = &rows.back();
            // In a width of 300 with spacing 3, a row of 200 takes a widget of 90 (293) but not
            // one of 100 (303), which opens a new row. The test for an empty row keeps a wide
            // first widget from leaving a blank row above it.
            if (!row->items.empty() && row->width + spacing() + width > rect.width())
                row = &rows.emplace_back();
            row->width += (row->items.empty() ? 0 : spacing()) + width;
            row->height = std::max(row->height, hint.height());
            row->items.push_back(item);
        }
        int y = rect.y();
        for (const Row& row : rows) {
            if (place) {
                int x = rect.x();
                for (QLayoutItem* item : row.items) {
                    int width = std::min(preferredWidth(item), rect.width());
                    // row.width already counts this widget at its narrowest, so only the rest is
                    // added: 300 less a row of 293 gives 7 more pixels.
                    if (item->widget() == stretch_)
                        width += rect.width() - row.width;
                    const QRect cell(x, y, width, row.height);
                    // x runs from left to right in either case; visualRect mirrors the finished
                    // cell within rect for a right-to-left window.
                    item->setGeometry(QStyle::visualRect(parentWidget()->layoutDirection(), rect, cell));
                    x += width + spacing();
                }
            }
            y += row.height + spacing();
        }
        // The loop adds spacing after the last row as well, so it comes off here: two rows of 24
        // with spacing 3 give 51.
        return y - rect.y() - spacing();
    }

    std::vector<QLayoutItem*> items_;
    QWidget* stretch_;
};

Flag flagOf(const QComboBox* box)
{
    // The item's index is the flag's value, so the order of the items in the constructor must
    // match the order of Flag. An index of -1, no current item, counts as the first.
    return static_cast<Flag>(std::max(0, box->currentIndex()));
}

int itemWithData(const QComboBox* box, int data)
{
    // Data no longer in the box, such as a satellite since deleted, falls back to item 0, the
    // choice that filters nothing.
    const int item = box->findData(data);
    return item < 0 ? 0 : item;
}

} // namespace

FilterBar::FilterBar(QWidget* parent)
    : QWidget(parent)
{
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("filterText"));
    text_->setPlaceholderText(tr("Filter (Ctrl+I)"));
    text_->setClearButtonEnabled(true);
    // The filter sees Escape, Down and Enter before the line edit does.
    text_->installEventFilter(this);
    sat_ = choiceBox(this, "filterSatellite", { QT_TR_NOOP("All satellites") });
    tp_ = choiceBox(this, "filterTransponder", { QT_TR_NOOP("All TPs") });
    scrambled_ = choiceBox(this, "filterScrambled", { QT_TR_NOOP("Any CAS"), QT_TR_NOOP("Scrambled"), QT_TR_NOOP("Free") });
    lock_ = choiceBox(this, "filterLock", { QT_TR_NOOP("Any lock"), QT_TR_NOOP("Locked"), QT_TR_NOOP("Unlocked") });
    fav_ = choiceBox(this, "filterFav", { QT_TR_NOOP("Any FAV"), QT_TR_NOOP("In no FAV") });
    // The label counts from 1 and the data from 0: "In FAV 1" carries 0. The first two items have
    // no list number and get their special values below.
    for (int n = 1; n <= kFavLists; ++n)
        fav_->addItem(tr("In FAV %1").arg(n), n - 1);
    fav_->setItemData(0, ChannelFilterChoice::kAny);
    fav_->setItemData(1, ChannelFilterChoice::kNoFavList);
    clear_ = new QToolButton(this);
    clear_->setObjectName(QStringLiteral("filterClear"));
    clear_->setText(tr("Clear"));
    clear_->setToolTip(tr("Clear the filter"));
    // The text box shows its placeholder whole, beside the room its clear button takes.
    text_->setMinimumWidth(text_->fontMetrics().horizontalAdvance(text_->placeholderText()) + text_->sizeHint().height() + 8);

    auto* flow = new FlowLayout(this, text_);
    for (QWidget* w : std::initializer_list<QWidget*> { text_, sat_, tp_, scrambled_, lock_, fav_, clear_ })
        flow->addWidget(w);

    // textChanged fires for each edit, so code that sets the text blocks it. The boxes use
    // activated, which fires only for the user's choice and not when code sets the index.
    connect(text_, &QLineEdit::textChanged, this, &FilterBar::choiceChanged);
    connect(sat_, &QComboBox::activated, this, [this] {
        // The transponders are refilled before the signal, so a listener calling choice() does not
        // get a transponder left over from the previous satellite.
        if (tables_)
            fillTransponders(*tables_);
        emit choiceChanged();
    });
    for (QComboBox* box : { tp_, scrambled_, lock_, fav_ })
        connect(box, &QComboBox::activated, this, &FilterBar::choiceChanged);
    connect(clear_, &QToolButton::clicked, this, [this] {
        // clearAll is silent, so the listener filters once and not once per control.
        clearAll();
        emit choiceChanged();
    });
}

QRect FilterBar::choiceTextRect(const QComboBox* box)
{
    QStyleOptionComboBox option;
    // QComboBox::initStyleOption is protected and out of reach from here, so the parts of the
    // option needed for measuring are set by hand.
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    // The label is drawn a pixel in from each side of the edit field.
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).adjusted(1, 0, -1, 0);
}

int FilterBar::choiceWidth(const QComboBox* box)
{
    const QFontMetrics metrics = box->fontMetrics();
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    // The limit is in average characters of the box's font, so it grows with the font.
    widest = std::min(widest, metrics.averageCharWidth() * kMaxChoiceChars);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    // The label's pixel in from each side of the edit field (choiceTextRect).
    const QSize text(widest + 2, std::max(metrics.height(), 14) + 2);
    // The style adds its own frame and arrow to the text's size.
    return box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width();
}

void FilterBar::fillChoices(const EditorTables& t)
{
    // Kept for the refills after a satellite is picked or the filter is cleared, so t must stay
    // alive while the bar can use it.
    tables_ = &t;
    const QSignalBlocker block(sat_);
    // The choice is remembered by satellite id and not by row, so it survives a reordering of the
    // satellites.
    const QVariant chosen = sat_->currentData();
    sat_->clear();
    sat_->addItem(tr("All satellites"), ChannelFilterChoice::kAny);
    for (int s = 0; s < t.satRowCount(); ++s)
        sat_->addItem(toQString(satelliteName(t, s)), static_cast<int>(t.sat(s).satId()));
    sat_->setCurrentIndex(chosen.isValid() ? itemWithData(sat_, chosen.toInt()) : 0);
    // Comes last because it reads the satellite just selected.
    fillTransponders(t);
}

void FilterBar::fillTransponders(const EditorTables& t)
{
    const QSignalBlocker block(tp_);
    const QVariant chosen = tp_->currentData();
    tp_->clear();
    tp_->addItem(tr("All TPs"), ChannelFilterChoice::kAny);
    // The transponders of the chosen satellite.
    const int satId = sat_->currentData().isValid() ? sat_->currentData().toInt() : ChannelFilterChoice::kAny;
    // With all satellites chosen, s becomes one past the last row, so the block below is skipped
    // and the box holds only "All TPs".
    const int s = satId == ChannelFilterChoice::kAny ? t.satRowCount() : t.findSatRow(satId);
    if (s < t.satRowCount()) {
        const int count = transponderRows(t.sat(s));
        for (int j = 0; j < count; ++j) {
            const int slot = t.sat(s).tpList(j);
            // An entry at or above kTpCapacity names no slot in the table. The item's data is the
            // slot and not the place in the satellite's list, so the choice holds when that list
            // is reordered.
            if (slot < kTpCapacity)
                tp_->addItem(toQString(tuningText(t, slot)), slot);
        }
    }
    tp_->setCurrentIndex(chosen.isValid() ? itemWithData(tp_, chosen.toInt()) : 0);
    // With "All TPs" alone there is nothing to choose.
    tp_->setEnabled(tp_->count() > 1);
}

ChannelFilterChoice FilterBar::choice() const
{
    ChannelFilterChoice choice;
    choice.text = text_->text().toStdU16String();
    // Before the first fillChoices the only item has no data, and that reads as no restriction.
    // The same holds for the transponder box.
    choice.satId = sat_->currentData().isValid() ? sat_->currentData().toInt() : ChannelFilterChoice::kAny;
    choice.tpIndex = tp_->currentData().isValid() ? tp_->currentData().toInt() : ChannelFilterChoice::kAny;
    choice.scrambled = flagOf(scrambled_);
    choice.locked = flagOf(lock_);
    choice.favList = fav_->currentData().isValid() ? fav_->currentData().toInt() : ChannelFilterChoice::kAny;
    return choice;
}

void FilterBar::showChoice(const ChannelFilterChoice& choice, const EditorTables& t)
{
    // Nothing is touched when the bar already shows this choice: setText would move the cursor to
    // the end while the user is typing in the middle.
    if (choice == this->choice())
        return;
    const QSignalBlocker blockText(text_);
    text_->setText(toQString(choice.text));
    {
        const QSignalBlocker block(sat_);
        sat_->setCurrentIndex(itemWithData(sat_, choice.satId));
    }
    // The order matters: the satellite is set above, then its transponders are listed, and only
    // then can the chosen transponder be found in the box.
    fillTransponders(t);
    const QSignalBlocker blockTp(tp_);
    tp_->setCurrentIndex(itemWithData(tp_, choice.tpIndex));
    // The reverse of flagOf: the flag's value is the item's index.
    scrambled_->setCurrentIndex(static_cast<int>(choice.scrambled));
    lock_->setCurrentIndex(static_cast<int>(choice.locked));
    fav_->setCurrentIndex(itemWithData(fav_, choice.favList));
}

// Sets each control to its first, unrestricted choice without emitting choiceChanged; the caller
// does that.
void FilterBar::clearAll()
{
    const QSignalBlocker blockText(text_);
    text_->clear();
    for (QComboBox* box : { sat_, tp_, scrambled_, lock_, fav_ }) {
        const QSignalBlocker block(box);
        box->setCurrentIndex(0);
    }
    // With the satellite back at "All satellites", the refill empties the transponder box down to
    // "All TPs" and disables it.
    if (tables_)
        fillTransponders(*tables_);
}

bool FilterBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the numeric keypad carries KeypadModifier, so it is let in; combinations such
        // as Ctrl+Enter go on to the line edit.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Escape:
                // The text first; on an empty text, the whole filter.
                if (!text_->text().isEmpty()) {
                    // This clear is not blocked, so textChanged passes it on as choiceChanged; the
                    // other branch is silent and has to emit.
                    text_->clear();
                } else {
                    clearAll();
                    emit choiceChanged();
                }
                // Returning true ends the key's handling here, so the line edit does not act on it
                // too.
                return true;
            case Qt::Key_Down:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                emit leaveDown();
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quillon
