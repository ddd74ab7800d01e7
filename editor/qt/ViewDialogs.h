// The editor view's user dialogs: how the session (through EditorUi) asks the user, shows a
// message box or a dialog, and tells the document it changed. One of the editor view's
// roles (CLineupView.h); every dialog is modal over the view, but the find dialog.
//
// You are here to change how a question reaches the user; what is asked is the command's.
#pragma once

#include "EditorUi.h"

namespace quillon {

class CLineupView;

class ViewDialogs final : public EditorUi {
public:
    explicit ViewDialogs(CLineupView& view)
        : view_(view)
    {
    }

    void messageBox(const UiText& text, std::u16string_view caption, MessageIcon icon) override;
    bool runSatEditDialog(dialogs::SatEditData& data) override;
    bool runTpEditDialog(dialogs::TpEditData& data) override;
    bool runChEditDialog(dialogs::ChEditData& data) override;
    bool runNumberDialog(dialogs::NumberData& data) override;
    void createFindDialog() override;
    void focusFindDialog() override;
    bool runSortDialog(SortRequest& request) override;
    bool runTransponderChoiceDialog(TransponderChoice& choice) override;
    bool askYesNo(const UiText& text, std::u16string_view caption) override;
    void setClipboardText(std::u16string_view text) override;
    void documentModified() override;
    void statusMessage(const UiText& text) override;
    void setDocumentModified(bool modified) override;

private:
    CLineupView& view_;
};

} // namespace quillon
