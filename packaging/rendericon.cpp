// Renders the program's SVG icon for the desktops it is installed on:
//   rendericon ICON.svg SIZE OUT.png           a square PNG, for the fixed
//                                              sizes of Linux's icon themes
//   rendericon ICON.svg SIZE,SIZE,... OUT.ico  a Windows icon holding each
//                                              size, for the program's file,
//                                              its shortcuts and its installer
// Windows' icon file is written here: Qt writes PNG everywhere, and an icon
// whose pictures are PNG (Windows reads them from Vista on) is a short
// header in front of them.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

QByteArray renderedPng(QSvgRenderer& svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void appendLE16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLE32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The icon file: a 6-byte header, a 16-byte entry per picture, the pictures.
QByteArray iconFile(const QList<int>& sizes, const QList<QByteArray>& pngs)
{
    QByteArray ico;
    appendLE16(ico, 0); // reserved
    appendLE16(ico, 1); // an icon, not a cursor
    appendLE16(ico, quint16(sizes.size()));
    quint32 offset = quint32(6 + 16 * sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const char side = char(sizes[i] >= 256 ? 0 : sizes[i]); // 0 stands for 256
        ico.append(side).append(side);
        ico.append(char(0)).append(char(0)); // no palette, reserved
        appendLE16(ico, 1);                   // colour planes
        appendLE16(ico, 32);                  // bits per pixel
        appendLE32(ico, quint32(pngs[i].size()));
        appendLE32(ico, offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        ico.append(png);
    return ico;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: rendericon ICON.svg SIZE OUT.png | rendericon ICON.svg SIZE,SIZE,... OUT.ico\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    QList<int> sizes;
    for (const QByteArray& field : QByteArray(argv[2]).split(',')) {
        const int size = field.toInt();
        if (size <= 0 || size > 256) {
            sizes.clear();
            break;
        }
        sizes << size;
    }
    if (!svg.isValid() || sizes.isEmpty()) {
        std::fprintf(stderr, "rendericon: cannot render %s at size %s\n", argv[1], argv[2]);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[3]);
    const bool icon = out.endsWith(QStringLiteral(".ico"));
    if (!icon && sizes.size() != 1) {
        std::fprintf(stderr, "rendericon: a PNG holds one size\n");
        return 2;
    }
    QList<QByteArray> pngs;
    for (int size : sizes)
        pngs << renderedPng(svg, size);
    QFile file(out);
    const QByteArray data = icon ? iconFile(sizes, pngs) : pngs.first();
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush()) {
        std::fprintf(stderr, "rendericon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
