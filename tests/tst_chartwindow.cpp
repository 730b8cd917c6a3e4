// The chart window in the program's own window set: its layout at start-up,
// the tabs and the keyboard focus, the grid toggle, going back to the
// simulation, and closing and showing it again.

#include "testsupport.h"

#include "canvas.h"
#include "eventtimer.h"
#include "program.h"
#include "readings.h"
#include "startup.h"
#include "tdisplay.h"
#include "tgform.h"
#include "forms.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolTip>

using Forms::GForm;

namespace {

// The title starts with 55 spaces, and the start-up test compares the whole string, so the number
// of spaces counts as much as the words.
const QString Caption = QString(55, QLatin1Char(' ')) + QStringLiteral("Graph Form");
// This array and the two below are indexed by tab number, 0 to 3, and must stay in step. The panel
// names do not follow the tab order: tab 0 uses Panel3 and tab 2 uses Panel1.
const char* const Surfaces[4] = {"PB1", "PB2", "PB3", "PB4"};
const char* const Panels[4] = {"Panel3", "Panel2", "Panel1", "Panel4"};
const char* const FirstEdits[4] = {"Source", "C1", "Temp1", "d1"};

// Finds a control anywhere below the chart window by object name and type. A missing name or a
// wrong type ends the whole run through qFatal, so callers use the result without a null check.
template <class T = QWidget>
T* child(const char* name)
{
    T* w = GForm->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Qt reports no focus widget while none of the program's windows is active. The placeholder keeps
// that case readable in a failed comparison.
QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("<none>");
}

// Types over whatever the edit holds, as after entering it.
void typeOver(const char* name, const QString& text)
{
    // Focus is set directly, without switching tabs, so callers select the edit's tab first.
    // Selecting all makes the keys replace the old text instead of adding to it.
    auto* edit = child<QLineEdit>(name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Sends a real mouse click to the middle of the tab instead of setting the index, so the window
// reacts as it would to a user.
void clickTab(int index)
{
    QTest::mouseClick(GForm->Tab2, Qt::LeftButton, {}, GForm->Tab2->tabRect(index).center());
}

} // namespace

class TestChartWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startsBesideTheMainWindow();
    void layout_data();
    void layout();
    void hintsInsideThePanels_data();
    void hintsInsideThePanels();
    void lookOfTheGrids_data();
    void lookOfTheGrids();
    void tabsSwitchChartGridAndFocus_data();
    void tabsSwitchChartGridAndFocus();
    void tabKeyWalksTheGridAndWraps_data();
    void tabKeyWalksTheGridAndWraps();
    void editsSelectTheirTextWhenEntered();
    void buttonsAndTabsAreNoTabStops();
    void keysSwitchTheCharts_data();
    void keysSwitchTheCharts();
    void f6ReachesTheChartAndItsButtons();
    void gridToggle();
    void tabSwitchWithTheGridHidden();
    void hiddenGridIsNoFocusStop();
    void showingAgainKeepsEverything_data();
    void showingAgainKeepsEverything();
    void backToTheSimulation_data();
    void backToTheSimulation();

private:
    // Held as a member because its address is handed to TimerClock; it has to live until
    // cleanupTestCase takes it out again.
    ManualClock clock;
};

void TestChartWindow::initTestCase()
{
    // The main window's timers stay still unless a test moves the clock.
    TimerClock::install(&clock);
    setProgramEnder([] {});
}

void TestChartWindow::cleanupTestCase()
{
    TimerClock::install(nullptr);
}

// Every case starts from the program's start: its own windows, no readings,
// the first chart on show, whatever the case before left behind.
void TestChartWindow::init()
{
    clearReadings();
    createWindows();
    Forms::Display->show();
    QVERIFY(QTest::qWaitForWindowExposed(GForm));
    // As the pupil brings it back: the main window's Chart button.
    QTest::mouseClick(Forms::Display->findChild<QAbstractButton*>(QStringLiteral("Gbut")), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(GForm));
}

void TestChartWindow::cleanup()
{
    destroyWindows();
}

void TestChartWindow::startsBesideTheMainWindow()
{
    QCOMPARE(GForm->windowTitle(), Caption);
    // Qt::Dialog is 3, which contains the bit of Qt::Window, 1. testFlag wants both bits set, so a
    // plain top-level window passes this check.
    QVERIFY(!GForm->windowFlags().testFlag(Qt::Dialog));
    // The position is that of the outer frame, while the size below is the client area without the
    // frame.
    QCOMPARE(GForm->frameGeometry().topLeft(), QPoint(5, 5));
    QCOMPARE(GForm->size(), QSize(632, 389));
    QCOMPARE(GForm->Tab2->currentIndex(), 0);
    QCOMPARE(GForm->Tab2->count(), 4);
    QCOMPARE(GForm->Tab2->tabText(1), QStringLiteral("Carbon dioxide"));
    QVERIFY(child("PB1")->isVisible());
    QVERIFY(child("Panel3")->isVisible());
    // Starts at 1 because tab 0, with PB1 and Panel3, is the one on show.
    for (int i = 1; i < 4; ++i) {
        QVERIFY(!child(Surfaces[i])->isVisible());
        QVERIFY(!child(Panels[i])->isVisible());
    }
    // This wording, with its Alt-key marker, is only the starting caption. After a toggle the
    // button reads "Hide Data Grid", as gridToggle checks.
    QCOMPARE(child<QPushButton>("GButton")->text(), QStringLiteral("&Hide data grid"));
    QVERIFY(GridShown);
    QCOMPARE(GForm->Label49->text(), QString());
    QCOMPARE(PrintScale, 2);
    const int steps[] = {10, 18, 20, 22, 24, 26, 30, 40, 50, 70, 100, 150};
    // These are the distances beside the twelve edits d1 to d12; the layout rows check the first
    // and last labels, 10 and 150.
    for (int k = 0; k < 12; ++k)
        QCOMPARE(DistSteps[k], steps[k]);
    for (int k = 0; k < 10; ++k)
        QCOMPARE(LightReadings[k], 0);
}

void TestChartWindow::layout_data()
{
    // Rectangles are relative to each control's parent. Source at (80, 104) inside Panel3 at (476,
    // 1) therefore appears at (556, 105) in the window. An empty hint means that the control must
    // have no tooltip of its own.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    QTest::newRow("Tab2") << "Tab2" << QRect(1, 0, 398, 34) << "" << "";
    QTest::newRow("PrintButton") << "PrintButton" << QRect(398, 2, 75, 31) << "Print" << "Click here to print";
    QTest::newRow("PB1") << "PB1" << QRect(1, 33, 472, 305) << "" << "";
    QTest::newRow("PB2") << "PB2" << QRect(0, 32, 473, 305) << "" << "";
    QTest::newRow("PB3") << "PB3" << QRect(1, 33, 472, 305) << "" << "";
    QTest::newRow("PB4") << "PB4" << QRect(1, 33, 472, 305) << "" << "";
    // Expects the starting caption, so this row holds only while no test has toggled the grid.
    QTest::newRow("GButton") << "GButton" << QRect(0, 344, 161, 42) << "&Hide data grid"
                             << "Show the places to put your readings";
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(168, 344, 105, 42) << "Vodrin" << "Click to close";
    QTest::newRow("Label49") << "Label49" << QRect(280, 344, 121, 41) << "" << "";
    QTest::newRow("Setup") << "Setup" << QRect(408, 343, 65, 41) << "Setup" << "";
    QTest::newRow("Panel3") << "Panel3" << QRect(476, 1, 153, 383) << "" << "Put your readings in these boxes";
    QTest::newRow("Panel2") << "Panel2" << QRect(476, 1, 153, 383) << "" << "Put your readings in these boxes";
    QTest::newRow("Panel1") << "Panel1" << QRect(476, 1, 153, 384) << "" << "Put your readings in these boxes";
    QTest::newRow("Panel4") << "Panel4" << QRect(476, 1, 153, 384) << "" << "Put your readings in these boxes";
    QTest::newRow("Source") << "Source" << QRect(80, 104, 49, 18) << "" << "";
    QTest::newRow("Edit2") << "Edit2" << QRect(79, 200, 50, 18) << "" << "";
    QTest::newRow("C1") << "C1" << QRect(80, 104, 49, 18) << "" << "";
    QTest::newRow("c11") << "c11" << QRect(80, 344, 49, 18) << "" << "";
    QTest::newRow("Temp1") << "Temp1" << QRect(88, 128, 49, 18) << "" << "";
    QTest::newRow("Temp9") << "Temp9" << QRect(88, 320, 49, 18) << "" << "";
    QTest::newRow("d1") << "d1" << QRect(88, 88, 49, 18) << "" << "";
    QTest::newRow("d12") << "d12" << QRect(88, 352, 49, 18) << "" << "";
    QTest::newRow("Label35") << "Label35" << QRect(24, 88, 49, 17) << "10" << "";
    QTest::newRow("Label48") << "Label48" << QRect(24, 352, 49, 17) << "150" << "";
    QTest::newRow("Image1") << "Image1" << QRect(24, 232, 97, 49) << "" << "This is a picture";
    QTest::newRow("Label32") << "Label32" << QRect(16, 288, 121, 89)
                             << "Use TAB key to jump to next box when entering data" << "This is an instruction";
}

void TestChartWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QWidget* w = child(qPrintable(name));
    QCOMPARE(w->geometry(), rect);
    // A button's text is always compared, even when empty. A label's text is compared only if the
    // row gives one, and for other controls the column is ignored.
    if (auto* button = qobject_cast<QPushButton*>(w))
        QCOMPARE(button->text(), text);
    if (auto* label = qobject_cast<QLabel*>(w); label && !text.isEmpty())
        QCOMPARE(label->text(), text);
    // toolTip() returns only the control's own hint, which is why the edits have an empty one here
    // although their panel has a hint.
    QCOMPARE(w->toolTip(), hint);
}

