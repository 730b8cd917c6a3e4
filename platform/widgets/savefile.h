#pragma once
// Saving a file whole or not at all.
//
// How this differs from a plain QSaveFile: QSaveFile writes into a temporary
// file and puts it in place of the old one on commit(), but a write that the
// system takes only in part (a disk that fills up, a file size limit) is no
// error to it: the rest of a buffered write is lost in the final flush,
// which commit() does not check, and an unbuffered write simply returns a
// short count. Either way commit() then replaces a good file with a cut-off
// one. Here every byte is written unbuffered and counted, and the file is
// committed only when all of them are on disk.

#include <QByteArray>
#include <QString>

// Writes bytes into fileName, replacing the file that was there only once the
// new one is complete. Raises PlatformError "<what> could not be saved as
// <fileName>: <reason>" when it cannot; an old file is then left as it was.
void saveWholeFile(const QString& fileName, const QByteArray& bytes, const QString& what);
