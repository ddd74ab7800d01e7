#include "FilterBar.h"

#include "ListRows.h"
#include "NameText.h"
#include "QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>

namespace quillon {

namespace {

using Flag = ChannelFilterChoice::Flag;

QComboBox* choiceBox(QWidget* parent, const char* name, std::initializer_list<const char*> items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const char* item : items)
        box->addItem(FilterBar::tr(item));
    // Narrow lists squeeze the boxes rather than the text box.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(5);
    return box;
}

Flag flagOf(const QComboBox* box)
{
    return static_cast<Flag>(std::max(0, box->currentIndex()));
}

int itemWithData(const QComboBox* box, int data)
{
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
    text_->installEventFilter(this);
    sat_ = choiceBox(this, "filterSatellite", { QT_TR_NOOP("All satellites") });
    tp_ = choiceBox(this, "filterTransponder", { QT_TR_NOOP("All TPs") });
    scrambled_ = choiceBox(this, "filterScrambled", { QT_TR_NOOP("Any CAS"), QT_TR_NOOP("Scrambled"), QT_TR_NOOP("Free") });
    lock_ = choiceBox(this, "filterLock", { QT_TR_NOOP("Any lock"), QT_TR_NOOP("Locked"), QT_TR_NOOP("Unlocked") });
    fav_ = choiceBox(this, "filterFav", { QT_TR_NOOP("Any FAV"), QT_TR_NOOP("In no FAV") });
    for (int n = 1; n <= kFavLists; ++n)
        fav_->addItem(tr("In FAV %1").arg(n), n - 1);
    fav_->setItemData(0, ChannelFilterChoice::kAny);
    fav_->setItemData(1, ChannelFilterChoice::kNoFavList);
    clear_ = new QToolButton(this);
    clear_->setObjectName(QStringLiteral("filterClear"));
    clear_->setText(tr("Clear"));
    clear_->setToolTip(tr("Clear the filter"));

    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(3);
    arrange();

    connect(text_, &QLineEdit::textChanged, this, &FilterBar::choiceChanged);
    connect(sat_, &QComboBox::activated, this, [this] {
        if (tables_)
            fillTransponders(*tables_);
        emit choiceChanged();
    });
    for (QComboBox* box : { tp_, scrambled_, lock_, fav_ })
        connect(box, &QComboBox::activated, this, &FilterBar::choiceChanged);
    connect(clear_, &QToolButton::clicked, this, [this] {
        clearAll();
        emit choiceChanged();
    });
}

void FilterBar::setTwoRows(bool twoRows)
{
    if (twoRows == twoRows_)
        return;
    twoRows_ = twoRows;
    arrange();
}

void FilterBar::arrange()
{
    for (QWidget* w : std::initializer_list<QWidget*> { text_, sat_, tp_, scrambled_, lock_, fav_, clear_ })
        grid_->removeWidget(w);
    for (int c = 0; c < grid_->columnCount(); ++c)
        grid_->setColumnStretch(c, 0);
    const QComboBox* boxes[] = { sat_, tp_, scrambled_, lock_, fav_ };
    if (twoRows_) {
        // The text and the clear button above, the choices below.
        grid_->addWidget(text_, 0, 0, 1, 4);
        grid_->addWidget(clear_, 0, 4);
        for (int i = 0; i < 5; ++i) {
            grid_->addWidget(const_cast<QComboBox*>(boxes[i]), 1, i);
            grid_->setColumnStretch(i, 1);
        }
        return;
    }
    grid_->addWidget(text_, 0, 0);
    grid_->setColumnStretch(0, 3);
    for (int i = 0; i < 5; ++i) {
        grid_->addWidget(const_cast<QComboBox*>(boxes[i]), 0, i + 1);
        grid_->setColumnStretch(i + 1, 1);
    }
    grid_->addWidget(clear_, 0, 6);
}

void FilterBar::fillChoices(const EditorTables& t)
{
    tables_ = &t;
    const QSignalBlocker block(sat_);
    const QVariant chosen = sat_->currentData();
    sat_->clear();
    sat_->addItem(tr("All satellites"), ChannelFilterChoice::kAny);
    for (int s = 0; s < t.satRowCount(); ++s)
        sat_->addItem(toQString(satelliteName(t, s)), static_cast<int>(t.sat(s).satId()));
    sat_->setCurrentIndex(chosen.isValid() ? itemWithData(sat_, chosen.toInt()) : 0);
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
    const int s = satId == ChannelFilterChoice::kAny ? t.satRowCount() : t.findSatRow(satId);
    if (s < t.satRowCount()) {
        const int count = transponderRows(t.sat(s));
        for (int j = 0; j < count; ++j) {
            const int slot = t.sat(s).tpList(j);
            if (slot < kTpCapacity)
                tp_->addItem(toQString(tuningText(t, slot)), slot);
        }
    }
    tp_->setCurrentIndex(chosen.isValid() ? itemWithData(tp_, chosen.toInt()) : 0);
    tp_->setEnabled(tp_->count() > 1);
}

ChannelFilterChoice FilterBar::choice() const
{
    ChannelFilterChoice choice;
    choice.text = text_->text().toStdU16String();
    choice.satId = sat_->currentData().isValid() ? sat_->currentData().toInt() : ChannelFilterChoice::kAny;
    choice.tpIndex = tp_->currentData().isValid() ? tp_->currentData().toInt() : ChannelFilterChoice::kAny;
    choice.scrambled = flagOf(scrambled_);
    choice.locked = flagOf(lock_);
    choice.favList = fav_->currentData().isValid() ? fav_->currentData().toInt() : ChannelFilterChoice::kAny;
    return choice;
}

void FilterBar::showChoice(const ChannelFilterChoice& choice, const EditorTables& t)
{
    if (choice == this->choice())
        return;
    const QSignalBlocker blockText(text_);
    text_->setText(toQString(choice.text));
    {
        const QSignalBlocker block(sat_);
        sat_->setCurrentIndex(itemWithData(sat_, choice.satId));
    }
    fillTransponders(t);
    const QSignalBlocker blockTp(tp_);
    tp_->setCurrentIndex(itemWithData(tp_, choice.tpIndex));
    scrambled_->setCurrentIndex(static_cast<int>(choice.scrambled));
    lock_->setCurrentIndex(static_cast<int>(choice.locked));
    fav_->setCurrentIndex(itemWithData(fav_, choice.favList));
}

void FilterBar::clearAll()
{
    const QSignalBlocker blockText(text_);
    text_->clear();
    for (QComboBox* box : { sat_, tp_, scrambled_, lock_, fav_ }) {
        const QSignalBlocker block(box);
        box->setCurrentIndex(0);
    }
    if (tables_)
        fillTransponders(*tables_);
}

bool FilterBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Escape:
                text_->clear();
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
