/*
 * Applies the remembered code page, then builds the submenu that shows and changes it. The code
 * page is set first because the check marks are worked out from the one in force. A later click
 * goes through a single handler on the action group, which reads the code page from the clicked
 * item, puts it in use, stores it and then calls back.
 */
#include "CharacterSetMenu.h"

#include "AppMessages.h"
#include "AppSettings.h"
#include "DialogTexts.h"
#include "NameText.h"
#include "QtText.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace quillon {

namespace {

// The status tip of Automatic names the character set it stands for.
QString automaticTip()
{
    return trText(msg::kCharacterSetAutomaticTip).arg(trText(dialogs::characterSetTitle(automaticCodePageName())));
}

} // namespace

QMenu* addCharacterSetMenu(QMenu& menu, std::function<void()> changed)
{
    QSettings settings = appSettings();
    const QString remembered = settings.value(QLatin1String(msg::kCharacterSetKey)).toString();
    const bool chosen = !remembered.isEmpty() && setCodePage(remembered.toStdString());
    if (!chosen)
        setCodePage({});
    // Left empty for Automatic, since that is the data its item carries and add compares the two.
    const QString inUse = chosen ? QString::fromStdString(codePageName()) : QString();

    QMenu* sub = menu.addMenu(trText(msg::kCharacterSetMenu));
    auto* group = new QActionGroup(sub);
    // Each item's data is its code page, empty for Automatic.
    const auto add = [&](const QString& text, const QString& codePage, const QString& tip) {
        QAction* a = sub->addAction(text);
        a->setData(codePage);
        a->setStatusTip(tip);
        a->setCheckable(true);
        a->setChecked(codePage == inUse);
        group->addAction(a);
    };
    add(trText(msg::kCharacterSetAutomatic), QString(), automaticTip());
    sub->addSeparator();
    for (const dialogs::CharacterSet& set : dialogs::kCharacterSets)
        add(trText(set.title), QString::fromLatin1(set.codePage), trText(msg::kCharacterSetTip));

    QObject::connect(group, &QActionGroup::triggered, sub, [changed = std::move(changed)](QAction* a) {
        const QString codePage = a->data().toString();
        // A code page that is refused leaves the stored setting as it was and does not run the
        // callback.
        if (!setCodePage(codePage.toStdString()))
            return;
        appSettings().setValue(QLatin1String(msg::kCharacterSetKey), codePage);
        changed();
    });
    return sub;
}

} // namespace quillon
