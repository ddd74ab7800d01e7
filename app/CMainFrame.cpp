#include "CMainFrame.h"

#include "AppMessages.h"
#include "AppSettings.h"
#include "CharacterSetMenu.h"
#include "CommandIds.h"
#include "DocumentView.h"
#include "FrameResources.h"
#include "HelpWindows.h"
#include "Icons.h"
#include "Languages.h"
#include "QtText.h"
#include "RecentFileList.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

#include <cstring>

namespace quillon {

namespace {

// The local file of the first URL a drop carries, or empty.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() || !urls.first().isLocalFile() ? QString() : urls.first().toLocalFile();
}

// Status-bar prompt and tooltip of a command: the parts of its command string before and
// after the first line break.
void applyCommandString(QAction* action, int id)
{
    const char* s = msg::commandString(id);
    if (!s)
        return;
    const QStringList parts = trText(s).split('\n');
    action->setStatusTip(parts.value(0));
    if (parts.size() > 1)
        action->setToolTip(parts.at(1));
}

// A menu item's translated text with the key named after its tab in the user's language
// ("Strg+N", "Entf"), as Qt names the keys of an action's own shortcut. The key comes from
// the English text, which names it in Qt's portable form; a translation only gives the label.
QString menuItemText(const char* english)
{
    const QString label = trText(english).section(QLatin1Char('\t'), 0, 0);
    const char* tab = std::strchr(english, '\t');
    if (!tab)
        return label;
    const QKeySequence key(QString::fromLatin1(tab + 1), QKeySequence::PortableText);
    return label + QLatin1Char('\t') + key.toString(QKeySequence::NativeText);
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
{
    initResources();
    setWindowIcon(appIcon());
    setAcceptDrops(true);
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    setDocumentTitle(trText(msg::kUntitled));
}

void CMainFrame::createActions()
{
    // One action per command id of the menu, the toolbar and the accelerators, disabled
    // until its handler is bound: the frame's own below, the application's and the view's
    // (CommandTable.h).
    auto make = [this](int id, const QString& text) {
        auto* a = new QAction(text, this);
        applyCommandString(a, id);
        commands_.add(id, a);
        return a;
    };
    for (const MenuPopup& popup : mainMenu()) {
        for (const FrameMenuItem& item : popup.items) {
            if (item.text)
                make(item.id, menuItemText(item.text));
        }
    }
    for (int n = 1; n < cmd::kRecentFileCount; ++n)
        make(cmd::FileMru1 + n, {});
    // The texts of the channel menu's items (ContextMenus.cpp).
    make(cmd::ChMenuFind, trText("Search Channel Name"));
    make(cmd::ChMenuGoTo, trText("Go to X"));

    // A command may have several keys (Redo: Ctrl+Y and Ctrl+Shift+Z); the first is the one
    // menus show.
    for (const Accelerator& acc : accelerators()) {
        QAction* a = commands_.action(acc.id);
        QList<QKeySequence> keys = a->shortcuts();
        keys.append(QKeySequence(QString::fromLatin1(acc.keys)));
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a); // so the shortcut works even for actions on no visible menu
    }

    for (int n = 0; n < cmd::kRecentFileCount; ++n)
        commands_.bind(cmd::FileMru1 + n, this, [this, n] { emit recentFileChosen(n); });

    QAction* toolbar = commands_.action(cmd::ViewToolbar);
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
    commands_.bindToggle(cmd::ViewToolbar, this, [this](bool on) { toolBar_->setVisible(on); });
    QAction* status = commands_.action(cmd::ViewStatusBar);
    status->setCheckable(true);
    status->setChecked(true);
    commands_.bindToggle(cmd::ViewStatusBar, this, [this](bool on) { statusBar()->setVisible(on); });

    commands_.bind(cmd::AppExit, this, [this] { close(); });
    commands_.bind(cmd::HelpKeyboardShortcuts, this, [this] { showKeyboardShortcuts(commands_, this); });
    commands_.bind(cmd::HelpUserGuide, this, [this] { showUserGuide(this); });
}

void CMainFrame::createMenus()
{
    for (const MenuPopup& popup : mainMenu()) {
        QMenu* menu = menuBar()->addMenu(trText(popup.title));
        for (const FrameMenuItem& item : popup.items) {
            if (!item.text) {
                menu->addSeparator();
                continue;
            }
            menu->addAction(commands_.action(item.id));
            // The recent-file entries follow the placeholder item.
            if (item.id == cmd::FileMru1) {
                for (int n = 1; n < cmd::kRecentFileCount; ++n)
                    menu->addAction(commands_.action(cmd::FileMru1 + n));
            }
        }
        if (popup.items.front().id == cmd::FileNew)
            fileMenu_ = menu;
        if (popup.items.front().id == cmd::ViewToolbar) {
            menu->addSeparator();
            addCharacterSetMenu(*menu, [this] {
                if (view_)
                    view_->codePageChanged();
            });
            // View > Language: the editor's languages by their own names.
            QMenu* languages = menu->addMenu(QCoreApplication::translate("Languages", "&Language"));
            languages->setObjectName(QStringLiteral("languageMenu"));
            fillLanguageMenu(*languages, this);
        }
    }
    setRecentFiles({});
}

void CMainFrame::createToolBar()
{
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("toolbar128"));
    toolBar_->setIconSize(QSize(32, 32));
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolbarButton& button : mainToolbar()) {
        if (button.id == 0) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* a = commands_.action(button.id);
        // Menus show no icons.
        a->setIconVisibleInMenu(false);
        // The tooltip names the key: the action's own, else the one its menu item shows.
        const QString keys = a->shortcuts().isEmpty() ? QString::fromLatin1(menuKeys(button.id))
                                                      : a->shortcuts().first().toString(QKeySequence::PortableText);
        a->setToolTip(toolTipWithKey(a->toolTip(), keys));
        toolBar_->addAction(a);
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
    updateToolbarIcons();
    toolBar_->installEventFilter(this);
}

