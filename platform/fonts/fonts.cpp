#include "fonts.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>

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
    // Smoothed in grey, hinted along the vertical only: what fontconfig
    // chooses on Debian, said here so that Qt's FreeType on Windows (fully
    // hinted, in colour where the system smooths its text for LCD screens)
    // draws the same pixels.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferVerticalHinting);
    // Tahoma is a narrow face; DejaVu Sans is drawn on the wide proportions
    // of its sister Verdana, and set at full width it breaks the help
    // window's narrow labels in the middle of words.
    if (face == Face::Tahoma)
        f.setStretch(QFont::SemiCondensed);
    return f;
}

QStringList installCarriedFaces()
{
    QStringList families;
    // The files are compiled in under this folder only where the program
    // carries them (see CMakeLists.txt).
    QDirIterator files(QStringLiteral(":/vodrin/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (files.hasNext()) {
        const int id = QFontDatabase::addApplicationFont(files.next());
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family))
                families.append(family);
    }
    // The font of the controls that name none, the error box's among them:
    // the one Qt takes on a Debian desktop that names none either ("Sans
    // Serif", 9 points, which fontconfig finds in DejaVu Sans), rather than
    // the system's own. Set for the widgets, which drops the system's fonts
    // for some of their classes (the message box's text, on Windows).
    if (!families.isEmpty()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(9);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
        font.setHintingPreference(QFont::PreferVerticalHinting);
        QApplication::setFont(font);
    }
    return families;
}
