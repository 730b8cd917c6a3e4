#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString Catalogues = QStringLiteral(":/i18n");

QString ourCatalogue(const QString& language)
{
    return Catalogues + QStringLiteral("/vodrin_") + language + QStringLiteral(".qm");
}

// "cy-GB", "cy_GB.UTF-8" and "cy" all name Welsh.
QString languagePart(const QString& uiLanguage)
{
    QString code = uiLanguage.section(u'.', 0, 0).section(u'@', 0, 0);
    code = code.section(u'-', 0, 0).section(u'_', 0, 0);
    return code.toLower();
}

} // namespace

QStringList spokenLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(Catalogues).entryList({QStringLiteral("vodrin_*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(7, file.size() - 10);
    return languages;
}

QString chosenLanguage(const QStringList& uiLanguages)
{
    for (const QString& uiLanguage : uiLanguages) {
        const QString language = languagePart(uiLanguage);
        if (language == u"en" || language == u"c" || language == u"posix")
            return QStringLiteral("en");
        if (!language.isEmpty() && QFile::exists(ourCatalogue(language)))
            return language;
    }
    return QStringLiteral("en");
}

void installLanguage(QCoreApplication& app, const QString& language)
{
    if (language == u"en")
        return;
    // Translators installed later are asked first: ours before Qt's.
    // Qt's own texts come from a catalogue compiled into the program where
    // there is one (Welsh, which Qt has none of; every language on Windows,
    // where Qt has no folder of catalogues), else from Qt's folder.
    auto* qt = new QTranslator(&app);
    const QString qtName = QStringLiteral("qtbase_") + language;
    if (qt->load(qtName, Catalogues) || qt->load(qtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    auto* ours = new QTranslator(&app);
    if (ours->load(ourCatalogue(language)))
        app.installTranslator(ours);
}
