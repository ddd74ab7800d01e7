// Shared pieces of the shell tests: the offscreen QApplication with its settings in a
// temporary folder, a scripted DocumentUi, and file helpers.
#pragma once

#include "CLineupApp.h"
#include "DocumentUi.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace quillon::test {

// Answers the document's questions from a script and records what it was told.
class ScriptedUi : public DocumentUi {
public:
    std::deque<QString> openPaths; // answers to chooseOpenPath, in order; empty = cancel
    std::deque<QString> savePaths; // answers to chooseSavePath, in order; empty = cancel
    std::deque<QString> pdfPaths; // answers to choosePdfPath, in order; empty = cancel
    std::deque<Answer> answers; // answers to the save prompt and questions; none left = Cancel
    QStringList messages; // message boxes shown
    QStringList prompts; // save prompts and questions shown
    QStringList proposedNames; // names proposed by Save As and Export
    std::deque<ExportChoice> exportChoices; // answers to chooseExportPath; none left = cancel
    std::deque<QString> orderPaths; // answers to chooseOrderPath; empty = cancel
    std::deque<QString> transponderListPaths; // answers to chooseTransponderListPath; empty = cancel
    QStringList infos; // information boxes shown
    bool openCheck = false; // the answer to a warning that offers the database check

    QString chooseOpenPath() override { return take(openPaths); }
    QString chooseSavePath(const QString& proposed) override
    {
        proposedNames << proposed;
        return take(savePaths);
    }
    std::optional<ExportChoice> chooseExportPath(const QString& proposed) override
    {
        proposedNames << proposed;
        if (exportChoices.empty())
            return std::nullopt;
        ExportChoice c = exportChoices.front();
        exportChoices.pop_front();
        return c;
    }
    QString chooseOrderPath() override { return take(orderPaths); }
    QString chooseTransponderListPath() override { return take(transponderListPaths); }
    QString choosePdfPath(const QString& proposed) override
    {
        proposedNames << proposed;
        return take(pdfPaths);
    }
    Answer askSaveChanges(const QString& prompt) override
    {
        prompts << prompt;
        if (answers.empty())
            return Answer::Cancel;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    // Yes / No questions take their answer from answers too (Yes, or No for anything else).
    bool askYesNo(const QString& prompt) override { return askSaveChanges(prompt) == Answer::Yes; }
    void showMessage(const QString& text) override { messages << text; }
    void showInformation(const QString& text) override { infos << text; }
    bool offerCheckDatabase(const QString& text) override
    {
        messages << text;
        return openCheck;
    }

private:
    static QString take(std::deque<QString>& q)
    {
        if (q.empty())
            return {};
        QString s = q.front();
        q.pop_front();
        return s;
    }
};

// An application on a scripted UI and the placeholder view (which shows the table counts
// as text, whatever view the program itself uses); ui points into it.
struct TestApp {
    TestApp();
    std::unique_ptr<CLineupApp> app;
    ScriptedUi* ui;
};

// A fresh folder for this test's files (removed with the process's temporary root).
QString tempDir();
// The settings file of the recent-file list and the receiver's history are cleared before
// each test by this.
void clearSettings();

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
// "QLVX" and the image.
QByteArray dbFile(const std::vector<std::uint8_t>& image);
// What Open then Save writes for this file image: decoded and rebuilt.
QByteArray normalized(const std::vector<std::uint8_t>& image);

} // namespace quillon::test
