// How the document talks to the user: file choosing, the save prompt and message boxes.
// QtDocumentUi shows the real dialogs; tests give a scripted one, since native file
// dialogs cannot be driven offscreen.
#pragma once

#include <QString>

#include <optional>

namespace quillon {

class DocumentUi {
public:
    enum class Answer { Yes, No, Cancel };
    // Where and what Export writes: JSON with every list, or CSV with one list.
    struct ExportChoice {
        QString path;
        bool json = true;
        QString list; // CSV: the export's name of the list ("tv", "radio", "favourites", ...)
        bool satellitesXml = false; // instead: the satellites and transponders as satellites.xml
    };

    virtual ~DocumentUi() = default;
    // A file to open, or empty when the user cancels.
    virtual QString chooseOpenPath() = 0;
    // A file to save to, starting from proposed, or empty when the user cancels.
    virtual QString chooseSavePath(const QString& proposed) = 0;
    // The file and format of an export, starting from proposed (a name without extension);
    // nothing when the user cancels.
    virtual std::optional<ExportChoice> chooseExportPath(const QString& proposed) = 0;
    // A channel order to import (a CSV export or a database), or empty when the user cancels.
    virtual QString chooseOrderPath() = 0;
    // A database to compare the open one with, or empty when the user cancels.
    virtual QString chooseComparePath() { return chooseOpenPath(); }
    // A database to take channels from, or empty when the user cancels.
    virtual QString chooseTakePath() { return chooseOpenPath(); }
    // A transponder list to import (satellites.xml or .ini), or empty when the user cancels.
    virtual QString chooseTransponderListPath() = 0;
    // A PDF file to write the printed lists to, starting from proposed, or empty when the
    // user cancels.
    virtual QString choosePdfPath(const QString& proposed) = 0;
    // Yes / No / Cancel on the "Save changes to ...?" prompt.
    virtual Answer askSaveChanges(const QString& prompt) = 0;
    // A Yes / No question; true for Yes.
    virtual bool askYesNo(const QString& prompt) = 0;
    // A message box with an OK button, captioned with the application title.
    virtual void showMessage(const QString& text) = 0;
    // A message box that reports rather than warns (the import's result).
    virtual void showInformation(const QString& text) { showMessage(text); }
    // A warning that the database check can mend, with a button that opens the check; true
    // when the user chose it.
    virtual bool offerCheckDatabase(const QString& text)
    {
        showMessage(text);
        return false;
    }
};

} // namespace quillon
