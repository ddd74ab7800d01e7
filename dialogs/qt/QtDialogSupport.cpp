#include "QtDialogSupport.h"

#include "AppTitle.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>

#include <algorithm>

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

void setUpTemplate(QDialog& dialog, const QFont& font, int width, int height, std::u16string_view caption)
{
    dialog.setFont(font);
    dialog.setFixedSize(DialogUnits(font).size(width, height));
    dialog.setWindowTitle(toQString(caption));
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
    return place(dialog, new QLabel(toQString(text), &dialog), id, x, y, width, height);
}

QLineEdit* addEdit(QDialog& dialog, int id, int x, int y, int width, int height)
{
    return place(dialog, new QLineEdit(&dialog), id, x, y, width, height);
}

QComboBox* addCombo(QDialog& dialog, int id, std::span<const std::u16string_view> items, int x, int y, int width)
{
    auto* box = new QComboBox(&dialog);
    for (std::u16string_view item : items)
        box->addItem(toQString(item));
    place(dialog, box, id, x, y, width, 12);
    return box;
}

QPushButton* addButton(QDialog& dialog, int id, std::u16string_view text, int x, int y, int width, int height)
{
    auto* button = new QPushButton(toQString(text), &dialog);
    button->setAutoDefault(false);
    return place(dialog, button, id, x, y, width, height);
}

QRadioButton* addRadio(QDialog& dialog, int id, std::u16string_view text, int x, int y, int width, int height)
{
    return place(dialog, new QRadioButton(toQString(text), &dialog), id, x, y, width, height);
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
    QMessageBox box(QMessageBox::Warning, toQString(kAppTitle), toQString(error.message), QMessageBox::Ok, &dialog);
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
