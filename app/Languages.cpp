/*
 * Decides which language the interface speaks, loads its translators and builds the menu that
 * changes it. startLanguage gives a code, from the settings or else the system locale, and
 * installLanguage turns a code into translators on the application and a layout direction. The
 * menu only saves a choice, which startLanguage reads at the next start. A folder set with
 * setTranslationsFolder affects only loads made after it.
 */
#include "Languages.h"

#include "AppSettings.h"
#include "AppTitle.h"
#include "QtText.h"

#include <QActionGroup>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>

#include <vector>

namespace quillon {

namespace {

// Codes are lower case because shipped compares them exactly. Each also completes a translation
// file name and a menu action's object name.
constexpr Language kLanguages[] = {
    { "en", "English" },
    { "de", "Deutsch" },
    { "ar", "العربية" },
    { "es", "Español" },
    { "fr", "Français" },
    { "it", "Italiano" },
    { "pl", "Polski" },
    { "ru", "Русский" },
    { "tr", "Türkçe" },
};

constexpr char kLanguageKey[] = "Settings/Language";

// Holds a code from kLanguages at all times: installLanguage replaces any other with "en".
QString current = QStringLiteral("en");
// The translators installLanguage put on the application, removed by the next call.
std::vector<QTranslator*> installed;

// An empty code matches nothing, which is how a missing setting comes to count as no choice.
bool shipped(const QString& code)
{
    for (const Language& l : kLanguages)
        if (code == QLatin1String(l.code))
            return true;
    return false;
}

QString folder;

// Where the compiled translations are: installed beside the program's share folder, in a
// translations folder beside it (Windows), or in the build tree.
QStringList folders()
{
    // A set folder replaces the usual places, so a translation missing there is not picked up
    // elsewhere.
    if (!folder.isEmpty())
        return { folder };
    const QString dir = QCoreApplication::applicationDirPath();
    return { dir + QStringLiteral("/../share/quillon/translations"), dir + QStringLiteral("/translations"),
        dir + QStringLiteral("/../translations") };
}

bool loadEditorTranslation(QTranslator& translator, const QString& code)
{
    // The first folder with a loadable file wins; load adds the .qm extension itself.
    for (const QString& dir : folders())
        if (translator.load(QStringLiteral("quillon_") + code, dir))
            return true;
    return false;
}

// The note that a new choice waits for the next start, in the chosen language.
QString restartNote(const QString& code)
{
    const char* text = QT_TRANSLATE_NOOP("Languages", "Quillon shows the new language when it starts again.");
    QTranslator chosen;
    // This translator is never installed, so the running interface keeps its language.
    if (code != QLatin1String("en") && loadEditorTranslation(chosen, code)) {
        const QString t = chosen.translate("Languages", text);
        if (!t.isEmpty())
            return t;
    }
    // English takes the source text directly, as translate would answer in the running language.
    // That language is the fallback when the chosen translation cannot be loaded or lacks the
    // sentence.
    return code == QLatin1String("en") ? QString::fromUtf8(text) : QCoreApplication::translate("Languages", text);
}

} // namespace

std::span<const Language> languages()
{
    return kLanguages;
}

// The list is in order of preference: "sv-SE", "de_AT" gives "de", since "sv" is not in the table.
QString languageForLocale(const QStringList& uiLanguages)
{
    for (const QString& ui : uiLanguages) {
        // "de-DE", "de_DE", "de": the language is the part before the region.
        const QString code = ui.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (shipped(code))
            return code;
    }
    return QStringLiteral("en");
}

QString savedLanguage()
{
    const QString code = appSettings().value(QLatin1String(kLanguageKey)).toString();
    // A stored code that is not in the table counts as no choice, so startLanguage goes on to the
    // locale.
    return shipped(code) ? code : QString();
}

void saveLanguage(const QString& code)
{
    appSettings().setValue(QLatin1String(kLanguageKey), code);
}

QString startLanguage()
{
    const QString saved = savedLanguage();
    return saved.isEmpty() ? languageForLocale(QLocale::system().uiLanguages()) : saved;
}

bool installLanguage(const QString& code)
{
    // The application owns these as their parent; deleting them here keeps repeated calls from
    // piling them up.
    for (QTranslator* t : installed) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    installed.clear();
    current = shipped(code) ? code : QStringLiteral("en");
    // Set before the return for English, so that going from Arabic to English turns the layout
    // back.
    QApplication::setLayoutDirection(current == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    if (current == QLatin1String("en"))
        return true;
    // Qt's own texts first, so the editor's take precedence where both have one.
    auto* qt = new QTranslator(qApp);
    // Qt's file may be missing without making the call fail.
    if (qt->load(QStringLiteral("qtbase_") + current, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        installed.push_back(qt);
    } else {
        delete qt;
    }
    auto* editor = new QTranslator(qApp);
    if (!loadEditorTranslation(*editor, current)) {
        delete editor;
        return false;
    }
    // Qt searches the translator installed last first.
    QCoreApplication::installTranslator(editor);
    installed.push_back(editor);
    return true;
}

void setTranslationsFolder(const QString& dir)
{
    folder = dir;
}

QString currentLanguage()
{
    return current;
}

void fillLanguageMenu(QMenu& menu, QWidget* parent)
{
    auto* group = new QActionGroup(&menu);
    // After a new choice the menu marks the saved language, although current is still the running
    // one.
    const QString chosen = savedLanguage().isEmpty() ? current : savedLanguage();
    for (const Language& l : kLanguages) {
        QAction* a = menu.addAction(QString::fromUtf8(l.name));
        a->setCheckable(true);
        a->setChecked(chosen == QLatin1String(l.code));
        a->setData(QString::fromLatin1(l.code));
        a->setObjectName(QStringLiteral("language-") + QLatin1String(l.code));
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, parent, [a, parent] {
            const QString code = a->data().toString();
            // A click on the checked item also triggers. With nothing saved, picking the running
            // language saves nothing, so the locale goes on deciding.
            if (code == savedLanguage() || (savedLanguage().isEmpty() && code == current))
                return;
            saveLanguage(code);
            QMessageBox::information(parent, toQString(kAppTitle), restartNote(code));
        });
    }
}

} // namespace quillon
