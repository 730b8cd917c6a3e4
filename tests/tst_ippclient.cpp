// The conversation with the print server, alone: no window, no click, no
// event loop. Each call runs on a thread of its own, as in the program
// (libcups keeps the server's address per thread), against a print server
// of the test's own that answers as a working or a failing one would.

#include "cupsclient.h"
#include "fakeprintserver.h"
#include "ippclient.h"
#include "printmessages.h"

#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(PrintOutcome)

namespace {

constexpr std::chrono::seconds ConnectBound{5};

// Runs call on a new thread with CUPS_SERVER naming `server`, and returns its result.
template <typename Result>
Result talkTo(const QByteArray& server, const std::function<Result()>& call)
{
    const QByteArray saved = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", server);
    Result result;
    std::thread([&] { result = call(); }).join();
    if (saved.isEmpty())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", saved);
    return result;
}

PrinterDescription classroom()
{
    PrinterDescription printer;
    printer.name = "classroom";
    printer.uri = "ipp://localhost/printers/classroom";
    return printer;
}

// A document as the server sees it: bytes it does not read.
const QByteArray Page = QByteArray("%PDF-1.4\n").repeated(400);

} // namespace

class TestIppClient : public QObject {
    Q_OBJECT
private slots:
    void lookUp_data();
    void lookUp();
    void lookUpWithoutServer();
    void lookUpStopsWhenTold();
    void handOver_data();
    void handOver();
    void handOverStopsWhenTold();
    void failureMessage_data();
    void failureMessage();
    void printingSystemMissing();
};

void TestIppClient::lookUp_data()
{
    using F = FakePrintServer::Fault;
    QTest::addColumn<int>("fault");
    QTest::addColumn<PrintOutcome>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("resolution");
    QTest::newRow("printer at 360 dpi on A4") << int(F::None) << PrintOutcome::Done << QString() << 360;
    QTest::newRow("printer naming no resolution") << int(F::NoResolution) << PrintOutcome::Done << QString() << 0;
    QTest::newRow("printer not accepting jobs")
        << int(F::NotAccepting) << PrintOutcome::NotAccepting << QStringLiteral("out of paper") << 0;
    QTest::newRow("busy server: each answer's body a second after its head")
        << int(F::BodyLate) << PrintOutcome::Done << QString() << 360;
}

void TestIppClient::lookUp()
{
    QFETCH(int, fault);
    QFETCH(PrintOutcome, outcome);
    QFETCH(QString, reason);
    QFETCH(int, resolution);
    FakePrintServer server{FakePrintServer::Fault(fault)};
    const std::atomic<bool> stop{false};
    const PrinterLookUp found =
        talkTo<PrinterLookUp>(server.path(), [&stop] { return IppClient::lookUp(stop, ConnectBound); });

    QCOMPARE(found.answer.outcome, outcome);
    QCOMPARE(QString::fromStdString(found.answer.reason), reason);
    QCOMPARE(found.printer.name, std::string("classroom"));
    if (outcome != PrintOutcome::Done)
        return;
    QCOMPARE(found.printer.uri, std::string("ipp://localhost/printers/classroom"));
    QCOMPARE(found.printer.resolution, resolution);
    // The paper from the server's keyword for it, with no margins named.
    QCOMPARE(found.printer.widthMm, 210.0);
    QCOMPARE(found.printer.heightMm, 297.0);
    QCOMPARE(found.printer.left + found.printer.top + found.printer.right + found.printer.bottom, 0.0);
}

void TestIppClient::lookUpWithoutServer()
{
    FakePrintServer server{FakePrintServer::Fault::None};
    const QByteArray nowhere = server.path() + "-none";
    const std::atomic<bool> stop{false};
    const PrinterLookUp found =
        talkTo<PrinterLookUp>(nowhere, [&stop] { return IppClient::lookUp(stop, ConnectBound); });
    QCOMPARE(found.answer.outcome, PrintOutcome::NotRunning);
    QCOMPARE(QString::fromStdString(found.answer.reason), QStringLiteral("no connection to ") + nowhere);
}

void TestIppClient::lookUpStopsWhenTold()
{
    // A server that takes the connection and never answers keeps the call
    // only until it is told to stop.
    SilentServer server;
    const std::atomic<bool> stop{true};
    const PrinterLookUp found =
        talkTo<PrinterLookUp>(server.path, [&stop] { return IppClient::lookUp(stop, ConnectBound); });
    QCOMPARE(found.answer.outcome, PrintOutcome::NotAnswering);
}

