#include "Icons.h"

#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <algorithm>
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

QPixmap withHalo(const QPixmap& picture, const QColor& colour)
{
    const QSize size = picture.size();
    // The shape in the halo colour, drawn at every offset within the radius, then the
    // picture itself on top.
    QImage shape(size, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.drawPixmap(0, 0, picture);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shape.rect(), colour);
    }
    const int radius = std::max(1, size.width() / 16);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= radius * radius + 1)
                p.drawImage(dx, dy, shape);
    p.drawPixmap(0, 0, picture);
    p.end();
    return QPixmap::fromImage(std::move(out));
}

bool isDark(const QColor& background)
{
    return background.lightness() < 110;
}

QIcon svgIcon(const QString& path, bool darkBackground)
{
    QIcon icon;
    for (int size : { 16, 32, 48 }) {
        const QPixmap picture = iconPixmap(path, size);
        icon.addPixmap(darkBackground ? withHalo(picture, QColor(236, 236, 236)) : picture);
    }
    return icon;
}

QIcon appIcon()
{
    return svgIcon(QStringLiteral(":/icons/quillon.svg"));
}

} // namespace quillon