void TestChartWindow::hintsInsideThePanels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::newRow("an edit shows its panel's hint") << "Edit1" << "Put your readings in these boxes";
    QTest::newRow("a row label shows its panel's hint") << "Label35" << "Put your readings in these boxes";
    QTest::newRow("the Tab key picture has its own") << "Image1" << "This is a picture";
    QTest::newRow("the instruction has its own") << "Label32" << "This is an instruction";
}

void TestChartWindow::hintsInsideThePanels()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    // Label35 belongs to the distance grid on tab 3; the other three names are tried with tab 0
    // selected.
    clickTab(name == QLatin1String("Label35") ? 3 : 0);
    QWidget* w = child(qPrintable(name));
    // The event is sent directly instead of waiting for the mouse to hover. A control without a
    // hint ignores it and Qt passes it on to the parent, which is how Edit1 comes to show its
    // panel's text.
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &event);
    QTRY_COMPARE(QToolTip::text(), hint);
    // The first two rows expect the same text, so a tooltip left open by one would let the next
    // pass without showing anything.
    QToolTip::hideText();
}

void TestChartWindow::lookOfTheGrids_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QColor>("panel");
    QTest::addRow("light source green") << 0 << QColor(0, 128, 0);
    QTest::addRow("carbon dioxide maroon") << 1 << QColor(128, 0, 0);
    QTest::addRow("temperature navy") << 2 << QColor(0, 0, 128);
    QTest::addRow("distance red") << 3 << QColor(255, 0, 0);
}

