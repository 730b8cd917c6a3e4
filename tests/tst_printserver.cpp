// Printing on a print server of the test's own (tests/fakeprintserver.h),
// through the program's own print service: what the pupil is told when the
// printing system, the server or the printer fails, and the page that
// prints once after a connection lost on its way. The Print button is
// clicked as a pupil clicks it, so the error box shows the words the pupil
// reads.

#include "simfixture.h"

#include "fakeprintserver.h"
#include "printservice.h"
#include "readings.h"
#include "systemprintservice.h"
#include "tgform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

class TestPrintServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fixture.start(); }
    void cleanupTestCase() { fixture.stop(); }
    void init();
    void cleanup();

    void printServerFailures_data();
    void printServerFailures();
    void printServerAnswers_data();
    void printServerAnswers();
    void handOverTriedAgain_data();
    void handOverTriedAgain();

private:
    void clickTab(int tab);

    SimFixture fixture;
};

void TestPrintServer::init()
{
    // One program for all the tests; each starts with no readings, on the
    // system's print service.
    clearReadings();
    PrintScale = 2;
    Forms::GForm->Label49->clear();
    PrintService::install(nullptr);
    Forms::GForm->show();
    QApplication::setActiveWindow(Forms::GForm);
}

void TestPrintServer::cleanup()
{
    closeStrayModals();
}

void TestPrintServer::clickTab(int tab)
{
    QTabBar* tabs = Forms::GForm->Tab2;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    QCOMPARE(tabs->currentIndex(), tab);
}

void TestPrintServer::printServerFailures_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("message");
    QTest::newRow("no print server running")
        << false
        << "The print server is not running, so nothing can be printed. Ask your teacher to start it.\n"
           "Details: no connection to %1.";
    QTest::newRow("a print server that does not answer")
        << true
        << "The print server does not answer, so nothing was printed. Try again later or ask your teacher.\n"
           "Details: no answer within 5 seconds.";
}

void TestPrintServer::printServerFailures()
{
    QFETCH(bool, silent);
    QFETCH(QString, message);
    // The real print service, on a server of the test's own.
    PrintService::install(nullptr);
    SilentServer server;
    const QByteArray address = silent ? server.path : server.path + "-none";
    const QByteArray saved = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", address);
    LightReadings[0] = 30;
    clickTab(0);

    // The server is given its five seconds on the test's clock, by a timer
    // that ends with the row: a row that fails at once must not move the
    // clock under the next one.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [this] { fixture.advance(5000); });
    giveUp.start(100);
    const QString box = errorBoxesDuring([] {
        QTest::mouseClick(Forms::GForm->PrintButton, Qt::LeftButton);
    }).join(QLatin1Char('\n'));
    qputenv("CUPS_SERVER", saved);
    if (saved.isEmpty())
        qunsetenv("CUPS_SERVER");

    QCOMPARE(box, message.contains(QLatin1String("%1")) ? message.arg(QString::fromLocal8Bit(address)) : message);
    // The light chart keeps its word until the next reading, and the readings stay.
    QCOMPARE(Forms::GForm->Label49->text(), QStringLiteral("Printing"));
    QCOMPARE(LightReadings[0], 30);
    QVERIFY(!QApplication::overrideCursor());
}

