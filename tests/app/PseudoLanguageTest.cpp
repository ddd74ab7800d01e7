// Every text the editor shows passes through translation. A pseudo-language wraps each
// text the sources mark for translation (what lupdate finds in them, run afresh here) and
// each of Qt's own in "⟦…⟧"; the editor on a sample database then opens every menu and
// every dialog and window its menu commands open, and any text a user would read outside
// the brackets fails the test, naming its widget. Texts the database or the user's files
// hold (names, paths), numbers, the product name and key names are exempt.
#include "AppTestSupport.h"

#include "AppMessages.h"
#include "Languages.h"

#include "CLineupDoc.h"
#include "CLineupView.h"
#include "CMainFrame.h"
#include "DialogTexts.h"
#include "EditorTables.h"
#include "Export.h"
#include "ListId.h"
#include "QtDocumentUi.h"
#include "QtText.h"
#include "SampleDb.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

namespace quillon::test {
namespace {

const QString kOpen = QStringLiteral("⟦");
const QString kClose = QStringLiteral("⟧");

// The texts the sources mark, by context, as lupdate finds them (the same call as
// scripts/update-translations.sh, into a fresh file).
QSet<QString> markedTexts(QSet<QString>& contexts)
{
    const QString ts = tempDir() + QStringLiteral("/quillon_pseudo.ts");
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(QUILLON_SOURCE_DIR));
    lupdate.start(QStringLiteral(QUILLON_LUPDATE),
        { "-silent", "-locations", "none", "-tr-function-alias", "QT_TRANSLATE_NOOP+=QUILLON_TR,QT_TRANSLATE_NOOP+=QUILLON_TR8",
            "db", "tableops", "dialogs", "editor", "transfer", "app", "-ts", ts });
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    QFile file(ts);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QSet<QString> texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
            contexts.insert(context);
        } else if (xml.name() == QLatin1String("source")) {
            texts.insert(context + QLatin1Char('\x1f') + xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// The pseudo-language: a marked text of the editor, or any text of Qt's own (its contexts
// are its class names, "QShortcut", "QPlatformTheme"), comes back in brackets. A text after
// a tab names a key and stays outside, as a real translation keeps it.
class PseudoTranslator : public QTranslator {
public:
    PseudoTranslator() { marked_ = markedTexts(contexts_); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!source || !*source)
            return {};
        const QString ctx = QString::fromUtf8(context);
        const QString text = QString::fromUtf8(source);
        const bool qtOwn = !contexts_.contains(ctx) && ctx.size() > 1 && ctx.at(0) == QLatin1Char('Q') && ctx.at(1).isUpper();
        if (!qtOwn && !marked_.contains(ctx + QLatin1Char('\x1f') + text))
            return {};
        // Each line of a command's "prompt\ntooltip" is a text of its own.
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            line = tab < 0 ? kOpen + line + kClose : kOpen + line.left(tab) + kClose + line.mid(tab);
        }
        return lines.join(QLatin1Char('\n'));
    }

private:
    QSet<QString> contexts_;
    QSet<QString> marked_;
};

// The names a database holds (satellites, channels, favourite lists), from its JSON export.
void collectNames(const QJsonValue& v, QSet<QString>& out)
{
    if (v.isArray()) {
        for (const QJsonValue& e : v.toArray())
            collectNames(e, out);
        return;
    }
    const QJsonObject o = v.toObject();
    for (auto i = o.begin(); i != o.end(); ++i) {
        if (i->isString()
            && (i.key() == QLatin1String("name") || i.key() == QLatin1String("listName")
                || i.key() == QLatin1String("satellite")))
            out.insert(i->toString().trimmed());
        else
            collectNames(*i, out);
    }
}

QSet<QString> databaseNames(sample::Kind kind)
{
    EditorTables tables;
    tables.image = sample::image(kind);
    tables.loadTables();
    QSet<QString> out;
    collectNames(QJsonDocument::fromJson(QByteArray::fromStdString(exportDatabase(tables, true, ""))).object(), out);
    return out;
}

// Decides whether a text shown on screen passed through translation.
class TextCheck {
public:
    QSet<QString> values; // names in the databases and files the test opens
    QStringList phrases; // exempt wherever they stand in a text
    QStringList faults;

