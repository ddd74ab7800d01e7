#include "Icons.h"

#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cstring>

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
    // The image gets its own pixels: an image wrapped around data would not copy them, and
    // the pixmap made from it could go on reading them after data is freed.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y)
        std::memcpy(image.scanLine(y), data.constData() + qsizetype(y) * size * 4, std::size_t(size) * 4);
    return QPixmap::fromImage(std::move(image));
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