void TestPrintServer::printServerAnswers_data()
{
    using F = FakePrintServer::Fault;
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message"); // empty: printed
    QTest::addColumn<int>("dpi");         // the page's resolution when printed
    const auto notHandedOver = [](const char* details) {
        return QStringLiteral("The page could not be handed over to the printer classroom. Try again.\nDetails: ")
               + QLatin1String(details);
    };
    QTest::newRow("printed at the printer's own 360 dpi") << int(F::None) << QString() << 360;
    // At the setting 2: taken as a 600 dpi printer.
    QTest::newRow("printer naming no resolution") << int(F::NoResolution) << QString() << 600;
    QTest::newRow("printer not accepting jobs")
        << int(F::NotAccepting)
        << "The printer classroom does not accept jobs now, so nothing was printed.\nDetails: out of paper." << 0;
    QTest::newRow("job refused") << int(F::CreateRefused) << notHandedOver("disk full.") << 0;
    QTest::newRow("server has no record of the job after the hand-over")
        << int(F::JobLost) << notHandedOver("Job #7 does not exist.") << 0;
    QTest::newRow("server silent after taking the page")
        << int(F::SilentAfterDocument)
        << "The print server does not answer, so nothing was printed. Try again later or ask your teacher.\n"
           "Details: no answer within 8 seconds."
        << 0;
    QTest::newRow("server answers for the page but never has it")
        << int(F::PagesLost) << notHandedOver("the print server has the job but not its page.") << 0;
    // libcups names the system's error number 0 there ("Success").
    QTest::newRow("connection closed at every job")
        << int(F::CreateUnanswered) << notHandedOver("the print server closed the connection without an answer.") << 0;
}

void TestPrintServer::printServerAnswers()
{
    QFETCH(int, fault);
    QFETCH(QString, message);
    QFETCH(int, dpi);
    PrintService::install(nullptr);
    auto& system = dynamic_cast<SystemPrintService&>(PrintService::current());
    FakePrintServer server{FakePrintServer::Fault(fault)};
    const QByteArray saved = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", server.path());
    Co2Readings[2] = 40;
    clickTab(1);

    // The hand-over is given its eight seconds on the test's clock, once the
    // server has the page.
    QTimer silence;
    QObject::connect(&silence, &QTimer::timeout, [&] {
        if (server.documentBytes() > 0) {
            silence.stop();
            fixture.advance(8000);
        }
    });
    if (FakePrintServer::Fault(fault) == FakePrintServer::Fault::SilentAfterDocument)
        silence.start(20);
    const QString box = errorBoxesDuring([] {
        QTest::mouseClick(Forms::GForm->PrintButton, Qt::LeftButton);
    }).join(QLatin1Char('\n'));
    qputenv("CUPS_SERVER", saved);
    if (saved.isEmpty())
        qunsetenv("CUPS_SERVER");
    if (message.isEmpty()) {
        closeStrayModals(); // no error box
        QCOMPARE(box, QString());
        QCOMPARE(system.lastResolution(), dpi);
        QVERIFY(server.documentBytes() > 1000);
    } else {
        QCOMPARE(box, message);
    }
    QCOMPARE(Co2Readings[2], 40);
}

void TestPrintServer::handOverTriedAgain_data()
{
    using F = FakePrintServer::Fault;
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("unknownJobs"); // jobs made whose number never reached the program
    QTest::newRow("the answer to the job lost") << int(F::CreateUnansweredOnce) << 1;
    QTest::newRow("connection closed as the page starts") << int(F::DocumentCutOnce) << 0;
}

void TestPrintServer::handOverTriedAgain()
{
    // A connection that ends before the page has gone out (a server
    // starting again) is tried once more, and the page prints once.
    QFETCH(int, fault);
    QFETCH(int, unknownJobs);
    PrintService::install(nullptr);
    FakePrintServer server{FakePrintServer::Fault(fault)};
    const QByteArray saved = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", server.path());
    LightReadings[1] = 25;
    clickTab(0);
    const QStringList boxes = errorBoxesDuring([] {
        QTest::mouseClick(Forms::GForm->PrintButton, Qt::LeftButton);
    });
    qputenv("CUPS_SERVER", saved);
    if (saved.isEmpty())
        qunsetenv("CUPS_SERVER");
    closeStrayModals();
    QCOMPARE(boxes, QStringList());
    QCOMPARE(server.documentsTaken(), 1);
    // libcups itself sends a cut document again on a new connection at
    // times; either way every job left without its page is cancelled, as
    // far as the program learnt its number.
    QVERIFY(server.jobsMade() <= 2);
    QCOMPARE(server.jobsCancelled(), server.jobsMade() - 1 - unknownJobs);
}

VODRIN_TEST_MAIN(TestPrintServer)
#include "tst_printserver.moc"