void TestChartWindow::lookOfTheGrids()
{
    QFETCH(int, tab);
    QFETCH(QColor, panel);
    clickTab(tab);
    // The picture covers the client area, and the points below are used directly as pixel
    // positions. That matches widget coordinates at a device pixel ratio of 1.
    const QImage shot = GForm->grab().toImage();
    const auto colour = [&shot](int x, int y) { return QColor(shot.pixel(x, y)); };
    QCOMPARE(colour(476 + 3, 1 + 60), panel);         // the panel's own colour
    QCOMPARE(colour(476, 1 + 150), QColor(Qt::white)); // its raised bevel
    // The panel starts at 476 and is 153 wide, so 476 + 152 = 628 is its last column, the dark
    // side of the bevel.
    QCOMPARE(colour(476 + 152, 1 + 150), QColor(128, 128, 128));
    // The chart surfaces end before column 473 and the panels begin at 476, so 474 falls in the
    // gap.
    QCOMPARE(colour(474, 200), QColor(192, 192, 192)); // the window between chart and grid
    QWidget* edit = child(FirstEdits[tab]);
    // A point near the right end of the edit at mid height. For Source it comes to x = 476 + 80 +
    // 45 = 601 and y = 1 + 104 + 9 = 114.
    const QPoint inEdit = edit->mapTo(GForm, QPoint(45, 9));
    QCOMPARE(colour(inEdit.x(), inEdit.y()), QColor(Qt::white));
    // The chart surface shows its frame: the y axis is black at mid height.
    auto* surface = child<ImageControl>(Surfaces[tab]);
    // The distance chart has its y axis at 70, the others at 80. With PB4 at (1, 33), the point
    // tested for tab 3 is (71, 183) in the window.
    const int axisX = tab == 3 ? 70 : 80;
    const QPoint onAxis = surface->mapTo(GForm, QPoint(axisX, 150));
    QCOMPARE(colour(onAxis.x(), onAxis.y()), QColor(Qt::black));
}

