// The editor in another language: the language taken from the locale, texts translated at
// their door (a built text's template and its marked parts, never a value such as a name),
// the choice under View > Language, a dialog that grows for a longer text, and the form
// mirrored for Arabic. The translations are a few test texts (tests/support/translations).
#include "AppTestSupport.h"

#include "CChEditDlg.h"
#include "CLineupView.h"
#include "CMainFrame.h"
#include "ChEditRules.h"
#include "CommandIds.h"
#include "Languages.h"
#include "ListId.h"
#include "Messages.h"
#include "QtDialogSupport.h"
#include "QtText.h"
#include "RecentFileList.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// The test translations in place of the shipped ones while it lives; English again after.
struct LanguageScope {
    explicit LanguageScope(const char* code)
    {
        setTranslationsFolder(QStringLiteral(QUILLON_TEST_QM_DIR));
        EXPECT_TRUE(installLanguage(QString::fromLatin1(code)));
    }
    ~LanguageScope()
    {
        installLanguage(QStringLiteral("en"));
        setTranslationsFolder({});
    }
};

TEST(Language, TakenFromTheLocaleAmongTheShippedOnes)
{
    struct Case {
        QStringList ui;
        const char* code;
    };
    const Case cases[] = {
        { { "de-DE", "en-US" }, "de" },
        { { "pt-BR", "fr-FR", "de" }, "fr" }, // the first one shipped
        { { "en-GB", "de-DE" }, "en" }, // English is shipped too
        { { "ar-EG" }, "ar" },
        { { "tr_TR" }, "tr" },
        { { "pt-BR", "ja" }, "en" }, // none shipped
        { {}, "en" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageForLocale(c.ui), QString::fromLatin1(c.code)) << c.ui.join(',').toStdString();
}

TEST(Language, TextsAreTranslatedWhereTheyAreShownAndValuesAreNot)
{
    {
        LanguageScope de("de");
        EXPECT_EQ(trText(u"&Help"), "&Hilfe");
        EXPECT_EQ(trText(u"Select Satellite!"), "Select Satellite!"); // no translation: English
        // The template's translation puts the arguments in its own order; the satellite's
        // name is a value, although the translations hold the same word.
        EXPECT_EQ(trText(msg::satelliteHasChannels(u"Hotbird", 3)), "3 Kanäle liegen auf Hotbird: Satellit nicht gelöscht");
        // A marked text inside a template is translated too.
        const UiText label(QUILLON_TR("Check", "Satellite %1 \"%2\""), { UiText::number(4), UiText::value(u"Hotbird") });
        const UiText finding(QUILLON_TR("Check", "%1: id %2 is above 127"), { label, UiText::number(200) });
        EXPECT_EQ(trText(finding), "Satellit 4 „Hotbird“: Kennung 200 ist größer als 127");
        EXPECT_EQ(finding.english(), u"Satellite 4 \"Hotbird\": id 200 is above 127");
        // A word of two contexts: the column header is looked up in its own first.
        EXPECT_EQ(trText(u"Polar"), "Polarisation");
        EXPECT_EQ(trText(u"Polar", "Lists"), "Pol.");
        CLineupView view;
        EXPECT_EQ(view.list(ListId::Transponders)->model()->headerData(1, Qt::Horizontal).toString(), "Pol.");
    }
    EXPECT_EQ(trText(u"&Help"), "&Help");
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

QStringList menuTitles(CMainFrame& frame)
{
    QStringList titles;
    for (QAction* a : frame.menuBar()->actions())
        titles << a->text();
    return titles;
}

TEST(Language, GermanMainMenuAndTheLanguageMenu)
{
    clearSettings();
    LanguageScope de("de");
    CLineupApp app(std::make_unique<ScriptedUi>());
    ASSERT_TRUE(app.initInstance());
    const QStringList titles = menuTitles(*app.mainFrame());
    ASSERT_EQ(titles.size(), 7);
    EXPECT_EQ(titles.first(), "&Datei");
    EXPECT_EQ(titles.last(), "&Hilfe");
    EXPECT_EQ(titles.at(1), "&Edit"); // the test translations have no word for it

    auto* languages = app.mainFrame()->findChild<QMenu*>(QStringLiteral("languageMenu"));
    ASSERT_NE(languages, nullptr);
    QStringList names;
    QString checked;
    for (QAction* a : languages->actions()) {
        names << a->text();
        if (a->isChecked())
            checked = a->text();
    }
    EXPECT_EQ(names,
        QStringList({ "English", "Deutsch", "العربية", "Español", "Français", "Italiano", "Polski", "Русский", "Türkçe" }));
    EXPECT_EQ(checked, "Deutsch");
}

TEST(Language, ChoiceIsRememberedForTheNextStart)
{
    clearSettings();
    EXPECT_EQ(savedLanguage(), QString());
    CLineupApp app(std::make_unique<ScriptedUi>());
    ASSERT_TRUE(app.initInstance());
    auto* languages = app.mainFrame()->findChild<QMenu*>(QStringLiteral("languageMenu"));
    ASSERT_NE(languages, nullptr);
    auto* french = languages->findChild<QAction*>(QStringLiteral("language-fr"));
    ASSERT_NE(french, nullptr);
    QString note;
    QTimer::singleShot(0, [&note] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            note = box->text();
            box->accept();
        }
    });
    french->trigger();
    EXPECT_EQ(note, "Quillon shows the new language when it starts again."); // no French in the test texts
    EXPECT_TRUE(french->isChecked());
    EXPECT_EQ(savedLanguage(), "fr");
    EXPECT_EQ(startLanguage(), "fr");
    // The running editor keeps its language until then.
    EXPECT_EQ(currentLanguage(), "en");
}

