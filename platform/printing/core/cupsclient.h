#pragma once
// The print server's client library, loaded when the program first prints.
//
// Linked to the program, libcups would be loaded at every start together
// with the twenty libraries it brings (TLS, Kerberos, Avahi, ...), though
// most lessons never print: that is a sixth of the start-up and 2.5 MB of
// memory. The program calls it through this table instead, filled from
// libcups.so.2 at the first print and kept to the end.

#include <cups/cups.h>

#include <QString>

#define VODRIN_CUPS_FUNCTIONS(F)                                                                               \
    F(cupsCancelJob2)                                                                                          \
    F(cupsCreateJob)                                                                                           \
    F(cupsDoRequest)                                                                                           \
    F(cupsEncryption)                                                                                          \
    F(cupsFinishDocument)                                                                                      \
    F(cupsFreeDests)                                                                                           \
    F(cupsGetNamedDest)                                                                                        \
    F(cupsGetOption)                                                                                           \
    F(cupsLastError)                                                                                           \
    F(cupsLastErrorString)                                                                                     \
    F(cupsServer)                                                                                              \
    F(cupsStartDocument)                                                                                       \
    F(cupsWriteRequestData)                                                                                    \
    F(httpAssembleURIf)                                                                                        \
    F(httpClose)                                                                                               \
    F(httpConnect2)                                                                                            \
    F(httpGetFd)                                                                                               \
    F(httpSetTimeout)                                                                                          \
    F(ippAddInteger)                                                                                           \
    F(ippAddString)                                                                                            \
    F(ippAddStrings)                                                                                           \
    F(ippDelete)                                                                                               \
    F(ippFindAttribute)                                                                                        \
    F(ippGetBoolean)                                                                                           \
    F(ippGetCollection)                                                                                        \
    F(ippGetInteger)                                                                                           \
    F(ippGetResolution)                                                                                        \
    F(ippGetString)                                                                                            \
    F(ippNewRequest)                                                                                           \
    F(ippPort)                                                                                                 \
    F(pwgMediaForPWG)

// The functions of libcups the program uses, under their own names.
struct CupsClient {
#define VODRIN_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    VODRIN_CUPS_FUNCTIONS(VODRIN_CUPS_POINTER)
#undef VODRIN_CUPS_POINTER
};

// The client, loaded at the first call from the user-interface thread;
// afterwards any thread may use it. Raises the platform error "no printing
// system" when the library or one of its functions is missing.
const CupsClient& cupsClient();

// Loads the client from the named library (a test names one that does not
// exist). Returns false with the reason in `why`.
bool loadCupsClient(const QString& library, int version, CupsClient& client, QString& why);
