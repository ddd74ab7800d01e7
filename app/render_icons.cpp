// quillon-render-icons OUTDIR SIZES SVG...: draws each SVG into OUTDIR/<name>-<size>.argb for
// every size in the comma-separated SIZES: size x size pixels, 32-bit premultiplied ARGB in
// the machine's byte order, no header. Run by the build, so the editor starts by copying
// ready pixels instead of parsing and drawing SVGs (or loading an image decoder).
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: quillon-render-icons OUTDIR SIZES SVG...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QStringList sizes = QString::fromLatin1(argv[2]).split(QLatin1Char(','));
    for (int i = 3; i < argc; ++i) {
        const QString svg = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "quillon-render-icons: cannot read %s\n", argv[i]);
            return 1;
        }
        for (const QString& s : sizes) {
            const int size = s.toInt();
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            const QString out = QStringLiteral("%1/%2-%3.argb").arg(outDir, QFileInfo(svg).completeBaseName(), s);
            QFile file(out);
            const auto bytes = static_cast<qint64>(image.sizeInBytes());
            if (!file.open(QIODevice::WriteOnly)
                || file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
                std::fprintf(stderr, "quillon-render-icons: cannot write %s\n", qPrintable(out));
                return 1;
            }
        }
    }
    return 0;
}
