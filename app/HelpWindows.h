// The Help menu's windows: every key of the menus and lists (generated from the frame's
// command table and the lists' key table, so it lists what works), and the user guide
// (docs/guide, built into the program).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLineEdit;
class QTextBrowser;
class QTreeWidget;

namespace quillon {

class CommandTable;

struct ShortcutEntry {
    QString keys; // in the platform's own words: "Ctrl+F", "Strg+F"
    QString command; // "Channel > Search Channel Name", or what a list key does
    QStringList scopes; // where the key works: the main window, or the lists
};

// Every key of the frame's commands (their own shortcuts, and the keys their menu items
// show) and of the lists, in menu order, the lists' keys last.
std::vector<ShortcutEntry> shortcutEntries(const CommandTable& commands);

class ShortcutsWindow : public QWidget {
    Q_OBJECT
public:
    ShortcutsWindow(const CommandTable& commands, QWidget* parent);
    // Shows only the rows with text in their key, command or place (any case).
    void setFilter(const QString& text);
    QTreeWidget* list() const { return list_; }
    QLineEdit* filterBox() const { return filter_; }

private:
    QLineEdit* filter_;
    QTreeWidget* list_;
};

class GuideWindow : public QWidget {
    Q_OBJECT
public:
    explicit GuideWindow(QWidget* parent);
    QTextBrowser* browser() const { return browser_; }
    // The resource the guide was read from: ":/guide/guide_de.md" where that translation
    // exists, else ":/guide/guide.md".
    static QString guideFile(const QString& language);

private:
    QTextBrowser* browser_;
};

// Opens the window, or raises it when it is open already; it is a window of its own over
// parent and closes with it.
ShortcutsWindow* showKeyboardShortcuts(const CommandTable& commands, QWidget* parent);
GuideWindow* showUserGuide(QWidget* parent);

} // namespace quillon
