// The modeless find dialog (template 147, "Find Channel Name"): a search text and the
// "Next", "Prev" and "Exit" buttons. "Next" and "Prev" hand the text to the searches the
// view gives it; Enter is "Next"; "Exit" and Escape close the window, which deletes the
// dialog. Qt side of the dialogs layer.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

namespace quillon::dialogs {

class CFineChDlg : public QDialog {
    Q_OBJECT
public:
    enum : int { kNextButton = 3, kPrevButton = 4, kExitButton = 2 };

    using Search = std::function<void(const std::u16string& text)>;
    // next and prev run the searches on the view's channel list.
    CFineChDlg(Search next, Search prev, QWidget* parent = nullptr);

    std::u16string searchText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Reads the text (refusing one over the limit) and runs search unless it is empty.
    void run(const Search& search);

    Search next_, prev_;
};

} // namespace quillon::dialogs
