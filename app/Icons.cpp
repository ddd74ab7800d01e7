#include "Icons.h"

#include <QImage>
#include <QPainter>
#include <QResource>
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

QPixmap iconPixmap(const QString& path, int size)
{
    initResources();
    // ":/icons/name.svg" has its pixels at ":/icons/name-16.argb" and so on.
    QString pixels = path;
    pixels.replace(QLatin1String(".svg"), QStringLiteral("-%1.argb").arg(size));
    const QResource resource(pixels);
    const QByteArray data = pixels != path && resource.isValid() ? resource.uncompressedData() : QByteArray();
    if (data.size() != qsizetype(size) * size * 4)
        return svgPixmap(path, size);
    const QImage image(reinterpret_cast<const uchar*>(data.constData()), size, size, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image); // copies the pixels before data goes
}

QIcon svgIcon(const QString& path)
{
    QIcon icon;
    for (int size : { 16, 32, 48 })
        icon.addPixmap(iconPixmap(path, size));
    return icon;
}

QIcon appIcon()
{
    return svgIcon(QStringLiteral(":/icons/quillon.svg"));
}

} // namespace quillon
