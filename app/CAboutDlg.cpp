/*
 * Builds a modal box of fixed size whose labels and button stand at absolute positions, each
 * converted from dialog units to pixels, and which OK closes through accept.
 */
#include "CAboutDlg.h"

#include "AppMessages.h"
#include "DialogUnits.h"
#include "Icons.h"
#include "NameText.h"
#include "QtDialogSupport.h"
#include "QtText.h"

#include <QLabel>
#include <QPushButton>

namespace quillon {

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(trText(msg::kAboutCaption));
    setModal(true);
    // The About box's font (template 100), the one the navigation dialogs use too.
    setFont(dialogs::navDialogFont());
    // The units are measured from the font set just above; taken before setFont they would belong
    // to another font and every rectangle below would be off.
    const dialogs::DialogUnits du(font());
    setFixedSize(du.x(235), du.y(55));

    auto* icon = new QLabel(this);
    const QRect iconRect = du.rect(11, 17, 20, 20);
    icon->setGeometry(iconRect);
    // A dialog unit can differ in pixels across and down, so 20 by 20 units need not be square;
    // the shorter side keeps the picture inside the label.
    icon->setPixmap(svgPixmap(QStringLiteral(":/icons/quillon.svg"), qMin(iconRect.width(), iconRect.height())));

    auto* line1 = new QLabel(trText(msg::kAboutLine1), this);
    dialogs::setSourceText(line1, fromUtf8(msg::kAboutLine1));
    line1->setGeometry(du.rect(40, 10, 119, 8));
    auto* line2 = new QLabel(trText(msg::kAboutLine2), this);
    dialogs::setSourceText(line2, fromUtf8(msg::kAboutLine2));
    line2->setGeometry(du.rect(40, 25, 119, 8));

    auto* ok = new QPushButton(trText(msg::kOk), this);
    dialogs::setSourceText(ok, fromUtf8(msg::kOk));
    ok->setGeometry(du.rect(178, 7, 50, 16));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Runs last, when all children have their text and geometry.
    dialogs::fitTemplate(*this);
}

} // namespace quillon
