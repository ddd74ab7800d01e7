/*
 * Derives two base units from a font's metrics and scales template coordinates by them, rounding
 * to whole pixels.
 */
#include "DialogUnits.h"

#include <QFontMetrics>

#include <algorithm>

namespace quillon::dialogs {

DialogUnits::DialogUnits(const QFont& font)
{
    // The average width of the 52 letters, rounded, as dialog base units are defined.
    const QFontMetrics fm(font);
    const int letters = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // A half rounds up: 338 pixels give 338 / 26 = 13, then (13 + 1) / 2 = 7.
    baseX_ = std::max(1, (letters / 26 + 1) / 2);
    baseY_ = std::max(1, fm.height());
}

int DialogUnits::x(int units) const
{
    // Adding half the divisor rounds to nearest: with baseX_ 7, 50 units give 352 / 4 = 88.
    return (units * baseX_ + 2) / 4;
}
int DialogUnits::y(int units) const
{
    return (units * baseY_ + 4) / 8;
}

QRect DialogUnits::rect(int x0, int y0, int width, int height) const
{
    return QRect(x(x0), y(y0), x(width), y(height));
}

QSize DialogUnits::size(int width, int height) const
{
    return QSize(x(width), y(height));
}

} // namespace quillon::dialogs