    void check(const QObject* where, const char* what, QString text)
    {
        if (text.contains(QLatin1Char('<')) && Qt::mightBeRichText(text)) {
            QTextDocument doc;
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        if (!untranslated(text))
            return;
        const QString fault = QStringLiteral("%1 \"%2\" in \"%3\", %4: %5")
                                  .arg(QString::fromLatin1(where->metaObject()->className()), where->objectName(), owner(where),
                                      QString::fromLatin1(what), text);
        if (!faults.contains(fault))
            faults << fault;
    }

private:
    static QString owner(const QObject* o)
    {
        if (const auto* w = qobject_cast<const QWidget*>(o))
            return w->window()->windowTitle();
        return {};
    }

    bool untranslated(const QString& text) const
    {
        // What is left outside the brackets must be values: numbers, names, paths, keys.
        static const QRegularExpression wrapped(QStringLiteral("⟦[^⟦⟧]*⟧"));
        QString rest = text;
        for (qsizetype before = -1; before != rest.size();) {
            before = rest.size();
            rest.replace(wrapped, QStringLiteral(" "));
        }
        rest.remove(QLatin1Char('&'));
        for (const QString& p : phrases)
            rest.replace(p, QStringLiteral(" "));
        rest = rest.trimmed();
        if (rest.isEmpty() || values.contains(rest))
            return false;
        static const QRegularExpression separators(QStringLiteral("[\\s\\t]+"));
        for (const QString& token : rest.split(separators, Qt::SkipEmptyParts))
            if (!isValue(token))
                return true;
        return false;
    }

    bool isValue(const QString& token) const
    {
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        // A key of a shortcut whose modifiers were translated ("⟦Ctrl⟧+N", "F2").
        static const QRegularExpression key(QStringLiteral("^\\+?(\\p{L}|F\\d{1,2})$"));
        // A file name or path.
        static const QRegularExpression file(QStringLiteral("[/\\\\]|^[\\w.-]+\\.[A-Za-z0-9]{1,4}$"));
        static const QRegularExpression punctuation(QStringLiteral("^[\\p{P}\\p{S}]+|[\\p{P}\\p{S}]+$"));
        // An identifier with digits is no word to translate ("COM1", "MPEG2", "V2.1").
        static const QRegularExpression identifier(QStringLiteral("^\\p{L}+\\d[\\w.]*$"));
        QString t = token;
        if (!t.contains(letter) || t.contains(key) || t.contains(file))
            return true;
        t.remove(punctuation);
        if (t == QLatin1String("Quillon") || values.contains(t) || t.contains(key) || t.contains(file) || t.contains(identifier))
            return true;
        // A word of a name the database holds ("Sat 1" shown beside other text).
        for (const QString& v : values)
            if (v.split(QLatin1Char(' ')).contains(t))
                return true;
        return false;
    }
};

// The first rows of a model (and of their children) with their headers: what a user sees
// on opening a list without scrolling through thousands of channels.
void checkItems(TextCheck& c, const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const auto* table = qobject_cast<const QTableView*>(view);
    for (int col = 0; col < model->columnCount(); ++col) {
        if (table && table->isColumnHidden(col))
            continue;
        c.check(view, "header", model->headerData(col, Qt::Horizontal).toString());
        c.check(view, "header tooltip", model->headerData(col, Qt::Horizontal, Qt::ToolTipRole).toString());
    }
    const std::function<void(const QModelIndex&, int)> rows = [&](const QModelIndex& parent, int depth) {
        for (int r = 0; r < std::min(model->rowCount(parent), 40); ++r) {
            for (int col = 0; col < model->columnCount(parent); ++col) {
                if (table && table->isColumnHidden(col))
                    continue;
                const QModelIndex i = model->index(r, col, parent);
                c.check(view, "item", i.data(Qt::DisplayRole).toString());
                c.check(view, "item tooltip", i.data(Qt::ToolTipRole).toString());
            }
            if (depth < 3)
                rows(model->index(r, 0, parent), depth + 1);
        }
    };
    rows({}, 0);
}

void checkMenu(TextCheck& c, const QMenu* menu)
{
    c.check(menu, "menu title", menu->title());
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        c.check(a, "menu entry", a->text());
        c.check(a, "status tip", a->statusTip());
        c.check(a, "tooltip", a->toolTip());
        if (a->menu())
            checkMenu(c, a->menu());
    }
}

// Every text of a window a user can read: its title, and what its visible widgets show.
void checkWindow(TextCheck& c, QWidget* window)
{
    // Qt's own choosers list the user's files and printers; their own texts are Qt's.
    if (qobject_cast<QFileDialog*>(window) || window->inherits("QPrintDialog") || window->inherits("QPageSetupDialog"))
        return;
    c.check(window, "title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) && w != window)
            continue;
        c.check(w, "tooltip", w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w))
            c.check(w, "label", l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            c.check(w, "button", b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            c.check(w, "group", g->title());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            c.check(w, "placeholder", e->placeholderText());
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            c.check(w, "special value", s->specialValueText());
        else if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                c.check(w, "tab", t->tabText(i));
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i)
                c.check(w, "item", box->itemText(i));
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && !qobject_cast<QHeaderView*>(w))
            checkItems(c, v);
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (const QAction* a : bar->actions())
                if (a->menu())
                    checkMenu(c, a->menu());
        if (auto* bar = qobject_cast<QToolBar*>(w))
            for (const QAction* a : bar->actions())
                if (!a->isSeparator())
                    c.check(a, "toolbar tooltip", a->toolTip());
        if (auto* bar = qobject_cast<QStatusBar*>(w))
            c.check(w, "status", bar->currentMessage());
    }
}