void CMainFrame::updateToolbarIcons()
{
    // Pictures at every size the icon is drawn at, with a light halo on a dark toolbar (a
    // dark palette or a style sheet's background, which reaches the toolbar's palette).
    const QPalette& palette = toolBar_->palette();
    const bool dark = isDark(palette.color(QPalette::Window)) || isDark(palette.color(toolBar_->backgroundRole()));
    if (toolbarIconsDark_ && *toolbarIconsDark_ == dark)
        return;
    toolbarIconsDark_ = dark;
    for (const ToolbarButton& button : mainToolbar())
        if (button.id != 0)
            commands_.action(button.id)->setIcon(svgIcon(QString::fromLatin1(button.icon), dark));
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A new palette or style sheet reaches the toolbar itself.
    if (watched == toolBar_ && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
        updateToolbarIcons();
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::createStatusBar()
{
    QStatusBar* bar = statusBar();
    for (const char* text : { msg::kIndicatorCaps, msg::kIndicatorNum, msg::kIndicatorScroll }) {
        auto* pane = new QLabel(trText(text), bar);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->sizeHint().width() + 8);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The lock-key states are not readable portably: the panes show their names greyed.
        pane->setEnabled(false);
        bar->addPermanentWidget(pane);
    }
    // The message pane shows a command's prompt while the pointer is on it, else "Ready".
    connect(bar, &QStatusBar::messageChanged, this, [bar](const QString& text) {
        if (text.isEmpty())
            bar->showMessage(trText(msg::kReady));
    });
    bar->showMessage(trText(msg::kReady));
}

void CMainFrame::setView(DocumentView* view)
{
    view_ = view;
    setCentralWidget(view->widget());
    view->bindCommands(commands_);
}

void CMainFrame::setDocumentTitle(const QString& title)
{
    documentTitle_ = title;
    updateCaption();
}

void CMainFrame::setDocumentModified(bool modified)
{
    documentModified_ = modified;
    updateCaption();
}

void CMainFrame::updateCaption()
{
    // A modified document carries a star after its title.
    setWindowTitle(QString::fromLatin1(msg::kWindowTitle) + QStringLiteral(" - ") + documentTitle_
        + (documentModified_ ? QStringLiteral("*") : QString()));
}

void CMainFrame::setRecentFiles(const QStringList& paths)
{
    for (int n = 0; n < cmd::kRecentFileCount; ++n) {
        QAction* a = commands_.action(cmd::FileMru1 + n);
        if (n < paths.size()) {
            a->setText(recentFileEntry(n, paths.at(n), layoutDirection() == Qt::RightToLeft));
            a->setEnabled(true);
            a->setVisible(true);
        } else if (n == 0) {
            // An empty list shows the placeholder, greyed.
            a->setText(trText(msg::kRecentFilePlaceholder));
            a->setEnabled(false);
            a->setVisible(true);
        } else {
            a->setVisible(false);
        }
    }
}

void CMainFrame::enableSerialTransfer(QObject* context, std::function<void()> openDialog)
{
    commands_.bind(cmd::SerialTransfer, context, std::move(openDialog));
}

namespace {

constexpr char kGeometryKey[] = "Layout/Window";

} // namespace

bool CMainFrame::restoreWindowGeometry()
{
    const QByteArray saved = appSettings().value(QLatin1String(kGeometryKey)).toByteArray();
    return !saved.isEmpty() && restoreGeometry(saved);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    appSettings().setValue(QLatin1String(kGeometryKey), saveGeometry());
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    activateWindow();
    emit fileDropped(path);
}

QMenu* CMainFrame::createPopupMenu()
{
    // The toolbar and status bar are shown and hidden through the View menu only, so its
    // check marks always tell the truth.
    return nullptr;
}

} // namespace quillon
