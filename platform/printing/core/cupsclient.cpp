#include "cupsclient.h"

#include "errortypes.h"
#include "printmessages.h"

#include <QLibrary>

bool loadCupsClient(const QString& library, int version, CupsClient& client, QString& why)
{
    // Never unloaded: a worker thread left waiting on a silent server may
    // still be inside it when the program ends.
    QLibrary lib(library, version);
    lib.setLoadHints(QLibrary::PreventUnloadHint);
    if (!lib.load()) {
        why = lib.errorString();
        return false;
    }
    // Filled apart from the caller's table, which stays as it was if a function is missing.
    CupsClient loaded;
    QStringList missing;
// A missing function does not end the pass, so the reason names them all, as in "lacks httpClose,
// ippPort".
#define VODRIN_CUPS_RESOLVE(name)                                                                              \
    loaded.name = reinterpret_cast<decltype(loaded.name)>(lib.resolve(#name));                                \
    if (!loaded.name)                                                                                          \
        missing << QStringLiteral(#name);
    VODRIN_CUPS_FUNCTIONS(VODRIN_CUPS_RESOLVE)
#undef VODRIN_CUPS_RESOLVE
    if (!missing.isEmpty()) {
        why = QStringLiteral("%1 lacks %2").arg(lib.fileName(), missing.join(QStringLiteral(", ")));
        return false;
    }
    client = loaded;
    return true;
}

const CupsClient& cupsClient()
{
    static CupsClient client;
    // Stays false when loading throws, so the next call tries again.
    static bool loaded = false;
    if (!loaded) {
        QString why;
        if (!loadCupsClient(QStringLiteral("cups"), 2, client, why))
            throw PlatformError(PrintMessage::noPrintingSystem(why));
        loaded = true;
    }
    return client;
}
