// A splitter handle of the editor form: a thin strip between two panes that the user drags
// with the mouse to give one pane more room. The form view places it and turns the position
// it reports into pane sizes; a double click gives the panes back their own layout.
#pragma once

#include <QWidget>

namespace quillon {

class PaneHandle : public QWidget {
    Q_OBJECT
public:
    PaneHandle(Qt::Orientation orientation, QWidget* parent);
    // Horizontal: the handle lies between two panes side by side and moves left and right.
    Qt::Orientation orientation() const { return orientation_; }
    static constexpr int kThickness = 6;
    // Where the border between the panes lies, from the handle's left (top) edge; it may lie
    // outside the handle. The middle until set.
    void setBorder(int offset) { border_ = offset; }

signals:
    // The border was dragged to this x (Horizontal) or y (Vertical) of the parent.
    void dragged(int position);
    void reset();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation orientation_;
    int grab_ = -1; // where in the handle the button went down, or -1
    int border_ = kThickness / 2;
};

} // namespace quillon