void TestIppClient::handOver_data()
{
    using F = FakePrintServer::Fault;
    QTest::addColumn<int>("fault");
    QTest::addColumn<PrintOutcome>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("jobsMade");
    QTest::addColumn<int>("pagesTaken");
    QTest::addColumn<int>("jobsCancelled");
    QTest::newRow("printed") << int(F::None) << PrintOutcome::Done << QString() << 1 << 1 << 0;
    QTest::newRow("job refused") << int(F::CreateRefused) << PrintOutcome::NotHandedOver << "disk full" << 1 << 0
                                 << 0;
    QTest::newRow("server has no record of the job after the hand-over")
        << int(F::JobLost) << PrintOutcome::NotHandedOver << "Job #7 does not exist." << 1 << 1 << 0;
    // Each try leaves a job without its page, which is cancelled.
    QTest::newRow("server answers for the page but never has it: tried once more")
        << int(F::PagesLost) << PrintOutcome::NotHandedOver << "the print server has the job but not its page" << 2
        << 0 << 2;
    QTest::newRow("connection closed at every job: tried once more")
        << int(F::CreateUnanswered) << PrintOutcome::NotHandedOver
        << "the print server closed the connection without an answer" << 2 << 0 << 0;
    // The first job's number never reached the client, so it cannot cancel it.
    QTest::newRow("the answer to the first job lost") << int(F::CreateUnansweredOnce) << PrintOutcome::Done
                                                      << QString() << 2 << 1 << 0;
    QTest::newRow("busy server: each answer's body a second after its head")
        << int(F::BodyLate) << PrintOutcome::Done << QString() << 1 << 1 << 0;
}

void TestIppClient::handOver()
{
    QFETCH(int, fault);
    QFETCH(PrintOutcome, outcome);
    QFETCH(QString, reason);
    QFETCH(int, jobsMade);
    QFETCH(int, pagesTaken);
    QFETCH(int, jobsCancelled);
    FakePrintServer server{FakePrintServer::Fault(fault)};
    const std::atomic<bool> stop{false};
    const PrintAnswer answer = talkTo<PrintAnswer>(
        server.path(), [&stop] { return IppClient::handOver(stop, classroom(), Page, ConnectBound); });

    QCOMPARE(answer.outcome, outcome);
    QCOMPARE(QString::fromStdString(answer.reason), reason);
    QCOMPARE(server.jobsMade(), jobsMade);
    QCOMPARE(server.documentsTaken(), pagesTaken);
    QCOMPARE(server.jobsCancelled(), jobsCancelled);
    if (outcome == PrintOutcome::Done)
        QCOMPARE(server.documentBytes(), int(Page.size()));
}

void TestIppClient::handOverStopsWhenTold()
{
    // The server takes the page and then says nothing: the client waits
    // until it is told to stop, and the page does not count as printed.
    FakePrintServer server{FakePrintServer::Fault::SilentAfterDocument};
    std::atomic<bool> stop{false};
    std::thread watcher([&] {
        while (server.documentBytes() < Page.size())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        stop = true;
    });
    const PrintAnswer answer = talkTo<PrintAnswer>(
        server.path(), [&stop] { return IppClient::handOver(stop, classroom(), Page, ConnectBound); });
    watcher.join();
    QCOMPARE(answer.outcome, PrintOutcome::NotAnswering);
    QCOMPARE(server.jobsMade(), 1);
}

void TestIppClient::failureMessage_data()
{
    QTest::addColumn<PrintOutcome>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("message");
    QTest::newRow("no printer") << PrintOutcome::NoPrinter << "ignored"
                                << "There is no printer to print on. Install a printer and make it the default one.";
    QTest::newRow("server not running, its reason for the teacher")
        << PrintOutcome::NotRunning << "no connection to /run/cups/cups.sock"
        << "The print server is not running, so nothing can be printed. Ask your teacher to start it.\n"
           "Details: no connection to /run/cups/cups.sock";
    QTest::newRow("server not answering: the bound, not the reason")
        << PrintOutcome::NotAnswering << "ignored"
        << "The print server does not answer, so nothing was printed. Try again later or ask your teacher.\n"
           "Details: no answer within 8 seconds";
    QTest::newRow("printer not accepting, named")
        << PrintOutcome::NotAccepting << "out of paper"
        << "The printer classroom does not accept jobs now, so nothing was printed.\nDetails: out of paper";
    QTest::newRow("page not handed over, no reason: no details")
        << PrintOutcome::NotHandedOver << "  "
        << "The page could not be handed over to the printer classroom. Try again.";
}

void TestIppClient::failureMessage()
{
    QFETCH(PrintOutcome, outcome);
    QFETCH(QString, reason);
    QFETCH(QString, message);
    const PrintAnswer answer{outcome, reason.toStdString()};
    QCOMPARE(IppClient::failureMessage(answer, QStringLiteral("classroom"), std::chrono::seconds(8)), message);
}

void TestIppClient::printingSystemMissing()
{
    // A machine without the print server's client library still runs the
    // program; printing then says what is missing.
    CupsClient client;
    QString why;
    QVERIFY(!loadCupsClient(QStringLiteral("vodrin-no-such-library"), 2, client, why));
    QVERIFY2(why.contains(QLatin1String("vodrin-no-such-library")), qPrintable(why));
    QVERIFY(!client.cupsDoRequest);
    QCOMPARE(PrintMessage::noPrintingSystem(QStringLiteral("libcups.so.2: not found")),
             QStringLiteral("The printing system is not installed, so nothing can be printed. Ask your teacher to "
                            "install it.\nDetails: libcups.so.2: not found"));

    QVERIFY(loadCupsClient(QStringLiteral("cups"), 2, client, why));
    QVERIFY(client.cupsDoRequest && client.pwgMediaForPWG);
}

QTEST_GUILESS_MAIN(TestIppClient)
#include "tst_ippclient.moc"
