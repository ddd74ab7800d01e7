// A stand-in for the editor's form view in the shell's tests: owns the working tables and
// shows their counts in a label, so New, Open and Save work end to end without the real
// view. It binds no commands.
#pragma once

#include "DocumentView.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace quillon {

struct EditorTables;

class PlaceholderView : public QWidget, public DocumentView {
    Q_OBJECT
public:
    explicit PlaceholderView(QWidget* parent = nullptr);
    ~PlaceholderView() override;

    QWidget* widget() override { return this; }
    std::vector<std::uint8_t>& image() override;
    const EditorTables& tables() const override { return *tables_; }
    void loadTables() override;
    void rebuildImage(std::uint8_t* out) const override;
    void bindCommands(CommandTable&) override { }
    OrderReport importChannelOrder(const ChannelOrder& order, bool favourites) override;

    QString summary() const;

private:
    std::unique_ptr<EditorTables> tables_;
    QLabel* label_;
};

} // namespace quillon
