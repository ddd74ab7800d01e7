#include "Icons.h"

#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initQuillonResources()
{
    Q_INIT_RESOURCE(quillon);
}

namespace quillon {

void initResources()
{
    static const bool done = (initQuillonResources(), true);
    (void)done;
}

QPixmap svgPixmap(const QString& path, int size)
{
    initResources();
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}

QIcon svgIcon(const QString& path)
{
    QIcon icon;
    for (int size : { 16, 32, 48 })
        icon.addPixmap(svgPixmap(path, size));
    return icon;
}

QIcon appIcon()
{
    return svgIcon(QStringLiteral(":/icons/quillon.svg"));
}

} // namespace quillon