// The real dialogs and message boxes, with files chosen by the test: opening and reading
// take the sample databases and a transponder list, saving is cancelled.
class PseudoUi : public QtDocumentUi {
public:
    QString database, other, transponders;
    QString chooseOpenPath() override { return database; }
    QString chooseSavePath(const QString&) override { return {}; }
    std::optional<ExportChoice> chooseExportPath(const QString&) override { return std::nullopt; }
    QString chooseOrderPath() override { return other; }
    QString chooseComparePath() override { return other; }
    QString chooseTakePath() override { return other; }
    QString chooseTransponderListPath() override { return transponders; }
    QString choosePdfPath(const QString&) override { return {}; }
};

// Checks each modal window as it comes, then closes it as Cancel or No would, so that no
// command changes what the next one finds.
class ModalChecker {
public:
    explicit ModalChecker(TextCheck& c)
        : check_(c)
    {
        poll();
    }
    ~ModalChecker() { *alive_ = false; }
    QStringList seen;

private:
    void poll()
    {
        auto alive = alive_;
        QTimer::singleShot(20, [this, alive] {
            if (!*alive)
                return;
            poll();
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == last_)
                return;
            // Give the window a moment to fill in before it is read.
            if (w != candidate_) {
                candidate_ = w;
                return;
            }
            last_ = w;
            seen << w->windowTitle();
            checkWindow(check_, w);
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                QAbstractButton* no = box->escapeButton() ? box->escapeButton() : box->button(QMessageBox::No);
                no ? no->click() : box->reject();
            } else if (auto* d = qobject_cast<QDialog*>(w)) {
                d->reject();
            } else {
                w->close();
            }
        });
    }

    TextCheck& check_;
    QPointer<QWidget> last_;
    QPointer<QWidget> candidate_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

