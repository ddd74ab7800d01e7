// A scripted user for driving the editor core in tests: queued answers for the dialogs,
// every message box and every opened dialog recorded, notices counted.
//
// A dialog answer is Cancel or OK after editing the controls (a function on the fields of
// the dialog as it opened). The dialog's own OK processing then runs; when one of its field
// checks fails, the warning box is recorded and the next answer edits the same fields
// again (the dialog stays open), as a user correcting the value would.
#pragma once

#include "EditorCore.h"
#include "EditorUi.h"
#include "ViewNotices.h"

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillon::test {

struct Box {
    std::u16string text;
    std::u16string caption;
    MessageIcon icon;
    bool operator==(const Box&) const = default;
};

template <class Fields> struct Answer {
    bool ok = false;
    std::function<void(Fields&)> edit;
};

template <class Fields> Answer<Fields> okWith(std::function<void(Fields&)> edit = {})
{
    return Answer<Fields> { true, std::move(edit) };
}
template <class Fields> Answer<Fields> cancel()
{
    return Answer<Fields> { false, {} };
}

class ScriptedUi : public EditorUi {
public:
    std::vector<Box> boxes;
    std::vector<std::u16string> statusNotes;
    int modifiedCount = 0;
    std::deque<Answer<dialogs::ChEditFields>> chAnswers;
    std::deque<Answer<dialogs::SatEditFields>> satAnswers;
    std::deque<Answer<dialogs::TpEditFields>> tpAnswers;
    // The data each dialog opened with, in order.
    std::vector<dialogs::ChEditData> chOpened;
    std::vector<dialogs::SatEditData> satOpened;
    std::vector<dialogs::TpEditData> tpOpened;
    std::vector<dialogs::SatEditLook> satLooks;
    std::vector<dialogs::TpEditLook> tpLooks;

    std::vector<std::u16string> clipboard; // texts put on the clipboard, in order
    // Called whenever a message box, a question or a dialog is about to be shown.
    std::function<void()> beforeShowing;

    void setClipboardText(std::u16string_view text) override { clipboard.emplace_back(text); }

    void messageBox(const UiText& text, std::u16string_view caption, MessageIcon icon) override
    {
        showing();
        boxes.push_back(Box { text.english(), std::u16string(caption), icon });
    }
    void statusMessage(const UiText& text) override { statusNotes.push_back(text.english()); }

    bool runChEditDialog(dialogs::ChEditData& data) override
    {
        showing();
        chOpened.push_back(data);
        dialogs::ChEditFields fields = dialogs::fieldsOf(dialogs::openChEdit(data));
        return run(chAnswers, fields, [&](const dialogs::ChEditFields& f) { return dialogs::acceptChEdit(data, f); });
    }

    bool runSatEditDialog(dialogs::SatEditData& data) override
    {
        showing();
        satOpened.push_back(data);
        const dialogs::SatEditLook look = dialogs::openSatEdit(data);
        satLooks.push_back(look);
        dialogs::SatEditFields fields = dialogs::fieldsOf(look);
        return run(satAnswers, fields, [&](const dialogs::SatEditFields& f) { return dialogs::acceptSatEdit(data, f); });
    }

    bool runTpEditDialog(dialogs::TpEditData& data) override
    {
        showing();
        tpOpened.push_back(data);
        const dialogs::TpEditLook look = dialogs::openTpEdit(data);
        tpLooks.push_back(look);
        dialogs::TpEditFields fields = dialogs::fieldsOf(look);
        return run(tpAnswers, fields, [&](const dialogs::TpEditFields& f) {
            dialogs::acceptTpEdit(data, f);
            return std::optional<dialogs::FieldError> {};
        });
    }

    void documentModified() override
    {
        ++modifiedCount;
        modified = true;
    }
    // The document's modified flag as the core last set it.
    bool modified = false;
    void setDocumentModified(bool m) override
    {
        if (m)
            documentModified();
        else
            modified = false;
    }

    // ----- Navigation dialogs: answers edit the number box's text.
    std::deque<Answer<dialogs::NumberFields>> numberAnswers;
    std::vector<dialogs::NumberData> numberOpened;
    int findCreated = 0;
    int findFocused = 0;

    bool runNumberDialog(dialogs::NumberData& data) override
    {
        showing();
        numberOpened.push_back(data);
        dialogs::NumberFields fields = dialogs::openNumberDialog(data);
        return run(numberAnswers, fields, [&](const dialogs::NumberFields& f) { return dialogs::acceptNumberDialog(data, f); });
    }
    void createFindDialog() override
    {
        showing();
        ++findCreated;
    }
    void focusFindDialog() override
    {
        showing();
        ++findFocused;
    }

    // ----- Bulk commands: the sort dialog's answer (nullopt: Cancel) and the yes/no answers.
    std::optional<SortRequest> sortAnswer;
    std::vector<SortRequest> sortOpened;
    std::deque<bool> yesNoAnswers;
    std::vector<std::u16string> questions;

    bool runSortDialog(SortRequest& request) override
    {
        showing();
        sortOpened.push_back(request);
        if (!sortAnswer)
            return false;
        request = *sortAnswer;
        return true;
    }

    // ----- Move to Transponder: the pick (nullopt: Cancel) and the choice each dialog opened on.
    std::optional<TransponderChoice> tpChoiceAnswer;
    std::vector<TransponderChoice> tpChoiceOpened;

    bool runTransponderChoiceDialog(TransponderChoice& choice) override
    {
        showing();
        tpChoiceOpened.push_back(choice);
        if (!tpChoiceAnswer)
            return false;
        choice = *tpChoiceAnswer;
        return true;
    }

    bool askYesNo(const UiText& text, std::u16string_view) override
    {
        showing();
        questions.push_back(text.english());
        if (yesNoAnswers.empty())
            throw std::logic_error("question asked with no answer left in the script");
        const bool yes = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return yes;
    }

    std::vector<std::u16string> boxTexts() const
    {
        std::vector<std::u16string> out;
        for (const Box& b : boxes)
            out.push_back(b.text);
        return out;
    }

    void showing()
    {
        if (beforeShowing)
            beforeShowing();
    }

public:
    // Field-check warnings of the dialogs (application title, warning icon).
    std::vector<std::u16string> fieldWarnings;

    template <class Fields, class Accept> bool run(std::deque<Answer<Fields>>& answers, Fields& fields, Accept accept)
    {
        for (;;) {
            if (answers.empty())
                throw std::logic_error("dialog shown with no answer left in the script");
            Answer<Fields> a = std::move(answers.front());
            answers.pop_front();
            if (!a.ok)
                return false;
            if (a.edit)
                a.edit(fields);
            const auto error = accept(fields);
            if (!error)
                return true;
            fieldWarnings.push_back(error->message.english());
        }
    }
};

// Counts the notices, per kind and list.
class RecordingNotices : public ViewNotices {
public:
    struct Rows {
        ListId list;
        RowsChange kind;
        int first, count;
        bool operator==(const Rows&) const = default;
    };
    std::vector<Rows> rowChanges;
    int aboutToChange = 0;
    std::vector<ListId> selectionChanges;
    std::vector<std::pair<ListId, int>> scrolls;
    int cellChanges = 0;
    int chooserChanges = 0;

    void rowsAboutToChange(ListId, RowsChange, int, int) override { ++aboutToChange; }
    void rowsChanged(ListId list, RowsChange kind, int first, int count) override
    {
        rowChanges.push_back({ list, kind, first, count });
    }
    void cellsChanged(ListId, int, int) override { ++cellChanges; }
    void selectionChanged(ListId list) override { selectionChanges.push_back(list); }
    void scrollIntoView(ListId list, int row) override { scrolls.emplace_back(list, row); }
    void favChooserChanged() override { ++chooserChanges; }
    void clear() { *this = RecordingNotices {}; }
};

} // namespace quillon::test
