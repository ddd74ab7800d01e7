// What the Qt dialogs share: template coordinates (dialog units) turned into pixels with
// the dialog font's metrics, controls found by their template id, text conversion, and the
// warning box of a failed field check. Qt side of the dialogs layer.
#pragma once

#include "DialogUnits.h"
#include "FieldText.h"
#include "QtText.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <span>
#include <string>
#include <string_view>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quillon::dialogs {

// The ids of the OK and Cancel buttons.
inline constexpr int kOkButton = 1;
inline constexpr int kCancelButton = 2;

// The template fonts: "Microsoft Sans Serif" 10 (edit dialogs), "MS Shell Dlg" 8
// (navigation dialogs); the system substitutes a sans-serif font where they are missing.
QFont editDialogFont();
QFont navDialogFont();

// Gives a dialog its font, its size in dialog units and its caption.
void setUpTemplate(QDialog& dialog, const QFont& font, int width, int height, const UiText& caption);

// Template ids are the controls' object names, so callers and tests find them by id.
void setControlId(QWidget* control, int id);
QWidget* findControl(const QWidget& dialog, int id);
template <class W> W* control(const QWidget& dialog, int id)
{
    return qobject_cast<W*>(findControl(dialog, id));
}

// Controls placed at template coordinates; their texts are marked texts (UiText.h), shown
// translated. A combo box is given the height of one line
// (its template height is that of the open list). id -1: a static text without an id.
QLabel* addStatic(QDialog& dialog, std::u16string_view text, int x, int y, int width, int height, int id = -1);
QLineEdit* addEdit(QDialog& dialog, int id, int x, int y, int width, int height);
QComboBox* addCombo(QDialog& dialog, int id, std::span<const std::u16string_view> items, int x, int y, int width);
QPushButton* addButton(QDialog& dialog, int id, std::u16string_view text, int x, int y, int width, int height);
QRadioButton* addRadio(QDialog& dialog, int id, std::u16string_view text, int x, int y, int width, int height);

// Remembers the English text a control was made with (a marked text, UiText.h), so that
// fitTemplate knows whether it shows a translation.
void setSourceText(QWidget* control, std::u16string_view english);

// Ends a template dialog's layout, once every control is placed: where a translated text
// is wider than its control, the control grows and everything right of it moves over (the
// dialog grows with it), and a language read right to left gets the mirror image of the
// template. English texts leave the template exactly as it is.
void fitTemplate(QDialog& dialog);

// Gives the control the keyboard focus and selects its text (edit boxes), so what the user
// types next replaces the value.
void focusAndSelect(const QWidget& dialog, int id);

// A failed check: the warning box with the application title, then the focus on the
// control that failed, its text selected. The dialog stays open.
void showFieldError(QDialog& dialog, const FieldError& error);

// Widens a message box so that its caption fits in the title bar beside the window's
// icon and buttons; a short text ("Not Found") would otherwise cut the caption off.
void fitCaption(QMessageBox& box);

} // namespace quillon::dialogs
