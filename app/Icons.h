// The program's pictures: SVG files compiled into the resources (res/quillon.qrc), with
// their pixels at 16, 32 and 48 pixels made by the build (quillon-render-icons); the SVG
// renderer serves any other size.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quillon {

// Registers the compiled-in resources; safe to call more than once.
void initResources();
// The SVG at resource path drawn into a size x size pixmap (transparent where empty).
QPixmap svgPixmap(const QString& path, int size);
// The SVG at resource path as a size x size pixmap: the pixels the build rendered when it
// made them at that size, otherwise drawn from the SVG.
QPixmap iconPixmap(const QString& path, int size);
// An icon from an SVG with pixmaps at the usual sizes. On a dark background the pictures
// get a light halo (withHalo): their own outlines are dark and would vanish into it.
QIcon svgIcon(const QString& path, bool darkBackground = false);
// The picture with a ring of colour around its shape, about a sixteenth of its width wide.
QPixmap withHalo(const QPixmap& picture, const QColor& colour);
// Whether a colour is dark enough that a dark outline on it cannot be told apart.
bool isDark(const QColor& background);
// The application's icon (the frame's icon, 128).
QIcon appIcon();

} // namespace quillon
