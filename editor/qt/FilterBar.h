// The filter bar over the channel list: a text box for a fragment of the name and choices
// of satellite, transponder, scrambled or free, locked or unlocked and favourite list, with a
// button that clears them all. It holds no rows: it reads the tables for its choices and
// says what the user asked for (choice); the view hands that to the core. Each box is as
// wide as its widest choice (up to a limit, beyond which the text is elided and the tooltip
// holds it whole); the boxes flow into as many rows as the width needs (heightForWidth).
#pragma once

#include "ChannelFilter.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace quillon {

class FilterBar : public QWidget {
    Q_OBJECT
public:
    explicit FilterBar(QWidget* parent = nullptr);

    QLineEdit* textBox() const { return text_; }
    QComboBox* satelliteChoice() const { return sat_; }
    QComboBox* transponderChoice() const { return tp_; }
    QComboBox* scrambledChoice() const { return scrambled_; }
    QComboBox* lockChoice() const { return lock_; }
    QComboBox* favChoice() const { return fav_; }
    QToolButton* clearButton() const { return clear_; }

    // The widest a choice box gets, in average characters; a longer choice is elided.
    static constexpr int kMaxChoiceChars = 24;
    // Where a choice box shows its current text.
    static QRect choiceTextRect(const QComboBox* box);
    // The width a choice box needs for its widest choice, up to kMaxChoiceChars.
    static int choiceWidth(const QComboBox* box);

    // The satellites and transponders to choose from, as the tables have them now; a choice
    // that is gone becomes "any".
    void fillChoices(const EditorTables& t);
    // What the user asked for, and showing a choice (a command cleared the filter) without
    // telling back.
    ChannelFilterChoice choice() const;
    void showChoice(const ChannelFilterChoice& choice, const EditorTables& t);

signals:
    // The user changed the text or a choice.
    void choiceChanged();
    // Down, Enter or Return in the text box: on to the first shown row.
    void leaveDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTransponders(const EditorTables& t);
    void clearAll();

    QLineEdit* text_ = nullptr;
    QComboBox* sat_ = nullptr;
    QComboBox* tp_ = nullptr;
    QComboBox* scrambled_ = nullptr;
    QComboBox* lock_ = nullptr;
    QComboBox* fav_ = nullptr;
    QToolButton* clear_ = nullptr;
    const EditorTables* tables_ = nullptr;
};

} // namespace quillon
