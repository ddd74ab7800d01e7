#include "AppSettings.h"

#include "AppTitle.h"
#include "QtText.h"

namespace quillon {

QSettings appSettings()
{
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"), toQString(kAppTitle));
}

} // namespace quillon
