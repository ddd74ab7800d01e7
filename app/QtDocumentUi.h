// The document's dialogs as Qt shows them: file dialogs filtered to "STB Files (*.cdb)"
// with the default suffix .cdb (Export: one filter per format; the import of a channel order:
// CSV and database files), and message boxes captioned with the application title.
#pragma once

#include "DocumentUi.h"

#include <QPointer>
#include <QWidget>

namespace quillon {

class QtDocumentUi : public DocumentUi {
public:
    void setParentWidget(QWidget* parent) { parent_ = parent; }

    QString chooseOpenPath() override;
    QString chooseSavePath(const QString& proposed) override;
    std::optional<ExportChoice> chooseExportPath(const QString& proposed) override;
    QString chooseOrderPath() override;
    QString chooseComparePath() override;
    QString chooseTakePath() override;
    QString chooseTransponderListPath() override;
    QString choosePdfPath(const QString& proposed) override;
    Answer askSaveChanges(const QString& prompt) override;
    bool askYesNo(const QString& prompt) override;
    void showMessage(const QString& text) override;
    void showInformation(const QString& text) override;
    bool offerCheckDatabase(const QString& text) override;

private:
    // An existing file to read, through the file dialog with caption and one filter (and
    // "All Files"); empty when the user cancels.
    QString chooseInputFile(const char* caption, const char* filter);

    QPointer<QWidget> parent_;
};

} // namespace quillon
