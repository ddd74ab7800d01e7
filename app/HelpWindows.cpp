/*
 * Builds the two help windows and the list of keys that one of them shows. shortcutEntries gathers
 * the rows from the actions, the menu tables and the list key bindings; ShortcutsWindow copies
 * them into a tree once, when it is constructed, and from then on only hides or shows rows.
 * GuideWindow likewise loads its text once, in the language current at that moment. The two show
 * functions look for an open window by its object name before they create one, so the names set in
 * the constructors must match the ones searched for.
 */
#include "HelpWindows.h"

#include "AppSettings.h"
#include "CommandTable.h"
#include "FrameResources.h"
#include "Languages.h"
#include "ListKeys.h"
#include "QtText.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

// The guide's resources live in this static library: the program registers them itself.
// Q_INIT_RESOURCE must be used outside any namespace.
static void initGuideResources()
{
    Q_INIT_RESOURCE(guide);
}

namespace quillon {

namespace {

// A menu text as a sentence: without its key, its mnemonic marker, or a mnemonic in
// parentheses ("Datei (&F)").
QString plainMenuText(const QString& text)
{
    // The steps depend on their order. The bracketed mnemonic is found by its ampersand, so it
    // goes before the single ampersands do, and a doubled one is parked as \x01 meanwhile. "Cut &&
    // &Paste\tCtrl+V" becomes "Cut && &Paste", then "Cut \x01 Paste" and at last "Cut & Paste".
    QString s = text.section(QLatin1Char('\t'), 0, 0);
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\(&.\\)"));
    s.remove(bracketed);
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return s.trimmed();
}

QString nativeKeys(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}

QString listName(ListId list)
{
    // Favourites leaves the switch to share the final return, which also gives the function a
    // result for a value outside the enumeration.
    switch (list) {
    case ListId::Satellites:
        return ShortcutsWindow::tr("Satellite list");
    case ListId::Transponders:
        return ShortcutsWindow::tr("Transponder list");
    case ListId::Channels:
        return ShortcutsWindow::tr("Channel list");
    case ListId::Favourites:
        break;
    }
    return ShortcutsWindow::tr("Favourite list");
}

// The window of this class over parent, if one is open.
template <class Window> Window* openWindow(QWidget* parent, const char* name)
{
    // Only direct children count, and without a parent the answer is null, so each call then leads
    // to a new window.
    return parent ? parent->findChild<Window*>(QLatin1String(name), Qt::FindDirectChildrenOnly) : nullptr;
}

void raise(QWidget* window)
{
    // A window that was just constructed is still hidden, so it is shown before it is brought to
    // the front and given the focus.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// Collects rows in three passes: keys found through the menus, keys of actions that the menus did
// not yield, and the keys of the lists. It relies on commands.action giving an action for each id
// in commands.ids(), as those results are used without a test.
std::vector<ShortcutEntry> shortcutEntries(const CommandTable& commands)
{
    std::vector<ShortcutEntry> out;
    const QString window = ShortcutsWindow::tr("Main window");
    // The keys the actions own, each listed once: under the menu item that shows it (Ctrl+F
    // belongs to the channel menu's find but shows in the Channel menu).
    QSet<QString> listed;
    QSet<QString> owned;
    for (int id : commands.ids())
        for (const QKeySequence& keys : commands.action(id)->shortcuts())
            owned.insert(keys.toString(QKeySequence::PortableText));
    // The first row for a key wins, so the menu pass must run before the plain pass over the
    // actions. Keys are compared in portable form, which does not vary with the platform's
    // language, and only the row gets the native form.
    auto add = [&](const QKeySequence& keys, const QString& command) {
        const QString portable = keys.toString(QKeySequence::PortableText);
        if (listed.contains(portable))
            return;
        listed.insert(portable);
        out.push_back({ nativeKeys(keys), command, { window } });
    };
    for (const MenuPopup& popup : mainMenu()) {
        const QString menu = plainMenuText(trText(popup.title));
        for (const FrameMenuItem& item : popup.items) {
            const QAction* action = item.text ? commands.action(item.id) : nullptr;
            if (!action)
                continue;
            const QString command = menu + QStringLiteral(" > ") + plainMenuText(trText(item.text));
            for (const QKeySequence& keys : action->shortcuts())
                add(keys, command);
            // A key the item only shows is another action's (listed here) or a list's
            // (listed with the lists).
            const QString shown = QString::fromLatin1(menuKeys(item.id));
            // Ctrl+F is owned by the ChMenuFind action, so it is listed here under the channel
            // menu's search item. F2 and Del are not owned unless some action has them as a
            // shortcut, and otherwise wait for the list pass.
            if (owned.contains(shown))
                add(QKeySequence(shown, QKeySequence::PortableText), command);
        }
    }
    // Catches keys of actions without a menu item. Their rows show the action's text without a
    // menu path, and add drops what is already listed.
    for (int id : commands.ids())
        for (const QKeySequence& keys : commands.action(id)->shortcuts())
            add(keys, plainMenuText(commands.action(id)->text()));

    // These rows bypass add on purpose of scope: a key already listed for the main window still
    // gets its own row for the lists.
    for (const ListKeyBinding& binding : listKeyBindings()) {
        QStringList scopes;
        for (ListId list : kAllLists)
            if (listKeyActs(list, binding.action))
                scopes << listName(list);
        out.push_back({ nativeKeys(QKeySequence(QString::fromLatin1(binding.keys), QKeySequence::PortableText)),
            trText(binding.text), scopes });
    }
    return out;
}

ShortcutsWindow::ShortcutsWindow(const CommandTable& commands, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , filter_(new QLineEdit(this))
    , list_(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("keyboardShortcuts"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    // Closing destroys the window, so the next call to showKeyboardShortcuts builds the rows
    // afresh; a pointer to it must not be kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    filter_->setPlaceholderText(tr("Search keys and commands"));
    filter_->setClearButtonEnabled(true);
    list_->setColumnCount(3);
    list_->setHeaderLabels({ tr("Key"), tr("Command"), tr("Where") });
    list_->setRootIsDecorated(false);
    list_->setAlternatingRowColors(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const ShortcutEntry& entry : shortcutEntries(commands))
        new QTreeWidgetItem(list_, { entry.keys, entry.command, entry.scopes.join(QStringLiteral(", ")) });
    for (int c = 0; c < 2; ++c)
        list_->resizeColumnToContents(c);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filter_);
    layout->addWidget(list_);
    connect(filter_, &QLineEdit::textChanged, this, &ShortcutsWindow::setFilter);
    resize(860, 560);
    rememberGeometry(this, "KeyboardShortcutsWindow");
}

// A row stays if one of its columns contains the trimmed text, so " del " finds both "Del" and
// "Delete". Blank text brings all rows back.
void ShortcutsWindow::setFilter(const QString& text)
{
    const QString wanted = text.trimmed();
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list_->topLevelItem(row);
        bool match = wanted.isEmpty();
        for (int c = 0; c < list_->columnCount() && !match; ++c)
            match = item->text(c).contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!match);
    }
}

GuideWindow::GuideWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("userGuide"));
    setWindowTitle(tr("User Guide"));
    setAttribute(Qt::WA_DeleteOnClose);
    browser_->setOpenExternalLinks(true);
    // The guide's pictures lie beside it in the resources.
    browser_->setSearchPaths({ QStringLiteral(":/guide") });
    browser_->document()->setBaseUrl(QUrl(QStringLiteral("qrc:/guide/")));
    QFile file(guideFile(currentLanguage()));
    // If the resource cannot be opened, the window still appears, with an empty page.
    if (file.open(QIODevice::ReadOnly))
        browser_->setMarkdown(QString::fromUtf8(file.readAll()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(800, 680);
    rememberGeometry(this, "UserGuideWindow");
}

QString GuideWindow::guideFile(const QString& language)
{
    // The comma expression registers the resources once, on the first call, and has to come before
    // the exists test, which would not find them otherwise.
    static const bool registered = (initGuideResources(), true);
    (void)registered;
    const QString translated = QStringLiteral(":/guide/guide_%1.md").arg(language);
    return QFile::exists(translated) ? translated : QStringLiteral(":/guide/guide.md");
}

ShortcutsWindow* showKeyboardShortcuts(const CommandTable& commands, QWidget* parent)
{
    auto* window = openWindow<ShortcutsWindow>(parent, "keyboardShortcuts");
    if (!window)
        window = new ShortcutsWindow(commands, parent);
    raise(window);
    return window;
}

// A guide that is already open is raised as it is, in the language it was loaded in.
GuideWindow* showUserGuide(QWidget* parent)
{
    auto* window = openWindow<GuideWindow>(parent, "userGuide");
    if (!window)
        window = new GuideWindow(parent);
    raise(window);
    return window;
}

} // namespace quillon
