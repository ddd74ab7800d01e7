#include "QtDialogSupport.h"

#include "AppTitle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>

#include <algorithm>
#include <vector>

namespace quillon::dialogs {

QFont editDialogFont()
{
    QFont f(QStringLiteral("Microsoft Sans Serif"), 10);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont navDialogFont()
{
    QFont f(QStringLiteral("MS Shell Dlg"), 8);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void setUpTemplate(QDialog& dialog, const QFont& font, int width, int height, const UiText& caption)
{
    dialog.setFont(font);
    dialog.setFixedSize(DialogUnits(font).size(width, height));
    dialog.setWindowTitle(trText(caption));
}

void setControlId(QWidget* control, int id)
{
    control->setObjectName(QString::number(id));
}

QWidget* findControl(const QWidget& dialog, int id)
{
    return dialog.findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

namespace {

// The property that keeps a control's English text (setSourceText).
constexpr char kSourceProperty[] = "quillonSourceText";

template <class W> W* place(QDialog& dialog, W* w, int id, int x, int y, int width, int height)
{
    if (id >= 0)
        setControlId(w, id);
    w->setGeometry(DialogUnits(dialog.font()).rect(x, y, width, height));
    return w;
}

} // namespace

QLabel* addStatic(QDialog& dialog, std::u16string_view text, int x, int y, int width, int height, int id)
{
    auto* label = new QLabel(trText(text), &dialog);
    setSourceText(label, text);
    return place(dialog, label, id, x, y, width, height);
}

QLineEdit* addEdit(QDialog& dialog, int id, int x, int y, int width, int height)
{
    return place(dialog, new QLineEdit(&dialog), id, x, y, width, height);
}

QComboBox* addCombo(QDialog& dialog, int id, std::span<const std::u16string_view> items, int x, int y, int width)
{
    auto* box = new QComboBox(&dialog);
    QStringList english;
    for (std::u16string_view item : items) {
        box->addItem(trText(item));
        english << toQString(item);
    }
    box->setProperty(kSourceProperty, english.join(QLatin1Char('\n')));
    place(dialog, box, id, x, y, width, 12);
    return box;
}

QPushButton* addButton(QDialog& dialog, int id, std::u16string_view text, int x, int y, int width, int height)
{
    auto* button = new QPushButton(trText(text), &dialog);
    setSourceText(button, text);
    button->setAutoDefault(false);
    return place(dialog, button, id, x, y, width, height);
}

QRadioButton* addRadio(QDialog& dialog, int id, std::u16string_view text, int x, int y, int width, int height)
{
    auto* radio = new QRadioButton(trText(text), &dialog);
    setSourceText(radio, text);
    return place(dialog, radio, id, x, y, width, height);
}

namespace {

// How many pixels more a control needs for its translated text; 0 for an English one.
int extraWidth(const QWidget& w)
{
    const QVariant source = w.property(kSourceProperty);
    if (w.isHidden() || !source.isValid())
        return 0;
    QString text;
    if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
        // The items one below the other: the widest decides the box's width.
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        if (items.join(QLatin1Char('\n')) == source.toString())
            return 0;
        return std::max(0, combo->sizeHint().width() - w.width());
    }
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        text = button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(&w))
        text = group->title();
    if (text.isEmpty() || text == source.toString())
        return 0;
    const QFontMetrics fm(w.font());
    int wanted = fm.horizontalAdvance(text);
    if (qobject_cast<const QPushButton*>(&w))
        wanted += 2 * fm.averageCharWidth();
    else if (qobject_cast<const QAbstractButton*>(&w))
        wanted = w.sizeHint().width(); // the indicator and its spacing beside the text
    else if (qobject_cast<const QGroupBox*>(&w))
        wanted += 4 * fm.averageCharWidth(); // the frame's corner before the title
    return std::max(0, wanted - w.width());
}

} // namespace

void setSourceText(QWidget* control, std::u16string_view english)
{
    control->setProperty(kSourceProperty, toQString(english));
}

void fitTemplate(QDialog& dialog)
{
    struct Item {
        QWidget* w;
        int left, right, need;
    };
    std::vector<Item> items;
    for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;
        items.push_back({ w, w->x(), w->x() + w->width(), extraWidth(*w) });
    }
    // How far a point x of the template moves right: past every control that grows and ends
    // at or before x, by what it grows plus how far it moved itself. Controls are taken from
    // the left, so a control's own move is known before anything right of it asks.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.left < b.left; });
    std::vector<int> moved(items.size(), 0);
    const auto shift = [&](int x) {
        int s = 0;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].need > 0 && items[i].right <= x)
                s = std::max(s, moved[i] + items[i].need);
        return s;
    };
    for (std::size_t i = 0; i < items.size(); ++i)
        moved[i] = shift(items[i].left);
    const int width = dialog.width() + shift(dialog.width());
    if (width != dialog.width())
        dialog.setFixedWidth(width);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        QRect r = it.w->geometry();
        r.setLeft(it.left + moved[i]);
        r.setRight(it.right + shift(it.right) - 1);
        if (dialog.isRightToLeft())
            r.moveLeft(width - r.x() - r.width());
        it.w->setGeometry(r);
    }
}

void focusAndSelect(const QWidget& dialog, int id)
{
    QWidget* w = findControl(dialog, id);
    if (!w)
        return;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
}

void showFieldError(QDialog& dialog, const FieldError& error)
{
    QMessageBox box(QMessageBox::Warning, toQString(kAppTitle), trText(error.message), QMessageBox::Ok, &dialog);
    fitCaption(box);
    box.exec();
    focusAndSelect(dialog, error.controlId);
}

void fitCaption(QMessageBox& box)
{
    // The window manager draws the title bar, so its font and buttons are not known here:
    // the caption in the application's bold font plus room for an icon and three buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics fm(titleFont);
    const int wanted = fm.horizontalAdvance(box.windowTitle()) + 8 * fm.height();
    // A spacer across the bottom row of the box's grid sets the least width of its content.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace quillon::dialogs
