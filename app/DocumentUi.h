// How the document talks to the user: file choosing, the save prompt and message boxes.
// QtDocumentUi shows the real dialogs; tests give a scripted one, since native file
// dialogs cannot be driven offscreen.
#pragma once

#include <QString>

namespace quillon {

class DocumentUi {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~DocumentUi() = default;
    // A file to open, or empty when the user cancels.
    virtual QString chooseOpenPath() = 0;
    // A file to save to, starting from proposed, or empty when the user cancels.
    virtual QString chooseSavePath(const QString& proposed) = 0;
    // A PDF file to write the printed lists to, starting from proposed, or empty when the
    // user cancels.
    virtual QString choosePdfPath(const QString& proposed) = 0;
    // Yes / No / Cancel on the "Save changes to ...?" prompt.
    virtual Answer askSaveChanges(const QString& prompt) = 0;
    // A Yes / No question; true for Yes.
    virtual bool askYesNo(const QString& prompt) = 0;
    // A message box with an OK button, captioned with the application title.
    virtual void showMessage(const QString& text) = 0;
};

} // namespace quillon