QList<QAction*> menuActions(const QMenu* menu)
{
    QList<QAction*> out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        if (a->menu())
            out << menuActions(a->menu());
        else
            out << a;
    }
    return out;
}

QSet<QWidget*> shownWindows()
{
    QSet<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w))
            out.insert(w);
    return out;
}

TEST(PseudoLanguage, EveryWindowAndMenuShowsOnlyTranslatedTexts)
{
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);

    const QString dir = tempDir();
    auto ui = std::make_unique<PseudoUi>();
    PseudoUi& files = *ui;
    files.database = dir + QStringLiteral("/demo.cdb");
    files.other = dir + QStringLiteral("/sparse.cdb");
    files.transponders = dir + QStringLiteral("/sats.xml");
    writeFile(files.database, dbFile(sample::image(sample::Kind::Demo)));
    writeFile(files.other, dbFile(sample::image(sample::Kind::Sparse)));
    writeFile(files.transponders,
        "<satellites>\n<sat name=\"Farland\" position=\"190\">\n"
        "<transponder frequency=\"10716000\" symbol_rate=\"22000000\" polarization=\"1\" fec_inner=\"0\"/>\n"
        "</sat>\n</satellites>\n");

    TextCheck check;
    check.values = databaseNames(sample::Kind::Demo) + databaseNames(sample::Kind::Sparse);
    check.values.insert(QStringLiteral("Farland"));
    // The window's title is the product's name; languages are listed by their own names.
    check.phrases << QString::fromLatin1(msg::kWindowTitle).trimmed();
    // Codecs go by their own names.
    for (std::u16string_view codec : dialogs::kVideoCodecItems)
        check.phrases << toQString(codec);
    for (std::u16string_view codec : dialogs::kAudioCodecItems)
        check.phrases << toQString(codec);
    for (const Language& l : languages())
        check.values.insert(QString::fromUtf8(l.name));

    clearSettings();
    CLineupApp app(std::move(ui));
    ASSERT_TRUE(app.initInstance(files.database));
    CMainFrame* frame = app.mainFrame();
    auto& view = *static_cast<CLineupView*>(app.view());
    QTest::qWait(50);
    checkWindow(check, frame);

    // Each command of each menu, on a document as it was opened with a row of each list
    // selected; the windows it opens are read, then closed.
    QList<QAction*> actions;
    for (const QAction* top : frame->menuBar()->actions())
        if (top->menu())
            actions << menuActions(top->menu());
    QStringList opened;
    for (QAction* action : actions) {
        if (!frame->isVisible())
            frame->show();
        if (app.document()->isModified() || app.document()->pathName() != QFileInfo(files.database).absoluteFilePath()) {
            app.document()->setModifiedFlag(false);
            ASSERT_TRUE(app.document()->onOpenDocument(files.database));
        }
        for (ListId list : kAllLists)
            view.core().setSelection(list, { 0 }, 0);
        if (!action->isEnabled())
            continue;
        SCOPED_TRACE(action->text().toStdString());
        const QSet<QWidget*> before = shownWindows();
        {
            ModalChecker modal(check);
            action->trigger();
            QTest::qWait(50);
            opened << modal.seen;
        }
        // Windows that stay open beside the main window (comparison, find, take).
        for (QWidget* w : shownWindows() - before) {
            opened << w->windowTitle();
            checkWindow(check, w);
            w->close();
        }
        checkWindow(check, frame);
    }
    // Enough windows were reached that the walk itself is known to work.
    EXPECT_GE(opened.size(), 10) << opened.join(QLatin1String(", ")).toStdString();
    EXPECT_TRUE(check.faults.isEmpty()) << "Texts not passed through translation:\n"
                                        << check.faults.join(QLatin1Char('\n')).toStdString();
    QCoreApplication::removeTranslator(&pseudo);
}

} // namespace
} // namespace quillon::test