// Where the lists stand in a 1280x800 window on the demo database.
struct ListPlaces {
    QRect satellites, channels, favourites;
    int width = 0;
};

ListPlaces listPlaces()
{
    CLineupApp app(std::make_unique<ScriptedUi>());
    EXPECT_TRUE(app.initInstance(QStringLiteral(QUILLON_SOURCE_DIR "/examples/demo.cdb")));
    CMainFrame* frame = app.mainFrame();
    frame->showNormal();
    frame->resize(1280, 800);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
    QApplication::processEvents();
    auto* view = static_cast<CLineupView*>(app.view());
    return { view->list(ListId::Satellites)->geometry(), view->list(ListId::Channels)->geometry(),
        view->list(ListId::Favourites)->geometry(), view->width() };
}

TEST(Language, ArabicMirrorsTheForm)
{
    clearSettings();
    const ListPlaces english = listPlaces();
    ASSERT_LT(english.satellites.left(), english.channels.left());
    ASSERT_LT(english.channels.left(), english.favourites.left());

    clearSettings();
    LanguageScope ar("ar");
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    const ListPlaces arabic = listPlaces();
    ASSERT_EQ(arabic.width, english.width);
    // The satellites on the right, the favourites on the left, each at its mirror place.
    EXPECT_GT(arabic.satellites.left(), arabic.channels.left());
    EXPECT_GT(arabic.channels.left(), arabic.favourites.left());
    for (auto [en, ar] : { std::pair(english.satellites, arabic.satellites), std::pair(english.channels, arabic.channels),
             std::pair(english.favourites, arabic.favourites) }) {
        EXPECT_EQ(ar.x(), english.width - en.x() - en.width());
        EXPECT_EQ(ar.y(), en.y());
        EXPECT_EQ(ar.size(), en.size());
    }
}

// A recent file's path keeps its left-to-right order inside right-to-left text, and the
// number its place before it; a left-to-right menu shows the path as it is.
TEST(Language, RecentFilePathReadsLeftToRightInArabic)
{
    struct Case {
        const char* name;
        QString path;
        bool rightToLeft;
        QString entry;
    };
    const Case cases[] = {
        { "left to right", "/tmp/gui/full.cdb", false, "&1 /tmp/gui/full.cdb" },
        { "right to left", "/tmp/gui/full.cdb", true, QString("&1 ") + QChar(0x2066) + "/tmp/gui/full.cdb" + QChar(0x2069) },
        { "an & in the path", "/tmp/R&D/a.cdb", true, QString("&1 ") + QChar(0x2066) + "/tmp/R&&D/a.cdb" + QChar(0x2069) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recentFileEntry(0, c.path, c.rightToLeft), c.entry);
    }

    clearSettings();
    LanguageScope ar("ar");
    CMainFrame frame;
    frame.setRecentFiles({ "/tmp/gui/full.cdb", "/tmp/gui/demo.cdb" });
    EXPECT_EQ(frame.action(cmd::FileMru1 + 1)->text(), QString("&2 ") + QChar(0x2066) + "/tmp/gui/demo.cdb" + QChar(0x2069));
}

