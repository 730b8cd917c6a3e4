#include "fonts.h"

QString familyOf(Face face)
{
    switch (face) {
    case Face::Tahoma:
        return QStringLiteral("DejaVu Sans");
    case Face::Arial:
    case Face::MsSansSerif:
    case Face::System:
        break;
    }
    return QStringLiteral("Liberation Sans");
}

QFont uiFont(Face face, int pixels, bool bold, bool italic)
{
    QFont f(familyOf(face));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    // Tahoma is a narrow face; DejaVu Sans is drawn on the wide proportions
    // of its sister Verdana, and set at full width it breaks the help
    // window's narrow labels in the middle of words.
    if (face == Face::Tahoma)
        f.setStretch(QFont::SemiCondensed);
    return f;
}
