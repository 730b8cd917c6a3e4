#include "savefile.h"

#include "browser.h"
#include "errortypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

void saveWholeFile(const QString& fileName, const QByteArray& bytes, const QString& what)
{
    QSaveFile file(fileName);
    auto failed = [&] {
        return PlatformError(QCoreApplication::translate("SaveFile", "%1 could not be saved as %2: %3")
                                 .arg(what, QDir::toNativeSeparators(fileName), file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw failed();
    // A short write resumes where it stopped: 6 of 10 bytes taken leaves 4 from offset 6. Empty
    // bytes skip the loop.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            // Built first, because cancelWriting() sets an error text of its own.
            const PlatformError error = failed();
            file.cancelWriting();
            throw error;
        }
        done += written;
    }
    if (!file.commit())
        throw failed();
    // In a browser the file was saved in the page's memory: the browser
    // saves it among the pupil's downloads.
    if (Browser::hosted())
        Browser::download(QFileInfo(fileName).fileName(), bytes);
}