void TestChartWindow::tabsSwitchChartGridAndFocus_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("Light source") << 0;
    QTest::newRow("Carbon dioxide") << 1;
    QTest::newRow("Temperature") << 2;
    QTest::newRow("Distance") << 3;
}

void TestChartWindow::tabsSwitchChartGridAndFocus()
{
    QFETCH(int, tab);
    // Start from another tab so every row is a change.
    clickTab((tab + 1) % 4);
    // Taken while this surface is hidden, so the comparison at the end covers the whole switch
    // back to it.
    const QImage before = child<ImageControl>(Surfaces[tab])->canvas().image();
    clickTab(tab);
    QCOMPARE(GForm->Tab2->currentIndex(), tab);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(child(Surfaces[i])->isVisible(), i == tab);
        QCOMPARE(child(Panels[i])->isVisible(), i == tab);
    }
    QCOMPARE(focusName(), QString::fromLatin1(FirstEdits[tab]));
    // Nothing is redrawn by a switch.
    QCOMPARE(child<ImageControl>(Surfaces[tab])->canvas().image(), before);
}

void TestChartWindow::tabKeyWalksTheGridAndWraps_data()
{
    // The lists give the order of the Tab key, not of the names: in the light source grid Edit23
    // and Edit24 come before Edit1.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("light source") << 0 << QStringList{"Source", "Edit23", "Edit24", "Edit1", "Edit2"};
    QTest::newRow("carbon dioxide") << 1 << QStringList{"C1", "C2", "C3", "C4", "c5", "c6",
                                                        "c7", "c8", "c9", "c10", "c11"};
    QStringList temps, dists;
    for (int i = 1; i <= 9; ++i)
        temps << QStringLiteral("Temp%1").arg(i);
    for (int i = 1; i <= 12; ++i)
        dists << QStringLiteral("d%1").arg(i);
    QTest::newRow("temperature") << 2 << temps;
    QTest::newRow("distance") << 3 << dists;
}

void TestChartWindow::tabKeyWalksTheGridAndWraps()
{
    QFETCH(int, tab);
    QFETCH(QStringList, order);
    clickTab(tab);
    QCOMPARE(focusName(), order.first());
    // Runs one step past the last edit to test the wrap. With five edits, i = 5 gives 5 % 5 = 0,
    // so the focus must be back on Source.
    for (int i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), order[i % order.size()]);
    }
    // The focus is on the first edit again, so one step back has to wrap to the last. Qt reports
    // Shift+Tab as Key_Backtab with the Shift modifier.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), order.last());
}

