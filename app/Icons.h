// The program's pictures: SVG files compiled into the resources (res/quillon.qrc), drawn
// into pixmaps with the SVG renderer so they do not depend on an image-format plugin.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quillon {

// Registers the compiled-in resources; safe to call more than once.
void initResources();
// The SVG at resource path drawn into a size x size pixmap (transparent where empty).
QPixmap svgPixmap(const QString& path, int size);
// An icon from an SVG with pixmaps at the usual sizes.
QIcon svgIcon(const QString& path);
// Frame icon 128: the application's icon.
QIcon appIcon();

} // namespace quillon