// Arabic letters join: an underlined letter ("&" before it) breaks the word apart. A menu
// key in the Arabic file is the English text's Latin letter in parentheses after the label,
// "ملف (&F)", the convention of scripts without such letters.
TEST(Language, ArabicMenuKeysAreLatinLettersInParentheses)
{
    QFile file(QStringLiteral(QUILLON_SOURCE_DIR "/translations/quillon_ar.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression beforeArabic(QStringLiteral("&\\p{Arabic}"));
    static const QRegularExpression key(QStringLiteral("&(\\w)"));
    QXmlStreamReader xml(&file);
    QString source;
    int keys = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            continue;
        }
        if (xml.name() != QLatin1String("translation"))
            continue;
        const QString translation = xml.readElementText();
        const QString plain = QString(translation).remove(QStringLiteral("&&"));
        EXPECT_FALSE(plain.contains(beforeArabic)) << source.toStdString() << " -> " << translation.toStdString();
        const QRegularExpressionMatch english = key.match(QString(source).remove(QStringLiteral("&&")));
        if (english.hasMatch() && plain.contains(QLatin1Char('&'))) {
            ++keys;
            EXPECT_TRUE(plain.contains(QStringLiteral("(&%1)").arg(english.captured(1).toUpper())))
                << source.toStdString() << " -> " << translation.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError());
    EXPECT_GT(keys, 0) << "the file's menu keys were found";
}

// The channel dialog's name label and name box, and the dialog's width.
struct NameRow {
    QRect label, box;
    int dialogWidth = 0;
    QString text;
};

NameRow nameRow()
{
    dialogs::ChEditData data;
    dialogs::CChEditDlg dlg(data);
    NameRow row;
    row.box = dialogs::control<QLineEdit>(dlg, dialogs::kChNameBox)->geometry();
    for (QLabel* label : dlg.findChildren<QLabel*>())
        if (label->y() <= row.box.center().y() && label->geometry().bottom() >= row.box.center().y()) {
            row.label = label->geometry();
            row.text = label->text();
            const QFontMetrics fm(label->font());
            EXPECT_GE(label->width(), fm.horizontalAdvance(label->text())) << label->text().toStdString();
        }
    row.dialogWidth = dlg.width();
    return row;
}

TEST(Language, DialogGrowsForALongerTextAndMirrorsRightToLeft)
{
    const NameRow english = nameRow();
    ASSERT_EQ(english.text, "Channel Name :");
    {
        LanguageScope de("de");
        const NameRow german = nameRow();
        ASSERT_EQ(german.text, "Name des Fernsehkanals im Empfänger :");
        const int grown = german.label.width() - english.label.width();
        EXPECT_GT(grown, 0);
        EXPECT_EQ(german.label.x(), english.label.x());
        // The box moves over by what the label took and keeps its size; the dialog grows.
        EXPECT_EQ(german.box, english.box.translated(grown, 0));
        EXPECT_EQ(german.dialogWidth, english.dialogWidth + grown);
    }
    {
        LanguageScope ar("ar");
        const NameRow arabic = nameRow();
        EXPECT_EQ(arabic.dialogWidth, english.dialogWidth);
        EXPECT_EQ(arabic.label.x(), english.dialogWidth - english.label.x() - english.label.width());
        EXPECT_EQ(arabic.box.x(), english.dialogWidth - english.box.x() - english.box.width());
        EXPECT_GT(arabic.label.left(), arabic.box.right());
    }
    EXPECT_EQ(nameRow().box, english.box);
}

} // namespace
} // namespace quillon::test
