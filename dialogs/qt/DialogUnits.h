// Template coordinates in dialog units, turned into pixels with the dialog font's metrics.
// Every Qt dialog of the editor (the edit and navigation dialogs, the About box, the serial
// connection dialog) lays out its template through this one conversion.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace quillon::dialogs {

// Dialog units to pixels: a horizontal unit is a quarter of the font's average character
// width, a vertical unit an eighth of its height, so a dialog keeps its proportions with
// whatever font the system gives for the template's.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    int x(int units) const;
    int y(int units) const;
    QRect rect(int x, int y, int width, int height) const;
    QSize size(int width, int height) const;
    int baseX() const { return baseX_; }
    int baseY() const { return baseY_; }

private:
    int baseX_;
    int baseY_;
};

} // namespace quillon::dialogs
