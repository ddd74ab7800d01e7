// The languages the editor speaks: English (its own texts) and the translations it ships
// (translations/quillon_XX.ts, compiled to quillon_XX.qm and installed in
// share/quillon/translations). At start the
// editor takes the language the user chose under View > Language, else the first of the
// locale's UI languages it has (LANGUAGE, LC_ALL, LANG on Linux; the UI language on
// Windows), else English. A new choice takes effect when the editor starts again.
#pragma once

#include <QString>
#include <QStringList>

#include <span>

class QMenu;
class QWidget;

namespace quillon {

struct Language {
    const char* code; // "de"; "en" for the editor's own texts
    const char* name; // the language's own name, UTF-8 ("Deutsch")
};

// English first, then the translations.
std::span<const Language> languages();

// The language code for these UI languages (QLocale::uiLanguages order, "de-DE", "de"):
// the first one shipped; "en" when none is.
QString languageForLocale(const QStringList& uiLanguages);

// The language remembered under View > Language, or empty when the user never chose one.
QString savedLanguage();
void saveLanguage(const QString& code);

// The language to start in: the saved choice, else the locale's.
QString startLanguage();

// Installs the editor's translation and Qt's own (qtbase_XX.qm, so standard dialogs and
// buttons match) for code on the application, and the layout direction the language
// reads in. English installs none; each call replaces what the last one installed. Returns
// false when the editor's translation is missing.
bool installLanguage(const QString& code);
// Looks for the compiled translations only in dir (tests); empty: where the program is.
void setTranslationsFolder(const QString& dir);
// The language installLanguage installed ("en" before any).
QString currentLanguage();

// Fills menu with one radio item per language, the current one checked. Choosing another
// remembers it and says, in that language, that it applies from the next start.
void fillLanguageMenu(QMenu& menu, QWidget* parent);

} // namespace quillon
