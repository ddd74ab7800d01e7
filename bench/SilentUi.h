// A user who is never asked anything: the editor benchmarks run whole-selection commands
// that show no dialog and no message, and this stands in for the view's user interface.
#pragma once

#include "EditorUi.h"

namespace quillon::bench {

class SilentUi : public EditorUi {
public:
    void messageBox(const UiText&, std::u16string_view, MessageIcon) override { }
    bool runSatEditDialog(dialogs::SatEditData&) override { return false; }
    bool runTpEditDialog(dialogs::TpEditData&) override { return false; }
    bool runChEditDialog(dialogs::ChEditData&) override { return false; }
    void documentModified() override { }
    bool runNumberDialog(dialogs::NumberData&) override { return false; }
    void createFindDialog() override { }
    void focusFindDialog() override { }
    bool runSortDialog(SortRequest&) override { return false; }
    bool runTransponderChoiceDialog(TransponderChoice&) override { return false; }
    bool askYesNo(const UiText&, std::u16string_view) override { return false; }
};

} // namespace quillon::bench
