// The window set as start-up builds it, and the ways the program ends.
#include "simfixture.h"

#ifdef VODRIN_PRINTS_THROUGH_CUPS
#include "cupsclient.h"
#endif

#include "tgform.h"
#include "thelpform1.h"
#include "tzelbo.h"

class TestProgram : public QObject {
    Q_OBJECT
    SimFixture sim;

    static QWidget* chart() { return Forms::GForm; }

    // Raises carbon dioxide to 10, warning closed: the leak brings it down to
    // 9 after 40 s, still in danger, and the plant dies 65 s after the warning.
    void raiseToDanger()
    {
        for (int i = 0; i < 8; ++i)
            sim.co2Up();
        sim.co2Up(true);
        sim.co2Up();
    }

private slots:
    void init() { sim.start(); }
    void cleanup() { sim.stop(); }

    void startupWindowSet();
    void printClientLoadedAtFirstPrint();
    void chartWindowClosesAndComesBack();
    void plantDiesWithChartOpen();
    void plantDiesWhileHelpIsOpen();
    void exitEndsWithModalFreeWindows();
    void laterStartBringsProgramForward_data();
    void laterStartBringsProgramForward();
    void requestToCloseEndsAsExit_data();
    void requestToCloseEndsAsExit();
};

void TestProgram::printClientLoadedAtFirstPrint()
{
    // Start-up leaves the print server's client library (and the libraries
    // it brings) alone; the first print loads it.
#ifndef VODRIN_PRINTS_THROUGH_CUPS
    QSKIP("built without the print server's client library");
#else
    auto loaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libcups.so");
    };
    QVERIFY(!loaded());
    QVERIFY(cupsClient().cupsCreateJob);
    QVERIFY(loaded());
#endif
}

void TestProgram::startupWindowSet()
{
    // Every reference is set; of the windows only the main and chart windows show.
    QVERIFY(Forms::Display && Forms::HelpForm1 && Forms::Warning && Forms::AboutCO2 && Forms::AboutLight &&
            Forms::AboutTemp && Forms::Zelbo && Forms::GForm && Forms::Twit && Forms::Setit && Forms::AboutBox);
    QStringList visible;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            visible << w->objectName();
    visible.sort();
    QCOMPARE(visible, QStringList({"Display", "GForm"}));
    QCOMPARE(Forms::Display->pos(), QPoint(0, 0));
    QCOMPARE(chart()->pos(), QPoint(5, 5));
}

void TestProgram::chartWindowClosesAndComesBack()
{
    chart()->move(200, 150);
    QVERIFY(chart()->close());
    QVERIFY(!chart()->isVisible());
    QVERIFY(!endRequested());
    QVERIFY(Forms::Display->isVisible());
    // Chart shows it again, in front, back at its place.
    sim.click("Gbut");
    QVERIFY(chart()->isVisible());
    QCOMPARE(chart()->pos(), QPoint(5, 5));
    QTRY_COMPARE(QApplication::activeWindow(), chart());
    // Chart while it is already showing behind the main window brings it to the front.
    QApplication::setActiveWindow(Forms::Display);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Forms::Display));
    sim.click("Gbut");
    QVERIFY(chart()->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), chart());
}

void TestProgram::plantDiesWithChartOpen()
{
    raiseToDanger();
    QVERIFY(chart()->isVisible());
    QString dialog;
    whenModal([&](QWidget* modal) {
        dialog = modal->objectName();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
    });
    sim.advance(65000);
    QCOMPARE(dialog, QStringLiteral("Zelbo"));
    QVERIFY(endRequested());
    QVERIFY(!chart()->isVisible());
    QVERIFY(!Forms::Display->isVisible());
}

void TestProgram::plantDiesWhileHelpIsOpen()
{
    raiseToDanger();
    QStringList opened;
    // Inside the help dialog's loop, 65 s pass: the plant dies, Zelbo opens
    // above the help dialog, and closing it ends the program, help and all.
    whenModal([&](QWidget* help) {
        opened << help->objectName();
        whenModal([&](QWidget* zelbo) {
            opened << zelbo->objectName();
            QVERIFY(help->isVisible());
            QTest::keyClick(zelbo->focusWidget(), Qt::Key_Return);
        });
        sim.advance(65000);
    });
    sim.click("BitBtn2");
    QCOMPARE(opened, QStringList({"HelpForm1", "Zelbo"}));
    QVERIFY(endRequested());
    QVERIFY(!static_cast<QWidget*>(Forms::HelpForm1)->isVisible());
    QVERIFY(!Forms::Display->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestProgram::exitEndsWithModalFreeWindows()
{
    sim.click("BitBtn1");
    QVERIFY(endRequested());
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

// What the running copy does when the pupil starts the program again.
void TestProgram::laterStartBringsProgramForward_data()
{
    QTest::addColumn<QString>("left");
    QTest::newRow("main window behind the chart window") << "behind";
    QTest::newRow("main window minimised") << "minimised";
    QTest::newRow("help dialog open, chart window in front") << "help";
}

void TestProgram::laterStartBringsProgramForward()
{
    QFETCH(QString, left);
    QWidget* const main = Forms::Display;
    chart()->move(200, 150);
    const QRect chartAt = chart()->geometry();
    const auto comesForward = [&](QWidget* withKeyboard) {
        bringProgramForward();
        QVERIFY(main->isVisible());
        QTRY_VERIFY(!main->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), withKeyboard);
        // The chart window stays where the pupil left it.
        QVERIFY(chart()->isVisible());
        QCOMPARE(chart()->geometry(), chartAt);
        QVERIFY(!endRequested());
    };
    if (left == "help") {
        // In front of the main window, the dialog that holds it still.
        whenModal([&](QWidget* help) {
            chart()->raise();
            comesForward(help);
            QVERIFY(help->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), help);
            help->close();
        });
        sim.click("BitBtn2");
        return;
    }
    if (left == "minimised") {
        main->windowHandle()->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(main->isMinimized());
    }
    Forms::showChartWindow();
    QTRY_COMPARE(QApplication::activeWindow(), chart());
    chart()->move(200, 150);
    comesForward(main);
}

// What the running copy does when Windows asks it to close (an installer
// that replaces it): it ends as Exit ends it, also while a dialog is open.
void TestProgram::requestToCloseEndsAsExit_data()
{
    QTest::addColumn<bool>("helpOpen");
    QTest::newRow("nothing open") << false;
    QTest::newRow("help dialog open") << true;
}

void TestProgram::requestToCloseEndsAsExit()
{
    QFETCH(bool, helpOpen);
    if (helpOpen) {
        whenModal([](QWidget*) { endProgramOnRequest(); });
        sim.click("BitBtn2");
    } else {
        endProgramOnRequest();
    }
    QVERIFY(endRequested());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // A later start meanwhile brings nothing back.
    QCOMPARE(bringProgramForward(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

VODRIN_TEST_MAIN(TestProgram)
#include "tst_program.moc"