void TestChartWindow::editsSelectTheirTextWhenEntered()
{
    clickTab(2);
    auto* temp1 = child<QLineEdit>("Temp1");
    auto* temp2 = child<QLineEdit>("Temp2");
    typeOver("Temp1", QStringLiteral("42"));
    QTest::keyClick(temp1, Qt::Key_Tab);
    QTest::keyClicks(temp2, QStringLiteral("17"));
    // Back by the Tab key: the whole text is selected, so typing replaces it.
    QTest::keyClick(temp2, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(temp1->selectedText(), QStringLiteral("42"));
    // And by a click.
    QTest::mouseClick(temp2, Qt::LeftButton, {}, QPoint(5, 9));
    QCOMPARE(focusName(), QStringLiteral("Temp2"));
    QCOMPARE(temp2->selectedText(), QStringLiteral("17"));
    QTest::keyClicks(temp2, QStringLiteral("9"));
    QCOMPARE(temp2->text(), QStringLiteral("9"));
    // Readings count from 0, so Temp2 is entry 1. The value is already there while the edit still
    // has the focus.
    QCOMPARE(TempReadings[1], 9);
    // A second click, in an edit that has the focus, places the cursor.
    QTest::mouseClick(temp2, Qt::LeftButton, {}, QPoint(40, 9));
    QCOMPARE(temp2->selectedText(), QString());
}

void TestChartWindow::buttonsAndTabsAreNoTabStops()
{
    // Only the Tab bit is tested, so these controls may still take the focus in other ways. The
    // name is passed on so that a failure tells which one it was.
    for (const char* name : {"Tab2", "PrintButton", "GButton", "BitBtn1", "Setup"})
        QVERIFY2(!(child(name)->focusPolicy() & Qt::TabFocus), name);
    clickTab(1);
    QCOMPARE(focusName(), QStringLiteral("C1"));
    // Toggling the grid twice leaves the focus where the pupil was typing.
    QTest::mouseClick(child("GButton"), Qt::LeftButton);
    QTest::mouseClick(child("GButton"), Qt::LeftButton);
    QCOMPARE(focusName(), QStringLiteral("C1"));
}

void TestChartWindow::keysSwitchTheCharts_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<int>("step");
    QTest::newRow("Ctrl+Tab") << (Qt::CTRL | Qt::Key_Tab) << 1;
    QTest::newRow("Ctrl+Page Down") << (Qt::CTRL | Qt::Key_PageDown) << 1;
    // With Shift held, the Tab key arrives as Key_Backtab, so that is the key code to send.
    QTest::newRow("Ctrl+Shift+Tab") << (Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab) << -1;
    QTest::newRow("Ctrl+Page Up") << (Qt::CTRL | Qt::Key_PageUp) << -1;
}

// The charts switch by keys as tabs do everywhere on the desktop, round
// from the last to the first, each with its grid and the focus in it.
void TestChartWindow::keysSwitchTheCharts()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(int, step);
    clickTab(0);
    // Four steps make a full round, so both directions cross the join between tab 3 and tab 0 and
    // end on tab 0.
    for (int n = 1; n <= 4; ++n) {
        QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
        // In C++ the remainder of a negative number is negative, so 4 is added before the second
        // remainder. With step -1 and n = 1 this gives -1 + 4 = 3, the last tab.
        const int tab = ((step * n) % 4 + 4) % 4;
        QCOMPARE(GForm->Tab2->currentIndex(), tab);
        QVERIFY(child(Panels[tab])->isVisible());
        QCOMPARE(focusName(), QString::fromLatin1(FirstEdits[tab]));
    }
}

