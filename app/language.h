#pragma once
// The language of the windows is the desktop's: the first of the pupil's
// user-interface languages (LANGUAGE, then LC_ALL, LC_MESSAGES or LANG, as
// Qt reads them) that the program speaks, or English. The program has no
// setting of its own for it.

#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages the program speaks besides English, as two-letter codes.
QStringList spokenLanguages();

// The language to use for these user-interface languages, in the desktop's
// order of preference ("cy-GB", "pl", "en-US"): the first that is English or
// that the program speaks; "en" when there is none.
QString chosenLanguage(const QStringList& uiLanguages);

// Installs the catalogues of a language other than English: the program's
// own and Qt's, which hold the texts Qt draws itself (a message box's
// buttons, the file dialog, an edit's menu). Qt's come from the system's Qt
// where it has the language, else from the program's own copy.
void installLanguage(QCoreApplication& app, const QString& language);
