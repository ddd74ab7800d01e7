#include "CAboutDlg.h"

#include "AppMessages.h"
#include "DialogUnits.h"
#include "Icons.h"
#include "QtDialogSupport.h"

#include <QLabel>
#include <QPushButton>

namespace quillon {

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QString::fromLatin1(msg::kAboutCaption));
    setModal(true);
    // The About box's font (template 100), the one the navigation dialogs use too.
    setFont(dialogs::navDialogFont());
    const dialogs::DialogUnits du(font());
    setFixedSize(du.x(235), du.y(55));

    auto* icon = new QLabel(this);
    const QRect iconRect = du.rect(11, 17, 20, 20);
    icon->setGeometry(iconRect);
    icon->setPixmap(svgPixmap(QStringLiteral(":/icons/quillon.svg"), qMin(iconRect.width(), iconRect.height())));

    auto* line1 = new QLabel(QString::fromLatin1(msg::kAboutLine1), this);
    line1->setGeometry(du.rect(40, 10, 119, 8));
    auto* line2 = new QLabel(QString::fromLatin1(msg::kAboutLine2), this);
    line2->setGeometry(du.rect(40, 25, 119, 8));

    auto* ok = new QPushButton(QString::fromLatin1(msg::kOk), this);
    ok->setGeometry(du.rect(178, 7, 50, 16));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace quillon