// F6 goes from the grid to the chart; Tab then walks the chart and the
// buttons, Space presses one, and F6 comes back to the edit left. The Tab
// key in the grid still walks only the grid.
void TestChartWindow::f6ReachesTheChartAndItsButtons()
{
    clickTab(1);
    // Moves on to C2 so that the return at the end can tell the remembered edit from the grid's
    // first one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("C2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QCOMPARE(focusName(), QStringLiteral("PB2"));
    // PB2 comes last because the walk started there: after Setup it must wrap to the chart and not
    // enter the grid.
    const QStringList stops = {"PrintButton", "GButton", "BitBtn1", "Setup", "PB2"};
    for (const QString& stop : stops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), stop);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("Setup"));
    // Two steps back from Setup, passing BitBtn1, reach GButton.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("GButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!GridShown);
    // The second Space reaches the button only if hiding the grid left the focus on it; it also
    // brings the grid back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(GridShown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("C2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("C3"));
}

void TestChartWindow::gridToggle()
{
    auto* button = child<QPushButton>("GButton");
    const QString edited = QStringLiteral("12");
    clickTab(3);
    typeOver("d3", edited);
    QVERIFY(GridShown);

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!GridShown);
    // Client widths, whatever frame the desktop draws around them.
    QCOMPARE(GForm->width(), 463);
    QCOMPARE(button->text(), QStringLiteral("Show Data Grid"));
    // The charts' axes stay inside (the distance axis ends at 451); every
    // grid panel lies wholly beyond the right edge.
    QVERIFY(child("PB4")->mapTo(GForm, QPoint(450, 0)).x() < GForm->width());
    for (const char* panel : Panels)
        QVERIFY2(child(panel)->geometry().left() >= GForm->width(), panel);
    // The panel still counts as visible: the grid is hidden by narrowing the window, not by hiding
    // the panel.
    QVERIFY(child("Panel4")->isVisible());

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(GridShown);
    QCOMPARE(GForm->width(), 632);
    QCOMPARE(button->text(), QStringLiteral("Hide Data Grid"));
    QCOMPARE(child<QLineEdit>("d3")->text(), edited);
    // d3 is the third distance edit, so its reading is entry 2. It has to survive both toggles
    // along with the text.
    QCOMPARE(DistReadings[2], 12);
}

// With the grid out of sight, switching charts leaves the focus out of the
// grid; shown again, the grid is where Shift+F6 goes.
void TestChartWindow::tabSwitchWithTheGridHidden()
{
    auto* button = child<QPushButton>("GButton");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!GridShown);
    clickTab(2);
    // The cast gives null for anything that is not a line edit, and the check needs exactly that.
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    // The key goes to whatever has the focus outside the grid and must still move the charts on,
    // from tab 2 to tab 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(GForm->Tab2->currentIndex(), 3);
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(GridShown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    // Tab 3 was reached while the grid was hidden, so the focus now goes to the first edit of that
    // tab's grid.
    QCOMPARE(focusName(), QStringLiteral("d1"));
}

// After "Hide data grid" the edits beyond the window's edge are no focus
// stops: the focus leaves them for the grid button, Tab and Shift+Tab walk
// the chart and the buttons only, and nothing typed goes where nobody sees it.
void TestChartWindow::hiddenGridIsNoFocusStop()
{
    clickTab(1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("C2"));
    QTest::mouseClick(child("GButton"), Qt::LeftButton);
    QVERIFY(!GridShown);
    QCOMPARE(focusName(), QStringLiteral("GButton"));
    QStringList walked;
    // There are five stops, so the sixth step shows the wrap back to BitBtn1.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focusName();
    }
    QCOMPARE(walked, (QStringList{"BitBtn1", "Setup", "PB2", "PrintButton", "GButton", "BitBtn1"}));
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY2(!qobject_cast<QLineEdit*>(QApplication::focusWidget()), qPrintable(focusName()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    // Nothing has been typed into C2 before, so any of these digits reaching it would show up in
    // the check below.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("55"));
    QCOMPARE(child<QLineEdit>("C2")->text(), QString());
    // The list takes edits from all four grids, not only from the tab on show. NoFocus rules out
    // clicks as well as the Tab key.
    for (const char* edit : {"C1", "C2", "Temp1", "Source", "d1"})
        QCOMPARE(child(edit)->focusPolicy(), Qt::NoFocus);
    // Shown again, the focus goes back to the edit it left.
    QTest::mouseClick(child("GButton"), Qt::LeftButton);
    QVERIFY(GridShown);
    QCOMPARE(focusName(), QStringLiteral("C2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("C3"));
}

void TestChartWindow::showingAgainKeepsEverything_data()
{
    // Decides whether the grid is hidden before the window is closed, so both widths are tried.
    QTest::addColumn<bool>("narrow");
    QTest::newRow("closed wide") << false;
    QTest::newRow("closed narrow") << true;
}

void TestChartWindow::showingAgainKeepsEverything()
{
    QFETCH(bool, narrow);
    auto* button = child<QPushButton>("GButton");
    clickTab(1);
    typeOver("C4", QStringLiteral("64"));
    if (narrow)
        QTest::mouseClick(button, Qt::LeftButton);
    const QImage chart = child<ImageControl>("PB2")->canvas().image();
    const int width = GForm->width();
    // The designed caption until the first toggle, the toggle's own after it.
    const QString caption = button->text();
    QCOMPARE(caption, narrow ? QStringLiteral("Show Data Grid") : QStringLiteral("&Hide data grid"));
    GForm->move(300, 200);

    GForm->close();
    QVERIFY(!GForm->isVisible());
    QVERIFY(Forms::Display->isVisible());
    QVERIFY(!endRequested());

    // The main window's Chart button.
    GForm->show();
    GForm->raise();
    GForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(GForm));
    QCOMPARE(GForm->frameGeometry().topLeft(), QPoint(5, 5));
    QCOMPARE(GForm->Tab2->currentIndex(), 1);
    QVERIFY(child("PB2")->isVisible());
    QCOMPARE(child<QLineEdit>("C4")->text(), QStringLiteral("64"));
    QCOMPARE(Co2Readings[3], 64);
    QCOMPARE(child<ImageControl>("PB2")->canvas().image(), chart);
    // The window keeps its layout, and the flag, width and caption agree.
    QCOMPARE(GForm->width(), width);
    QCOMPARE(GridShown, !narrow);
    QCOMPARE(GForm->width(), GridShown ? 632 : 463);
    QCOMPARE(button->text(), caption);
    // The next click still flips between the two.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(GForm->width(), GridShown ? 632 : 463);
    QCOMPARE(GridShown, narrow);
    if (!narrow)
        QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(GridShown);
}

void TestChartWindow::backToTheSimulation_data()
{
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("Vodrin button") << false;
    QTest::newRow("Esc in an edit") << true;
}

void TestChartWindow::backToTheSimulation()
{
    QFETCH(bool, byEsc);
    clickTab(0);
    typeOver("Edit24", QStringLiteral("55"));
    // With the main window hidden first, finding it visible below shows that the button or Esc
    // brought it up.
    Forms::Display->hide();
    if (byEsc)
        QTest::keyClick(child("Edit24"), Qt::Key_Escape);
    else
        QTest::mouseClick(child("BitBtn1"), Qt::LeftButton);
    QVERIFY(Forms::Display->isVisible());
    // Activation depends on the window system and can come late, so the check is retried. The cast
    // gives both sides the same pointer type, as the comparison requires.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Forms::Display));
    // The chart window stays open behind it with its contents.
    QVERIFY(GForm->isVisible());
    QCOMPARE(child<QLineEdit>("Edit24")->text(), QStringLiteral("55"));
    // Edit24 is third in the light source order, so its reading is entry 2.
    QCOMPARE(LightReadings[2], 55);
}

// The test class is declared in this source file, so the moc output for its Q_OBJECT is included
// right after this line.
VODRIN_TEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
