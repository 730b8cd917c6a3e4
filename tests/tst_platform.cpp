#include "testsupport.h"

#include "errorreport.h"
#include "controls.h"
#include "errortypes.h"
#include "eventtimer.h"
#include "piegauge.h"
#include "desktop.h"
#include "displayplatform.h"
#include "windowplacement.h"
#include "modaldialog.h"
#include "canvas.h"
#include "fontpreparation.h"
#include "pagecanvas.h"
#include "qtmemory.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QDialog>
#include <QClipboard>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QPainter>
#include <QLineEdit>
#include <QPixmapCache>
#include <QScrollBar>

#include <stdexcept>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void errorBoxText_data();
    void errorBoxText();
    void handlerErrorShowsBoxAndGoesOn();
    void timerErrorShowsBoxAndGoesOn();
    void guardedReportsEveryKind_data();
    void guardedReportsEveryKind();
    void stepScrollBarKeys_data();
    void stepScrollBarKeys();
    void timerSemantics_data();
    void timerSemantics();
    void manualClockOrder();
    void timerKeepsTickingInModalLoop();
    void pieGauge_data();
    void pieGauge();
    void pictureStack_data();
    void pictureStack();
    void pictureStackAcrossHiding();
    void pictureStackUnderOtherControls_data();
    void pictureStackUnderOtherControls();
    void pictureMadeAtFirstShowing();
    void frameAtItsPlaceAtEveryShowing();
    void frameCentredOnScreen();
    void frameOnItsDevicePixel_data();
    void frameOnItsDevicePixel();
    void windowStatesAnswered_data();
    void windowStatesAnswered();
    void minimisedDialogComesBackInItsLoop();
    void dialogReopensWhereLeft();
    void bringForwardUnminimises();
    void displayServerChosen_data();
    void displayServerChosen();
    void qtToldOnlyThePlatformAndName();
    void fontThreadDoesWhatItIsHanded_data();
    void fontThreadDoesWhatItIsHanded();
    void singleLineEditTakesTheFirstLine_data();
    void singleLineEditTakesTheFirstLine();
    void altKeysTypeNothing_data();
    void altKeysTypeNothing();
    void bothCanvasesFillTheSameRectangle_data();
    void bothCanvasesFillTheSameRectangle();
    void facesLookTheSameWithoutTheStylesCache_data();
    void facesLookTheSameWithoutTheStylesCache();
};

// A full stop is added only after a letter or a digit. A text that ends in a quote or a stop stays
// as it is, and an empty message does not turn into a lone stop.
void TestPlatform::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ends in a letter") << "Range check error" << "Range check error.";
    QTest::newRow("ends in a digit") << "value 5" << "value 5.";
    QTest::newRow("ends in a quote") << "bad value 'x'"
                                     << "bad value 'x'";
    QTest::newRow("ends in a stop") << "Done." << "Done.";
    QTest::newRow("empty") << "" << "";
}

void TestPlatform::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // The leading colons pick the free function. Without them the name would mean this slot, which
    // takes no argument.
    QCOMPARE(::errorBoxText(message), shown);
}

// An exception thrown in a click handler must not travel through Qt's event dispatch. The wrapper
// made by handler() turns it into an error box, and the program goes on.
void TestPlatform::handlerErrorShowsBoxAndGoesOn()
{
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, handler([&] {
        ++clicks;
        throw RangeError();
    }));
    QString shown;
    QString caption;
    // Registered before the click, since the box opens while mouseClick is still running, and the
    // text and caption are read as soon as that returns. The checks inside return from this lambda
    // only, not from the test.
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        shown = box->text();
        caption = box->windowTitle();
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(shown, QStringLiteral("Range check error."));
    QCOMPARE(caption, QStringLiteral("Vodrin - Brenquist School"));
    // The program goes on: the next event is handled as usual.
    const QStringList again = errorBoxesDuring([&] { QTest::mouseClick(&button, Qt::LeftButton); });
    QCOMPARE(again, QStringList{"Range check error."});
    // The count goes up before the throw, so 2 shows that both clicks reached the handler and that
    // the first error did not disconnect it.
    QCOMPARE(clicks, 2);
}

void TestPlatform::timerErrorShowsBoxAndGoesOn()
{
    // The timers know no widgets; start-up has their handlers guarded, so
    // what one raises is shown in the error box and the timer ticks on.
    ManualClock clock;
    TimerClock::install(&clock);
    int ticks = 0;
    EventTimer timer(nullptr, 100, true, [&] {
        ++ticks;
        throw OverflowError();
    });
    const QStringList boxes = errorBoxesDuring([&] { clock.advance(200); });
    TimerClock::install(nullptr);
    QCOMPARE(boxes, QStringList({"Integer overflow.", "Integer overflow."}));
    QCOMPARE(ticks, 2);
}

// The table holds a word for each kind of exception, because the thrown types themselves cannot
// share a column. The word picks the throw statement in the test.
void TestPlatform::guardedReportsEveryKind_data()
{
    QTest::addColumn<QString>("thrown");
    QTest::addColumn<QString>("shown");
    QTest::newRow("program error") << "overflow" << "Integer overflow.";
    QTest::newRow("standard exception") << "runtime_error" << "disk full.";
    QTest::newRow("not an exception class") << "int" << "Unknown error.";
}

void TestPlatform::guardedReportsEveryKind()
{
    QFETCH(QString, thrown);
    QFETCH(QString, shown);
    const QStringList boxes = errorBoxesDuring([&] {
        guarded([&] {
            if (thrown == "overflow")
                throw OverflowError();
            if (thrown == "runtime_error")
                throw std::runtime_error("disk full");
            // Reached by the "int" row. An int has no what() to read, so the box can only give the
            // general text.
            throw 42;
        });
    });
    // Comparing the whole list also checks the number of boxes: one error gives one box.
    QCOMPARE(boxes, QStringList{shown});
}

void TestPlatform::stepScrollBarKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");
    // The lamp's scroll bar: 5 to 100, arrows by 1, track clicks by 4.
    QTest::newRow("Left steps left") << 50 << int(Qt::Key_Left) << 49;
    QTest::newRow("Right steps right") << 50 << int(Qt::Key_Right) << 51;
    QTest::newRow("Up steps left") << 50 << int(Qt::Key_Up) << 49;
    QTest::newRow("Down steps right") << 50 << int(Qt::Key_Down) << 51;
    // A page is the track click's 4, so 50 goes to 46 or 54.
    QTest::newRow("PageUp pages left") << 50 << int(Qt::Key_PageUp) << 46;
    QTest::newRow("PageDown pages right") << 50 << int(Qt::Key_PageDown) << 54;
    QTest::newRow("Home to the near end") << 50 << int(Qt::Key_Home) << 5;
    QTest::newRow("End to the far end") << 50 << int(Qt::Key_End) << 100;
    QTest::newRow("Left at the near end stays") << 5 << int(Qt::Key_Left) << 5;
    // A page that would overshoot is cut to the end of the range: 7 - 4 = 3 becomes 5, and in the
    // next row 98 + 4 = 102 becomes 100.
    QTest::newRow("PageUp stops at the near end") << 7 << int(Qt::Key_PageUp) << 5;
    QTest::newRow("PageDown stops at the far end") << 98 << int(Qt::Key_PageDown) << 100;
    QTest::newRow("other keys do nothing") << 50 << int(Qt::Key_A) << 50;
}

void TestPlatform::stepScrollBarKeys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, position);
    QWidget window;
    StepScrollBar bar(&window, QStringLiteral("Bar1"), {0, 0, 405, 17}, 5, 100, start, 1, 4);
    QList<int> changes;
    // Connected after construction, so the starting value is not recorded as a change.
    QObject::connect(&bar, &QScrollBar::valueChanged, [&](int value) { changes << value; });
    QTest::keyClick(&bar, Qt::Key(key));
    QCOMPARE(bar.value(), position);
    // A key that moves the bar must signal once, with the final value. A key that leaves it in
    // place, such as Left at 5, must not signal at all.
    QCOMPARE(changes, position == start ? QList<int>() : QList<int>{position});
}

// What happens to a timer's countdown: "due" is when it next fires, relative
// to the moment of the action (-1: stopped).
void TestPlatform::timerSemantics_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("action");
    QTest::addColumn<qint64>("due");
    // The action comes 400 ms into an interval of 1000, so a countdown that goes on has 600 left.
    // One that starts afresh has its full interval, 1000 or 300.
    QTest::newRow("start a running timer: countdown goes on") << true << "start" << qint64(600);
    QTest::newRow("same interval: countdown goes on") << true << "interval 1000" << qint64(600);
    QTest::newRow("new interval: countdown afresh") << true << "interval 300" << qint64(300);
    QTest::newRow("stop a running timer") << true << "stop" << qint64(-1);
    QTest::newRow("start a stopped timer: countdown afresh") << false << "start" << qint64(1000);
    QTest::newRow("new interval on a stopped timer: still stopped") << false << "interval 300" << qint64(-1);
    QTest::newRow("stop a stopped timer") << false << "stop" << qint64(-1);
}

void TestPlatform::timerSemantics()
{
    QFETCH(bool, running);
    QFETCH(QString, action);
    QFETCH(qint64, due);
    ManualClock clock;
    // Installed before the timer is made, so that the countdown runs on this clock from its first
    // millisecond.
    TimerClock::install(&clock);
    int ticks = 0;
    EventTimer timer(nullptr, 1000, running, [&] { ++ticks; });
    clock.advance(400);
    const qint64 at = clock.now();
    // The number is taken from the action's second word: "interval 300" gives 300.
    if (action == "start")
        timer.start();
    else if (action == "stop")
        timer.stop();
    else
        timer.setInterval(action.section(' ', 1).toInt());
    // The table's times are relative and the clock's are absolute: a due of 600 is checked as 400
    // + 600 = 1000, and one of 300 as 700. A stopped timer answers -1, which must not be shifted.
    QCOMPARE(clock.dueTime(timer), due < 0 ? -1 : at + due);
    // And it really fires then, and repeats.
    if (due >= 0) {
        // Stops one millisecond short and then takes the last one, so a timer that is early or
        // late by a single millisecond fails.
        clock.advance(due - 1);
        QCOMPARE(ticks, 0);
        clock.advance(1);
        QCOMPARE(ticks, 1);
        // Repeats come at the interval now set, so after "interval 300" the second tick is 300 ms
        // after the first.
        clock.advance(timer.interval());
        QCOMPARE(ticks, 2);
    }
    // The manual clock is a local variable, so it is taken out before it goes out of scope. Timers
    // in later tests then run on the system clock.
    TimerClock::install(nullptr);
}

void TestPlatform::manualClockOrder()
{
    ManualClock clock;
    TimerClock::install(&clock);
    QStringList fired;
    EventTimer slow(nullptr, 300, true, [&] { fired << QStringLiteral("slow@%1").arg(clock.now()); });
    EventTimer fast(nullptr, 200, true, [&] { fired << QStringLiteral("fast@%1").arg(clock.now()); });
    // One advance passes through the due times in order, and each callback reads its own due time
    // from now(), not the final 600.
    clock.advance(600);
    // Both timers are due at 600. The slow one goes first; it was created first and was also last
    // rearmed earlier, at 300 against 400.
    QCOMPARE(fired, QStringList({"fast@200", "slow@300", "fast@400", "slow@600", "fast@600"}));
    TimerClock::install(nullptr);
}

void TestPlatform::timerKeepsTickingInModalLoop()
{
    // On the system clock a timer fires inside a modal dialog's own loop.
    int ticks = 0;
    EventTimer timer(nullptr, 5, true, [&] { ++ticks; });
    QDialog dialog;
    // Queued before exec(), which does not return until the dialog is closed.
    QTimer::singleShot(100, &dialog, &QDialog::accept);
    dialog.exec();
    // The dialog stays open for about 20 intervals of 5 ms. Three ticks are enough to prove the
    // point and leave room for a busy machine.
    QVERIFY(ticks >= 3);
}

// The pie fills clockwise from twelve o'clock. The gauge is 61 pixels square, so its centre is
// near (30, 30). The points on the disc lie some 20 pixels from it, each inside one quarter and
// off the slice edges, while (1, 1) lies about 41 away and shows the ground.
void TestPlatform::pieGauge_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    const QColor navy(0, 0, 128), white(255, 255, 255), silver(192, 192, 192);
    QTest::newRow("ground in the corner") << 50 << QPoint(1, 1) << silver;
    QTest::newRow("25%: slice right of twelve") << 25 << QPoint(40, 12) << navy;
    QTest::newRow("25%: left half still white") << 25 << QPoint(12, 20) << white;
    // (15, 45) is left of and below the centre, in the third quarter, which 75% has just filled.
    // (18, 14) in the next row is in the fourth, still empty.
    QTest::newRow("75%: lower left navy") << 75 << QPoint(15, 45) << navy;
    QTest::newRow("75%: upper left white") << 75 << QPoint(18, 14) << white;
    QTest::newRow("0%: all white") << 0 << QPoint(45, 15) << white;
    QTest::newRow("100%: all navy") << 100 << QPoint(12, 20) << navy;
}

void TestPlatform::pieGauge()
{
    QFETCH(int, progress);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    QWidget window;
    PieGauge gauge(&window, QStringLiteral("Gauge1"), {0, 0, 61, 61}, 3);
    gauge.setProgress(progress);
    QCOMPARE(gauge.text(), QString::number(progress) + "%");
    // grab() renders the widget into a pixmap, so the window need not be shown.
    QCOMPARE(gauge.grab().toImage().pixelColor(point), colour);
}

namespace {
// The size matches the 10 by 10 stacks in the tests below, so one frame covers its whole stack and
// any pixel there tells which frame is on top.
QPixmap filled(QColor colour)
{
    QPixmap p(10, 10);
    p.fill(colour);
    return p;
}

// What the screen shows of a window at a point: what Qt last sent there, not
// what painting the window afresh would give.
QColor onScreen(QWidget& window, QPoint at)
{
    return window.screen()->grabWindow(window.winId(), at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

// Watches only: the filter returns false, so the event still reaches the control and is painted as
// usual.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

// Counts what Qt's show and hide of a control send: show and hide events to
// the control, and news of it to screen readers.
class ShowHideCounter : public QObject {
public:
    ShowHideCounter()
    {
        s_counter = this;
        // Qt takes a plain function pointer here, so the lambda cannot capture the counter and
        // finds it through the static pointer. This allows one counter at a time.
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            const auto type = event->type();
            s_counter->news += type == QAccessible::ObjectShow || type == QAccessible::ObjectHide;
        });
    }
    ~ShowHideCounter() override
    {
        // The handler goes first and the pointer after it, since the handler uses the pointer
        // without a null check.
        QAccessible::installUpdateHandler(nullptr);
        s_counter = nullptr;
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            ++events;
            break;
        default:
            break;
        }
        return false;
    }
    int events = 0;
    int news = 0;

private:
    static inline ShowHideCounter* s_counter = nullptr;
};
} // namespace

// Frames 1, 2, 3 (red, green, yellow), bottom to top, in a stack on blue.
// Each step shows (+k) or hides (-k) frame k; the stack shows the topmost frame showing, and
// the screen changes at once, with no round of the event loop, for each change of that
// frame; the stack is painted no more often than that. Each frame reads as shown or
// hidden as its last step left it, while Qt's show and hide machinery stays out: it
// would ask the X server for the pointer at every step.
void TestPlatform::pictureStack_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QColor>("seen");
    QTest::addColumn<int>("changes");
    QTest::newRow("nothing shown: the ground") << QList<int>{} << QColor(Qt::blue) << 0;
    QTest::newRow("one frame") << QList<int>{+1} << QColor(Qt::red) << 1;
    QTest::newRow("next shown, then the one before hidden") << QList<int>{+1, +2, -1} << QColor(Qt::green) << 2;
    QTest::newRow("a lower frame shown under a higher one") << QList<int>{+3, +1} << QColor(Qt::yellow) << 1;
    QTest::newRow("the higher one hidden over it") << QList<int>{+3, +1, -3} << QColor(Qt::red) << 2;
    QTest::newRow("last frame hidden: the ground again") << QList<int>{+2, -2} << QColor(Qt::blue) << 2;
}

void TestPlatform::pictureStack()
{
    QFETCH(QList<int>, steps);
    QFETCH(QColor, seen);
    QFETCH(int, changes);
    QWidget window;
    window.resize(40, 40);
    auto* stack = new PictureStack(&window, QStringLiteral("stack"), {10, 10, 10, 10}, Qt::blue);
    QList<Picture*> frames;
    for (QColor c : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::yellow)})
        frames.append(stack->addPicture(QStringLiteral("frame"), filled(c)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    PaintCounter counter;
    stack->installEventFilter(&counter);
    ShowHideCounter showHide;
    for (Picture* frame : std::as_const(frames))
        frame->installEventFilter(&showHide);
    QList<bool> shown(frames.size(), false);
    QColor before = onScreen(window, {15, 15});
    int changed = 0;
    for (int step : steps) {
        frames[std::abs(step) - 1]->setVisible(step > 0);
        shown[std::abs(step) - 1] = step > 0;
        const QColor now = onScreen(window, {15, 15});
        changed += now != before;
        before = now;
    }
    QCOMPARE(changed, changes);
    QVERIFY2(counter.paints <= changes, qPrintable(QString::number(counter.paints)));
    QCOMPARE(before, seen);
    QCOMPARE(window.grab().toImage().pixelColor(15, 15), seen);
    for (int k = 0; k < frames.size(); ++k) {
        QCOMPARE(frames[k]->isVisible(), shown[k]);
        QCOMPARE(frames[k]->isHidden(), !shown[k]);
        QCOMPARE(frames[k]->isVisibleTo(&window), shown[k]);
    }
    QCOMPARE(showHide.events, 0);
    QCOMPARE(showHide.news, 0);
}

// The window hidden and shown again, and a frame shown while it was hidden:
// the stack shows the right frame, and the frames read as shown only while
// the window is.
void TestPlatform::pictureStackAcrossHiding()
{
    QWidget window;
    window.resize(40, 40);
    auto* stack = new PictureStack(&window, QStringLiteral("stack"), {10, 10, 10, 10}, Qt::blue);
    Picture* red = stack->addPicture(QStringLiteral("red"), filled(Qt::red));
    Picture* green = stack->addPicture(QStringLiteral("green"), filled(Qt::green));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    red->setVisible(true);

    window.hide();
    // isVisible() needs the window on screen as well, while isVisibleTo() asks only whether the
    // frame would show if the window did.
    QVERIFY(!red->isVisible());
    QVERIFY(red->isVisibleTo(&window));
    // The topmost frame changes while nothing can be painted. The new state has to be kept and
    // drawn at the next showing.
    green->setVisible(true);
    red->setVisible(false);
    QVERIFY(!green->isVisible());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(green->isVisible());
    QVERIFY(!red->isVisible());
    QCOMPARE(window.grab().toImage().pixelColor(15, 15), QColor(Qt::green));
    // Red was hidden along with the window and must not come back when green goes, so only the
    // ground is left.
    green->setVisible(false);
    QVERIFY(!green->isVisible());
    QCOMPARE(window.grab().toImage().pixelColor(15, 15), QColor(Qt::blue));
}

// A control that lies over part of the stack stays over it while the frames
// change; one that lies under it is covered by them.
void TestPlatform::pictureStackUnderOtherControls_data()
{
    QTest::addColumn<bool>("over");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QColor>("shared");
    QTest::newRow("over it, a frame shown") << true << QList<int>{+1} << QColor(Qt::white);
    QTest::newRow("over it, the ground again") << true << QList<int>{+1, -1} << QColor(Qt::white);
    QTest::newRow("under it, a frame shown") << false << QList<int>{+1} << QColor(Qt::red);
    QTest::newRow("under it, the ground again") << false << QList<int>{+1, -1} << QColor(Qt::blue);
}

void TestPlatform::pictureStackUnderOtherControls()
{
    QFETCH(bool, over);
    QFETCH(QList<int>, steps);
    QFETCH(QColor, shared);
    QWidget window;
    window.resize(40, 40);
    const auto makeOther = [&window] {
        auto* other = new QWidget(&window);
        other->setGeometry(15, 15, 10, 10);
        QPalette palette = other->palette();
        palette.setColor(QPalette::Window, Qt::white);
        other->setPalette(palette);
        other->setAutoFillBackground(true);
    };
    if (!over)
        makeOther();
    auto* stack = new PictureStack(&window, QStringLiteral("stack"), {10, 10, 10, 10}, Qt::blue);
    Picture* red = stack->addPicture(QStringLiteral("red"), filled(Qt::red));
    if (over)
        makeOther();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    for (int step : steps)
        red->setVisible(step > 0);
    const QColor own = steps.last() > 0 ? QColor(Qt::red) : QColor(Qt::blue);
    QCOMPARE(onScreen(window, {12, 12}), own);
    QCOMPARE(onScreen(window, {17, 17}), shared);
    QCOMPARE(window.grab().toImage().pixelColor(17, 17), shared);
}

// Of pictures that take turns in one place, each is made once, as it is
// first shown, and not at all while it is never shown; before that it is a
// picture all the same to a screen reader, and what it shows once made is
// the picture it was given, covering what lies beneath.
void TestPlatform::pictureMadeAtFirstShowing()
{
    QWidget window;
    window.resize(40, 40);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::blue);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    int redMade = 0;
    int greenMade = 0;
    auto* red = new Picture(&window, QStringLiteral("red"), {10, 10, 10, 10}, [&redMade] {
        ++redMade;
        return filled(Qt::red);
    });
    auto* green = new Picture(&window, QStringLiteral("green"), {10, 10, 10, 10}, [&greenMade] {
        ++greenMade;
        return filled(Qt::green);
    });
    green->hide();
    for (Picture* picture : {red, green})
        QCOMPARE(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
    QCOMPARE(redMade, 0);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(redMade, 1);
    QCOMPARE(greenMade, 0);
    QVERIFY(red->testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(window.grab().toImage().pixelColor(15, 15), QColor(Qt::red));

    green->show();
    red->hide();
    QCOMPARE(greenMade, 1);
    QCOMPARE(window.grab().toImage().pixelColor(15, 15), QColor(Qt::green));
    red->show();
    green->hide();
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(redMade, 1);
    QCOMPARE(greenMade, 1);
    QCOMPARE(window.grab().toImage().pixelColor(15, 15), QColor(Qt::red));
}

namespace {
// A window that puts its frame at a place of its own at every showing.
class PlacedWindow : public QWidget {
public:
    explicit PlacedWindow(QPoint place) : m_place(place)
    {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setFixedSize(200, 100);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // Spontaneous show events come from the window system, as when a minimised window is
        // restored. Placing the frame then would undo a move made by the user.
        if (!event->spontaneous())
            WindowPlacement::placeFrame(this, m_place);
        QWidget::showEvent(event);
    }

private:
    QPoint m_place;
};
} // namespace

void TestPlatform::frameAtItsPlaceAtEveryShowing()
{
    PlacedWindow window(QPoint(5, 5));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(5, 5));
    QCOMPARE(window.size(), QSize(200, 100));
    const QMargins frame = WindowPlacement::extents(&window);
    // frameGeometry() includes the title bar and borders and geometry() does not. A title bar 20
    // pixels high, for example, would put the contents at y = 25 while the frame stays at 5.
    QCOMPARE(window.geometry().topLeft(), QPoint(5 + frame.left(), 5 + frame.top()));
    // Moved away and hidden, it comes back at its place.
    window.move(300, 200);
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(5, 5));
    QCOMPARE(window.size(), QSize(200, 100));
}

void TestPlatform::frameCentredOnScreen()
{
    QWidget window;
    window.setFixedSize(301, 100);
    // Placed before the first showing, so the window is already centred when it appears.
    WindowPlacement::placeFrame(&window, WindowPlacement::centredOnScreen(&window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = window.frameGeometry();
    // The odd width leaves a remainder on an even screen: without borders, (800 - 301) / 2 gives
    // 249. The placing code must round down in the same way.
    QCOMPARE(frame.left() - screen.left(), (screen.width() - frame.width()) / 2);
    QCOMPARE(frame.top() - screen.top(), (screen.height() - frame.height()) / 2);
}

void TestPlatform::frameOnItsDevicePixel_data()
{
    // A frame told in device pixels (Wine's at 125 %: 3 at the sides, 27
    // with the title bar) round a window placed by its frame at a scaling:
    // the frame's corner on the device pixel Qt gives a window without a
    // frame at that place.
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("frameAt");
    QTest::addColumn<QPoint>("device");
    QTest::addColumn<QPoint>("independent");
    QTest::newRow("100 %, openbox's frame at (5, 5)") << 1.0 << QMargins(1, 20, 1, 1) << QPoint(5, 5) << QPoint(6, 25)
                                                     << QPoint(6, 25);
    // 27 device pixels down is no whole device-independent pixel at 125 %:
    // 21 is 26.25, 22 is 27.5.
    QTest::newRow("125 %, Wine's frame at the corner") << 1.25 << QMargins(3, 27, 3, 3) << QPoint(0, 0) << QPoint(3, 27)
                                                       << QPoint(2, 22);
    QTest::newRow("125 %, Wine's frame at (5, 5)") << 1.25 << QMargins(3, 27, 3, 3) << QPoint(5, 5) << QPoint(9, 33)
                                                   << QPoint(7, 26);
    QTest::newRow("150 %, Wine's frame at (5, 5)") << 1.5 << QMargins(4, 32, 4, 4) << QPoint(5, 5) << QPoint(12, 40)
                                                   << QPoint(8, 27);
    QTest::newRow("150 %, on a screen right of the first") << 1.5 << QMargins(1, 20, 1, 1) << QPoint(1029, 5)
                                                           << QPoint(1033, 28) << QPoint(1030, 19);
}

void TestPlatform::frameOnItsDevicePixel()
{
    QFETCH(qreal, factor);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, frameAt);
    QFETCH(QPoint, device);
    QFETCH(QPoint, independent);
    const QPoint origin = frameAt.x() > 1024 ? QPoint(1024, 0) : QPoint(0, 0);
    const WindowPlacement::ClientPlace place = WindowPlacement::clientInside(frameAt, frame, factor, origin);
    QCOMPARE(place.device, device);
    QCOMPARE(place.independent, independent);
    // Read back off the screen, the frame is where it was put.
    QCOMPARE(WindowPlacement::fromDevice(place.device - QPoint(frame.left(), frame.top()), factor, origin), frameAt);
    // Subtracted from an outer size, the frame in device-independent pixels.
    const QMargins independentFrame = WindowPlacement::marginsFromDevice(frame, factor);
    QCOMPARE(independentFrame.top(), qRound(frame.top() / factor));
    QCOMPARE(independentFrame.left() + independentFrame.right(), qRound((frame.left() + frame.right()) / factor));
    QCOMPARE(independentFrame.top() + independentFrame.bottom(), qRound((frame.top() + frame.bottom()) / factor));
}

void TestPlatform::windowStatesAnswered_data()
{
    // What a window manager's buttons and task bars do to a window, and what
    // the pupil is left with. Qt's offscreen platform lets the program place
    // its windows, as X11 does.
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<Qt::WindowState>("left");
    // A dialog is brought back from each of the three states. A plain window differs in one: it
    // may stay minimised, because the task bar can restore it.
    QTest::newRow("a minimised dialog comes back") << true << Qt::WindowMinimized << Qt::WindowNoState;
    QTest::newRow("a maximised dialog keeps its size") << true << Qt::WindowMaximized << Qt::WindowNoState;
    QTest::newRow("a full-screen dialog keeps its size") << true << Qt::WindowFullScreen << Qt::WindowNoState;
    QTest::newRow("a minimised window waits in the task bar") << false << Qt::WindowMinimized << Qt::WindowMinimized;
    QTest::newRow("a maximised window keeps its size") << false << Qt::WindowMaximized << Qt::WindowNoState;
}

void TestPlatform::windowStatesAnswered()
{
    QFETCH(bool, dialog);
    QFETCH(Qt::WindowState, state);
    QFETCH(Qt::WindowState, left);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.resize(300, 200);
    // The callback is for platforms where a window cannot simply be brought back. This test runs
    // where it can, so a call to it is a failure.
    if (dialog)
        Desktop::keepDialogInReach(&window, [] { QFAIL("shown anew where the program can bring it back"); });
    else
        Desktop::keepWindowInReach(&window);
    WindowPlacement::placeFrame(&window, QPoint(40, 30));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken once the window is exposed, when its geometry is settled.
    const QRect before = window.geometry();

    // The state is set on the QWindow beneath the widget, standing in for a window manager's
    // action. That handle exists only once the window has been created, hence after show().
    window.windowHandle()->setWindowState(state);
    // The answer may need a turn of the event loop, so the check is retried. The short wait and
    // second check catch a state that is right for a moment and then flips.
    QTRY_COMPARE(window.windowHandle()->windowState(), left);
    QTest::qWait(20);
    QCOMPARE(window.windowHandle()->windowState(), left);
    QVERIFY(window.isVisible());
    if (left == Qt::WindowNoState)
        QCOMPARE(window.geometry(), before);
}

void TestPlatform::minimisedDialogComesBackInItsLoop()
{
    // Minimised while the pupil must answer it, the dialog is back at once
    // and still holds the program: its loop goes on until it is closed.
    ModalDialog dialog(QStringLiteral("Dialog"), QStringLiteral("Dialog"), QSize(200, 100),
                       ModalDialog::TitleBar::NoButtons);
    dialog.setDesignPosition(QPoint(23, 315));
    bool returned = false;
    // Queued before showModal(), which blocks. It fires inside the dialog's own loop, when the
    // native window already exists.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.windowHandle()->setWindowState(Qt::WindowMinimized);
        QTimer::singleShot(50, &dialog, [&] {
            // The flag is set only after showModal() returns, so false here means that minimising
            // did not end the loop.
            QVERIFY(!returned);
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.windowHandle()->windowState(), Qt::WindowNoState);
            QCOMPARE(dialog.frameGeometry().topLeft(), QPoint(23, 315));
            dialog.accept();
        });
    });
    QCOMPARE(dialog.showModal(), int(QDialog::Accepted));
    returned = true;
}

void TestPlatform::dialogReopensWhereLeft()
{
    // Its design place at every showing; where the pupil drops it, after.
    ModalDialog dialog(QStringLiteral("Dialog"), QStringLiteral("Dialog"), QSize(200, 100),
                       ModalDialog::TitleBar::CloseBoxOnly);
    dialog.setDesignPosition(QPoint(23, 315));
    // Opens the dialog once and returns where its frame appeared. The place is noted before
    // whileOpen runs, so a move made there shows only at the next showing. Capturing by reference
    // works because showModal() blocks until the lambda has run.
    const auto showAndClose = [&dialog](const std::function<void()>& whileOpen) {
        QPoint at;
        QTimer::singleShot(0, &dialog, [&] {
            at = dialog.frameGeometry().topLeft();
            whileOpen();
            dialog.reject();
        });
        dialog.showModal();
        return at;
    };
    // Several showings in a row catch a place that creeps, as it would if the frame's borders were
    // added at each one.
    for (int showing = 1; showing <= 3; ++showing)
        QCOMPARE(showAndClose([] {}), QPoint(23, 315));
    // move() sets the frame's corner, not that of the contents, so the next showings can be
    // compared with the same (100, 80).
    showAndClose([&dialog] { dialog.move(100, 80); });
    for (int showing = 1; showing <= 3; ++showing)
        QCOMPARE(showAndClose([] {}), QPoint(100, 80));
}

void TestPlatform::bringForwardUnminimises()
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.windowHandle()->setWindowState(Qt::WindowMinimized);
    // Waits until the widget itself knows that it is minimised, so that bringForward() has
    // something to undo.
    QTRY_VERIFY(window.isMinimized());
    Desktop::bringForward(&window);
    QTRY_COMPARE(window.windowHandle()->windowState(), Qt::WindowNoState);
    QVERIFY(!window.isMinimized());
    // Activation is granted by the window system and may arrive later, so this check is retried
    // too.
    QTRY_VERIFY(window.isActiveWindow());
}

// The rows fix an order of precedence. A -platform argument is returned as given; next, a set
// QT_QPA_PLATFORM gives an empty answer, which leaves the choice to Qt. After these comes the
// Windows flag, ahead of DISPLAY, and last the two display variables.
void TestPlatform::displayServerChosen_data()
{
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("X session") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray() << false
                               << QByteArray("xcb");
    // Qt tries the names in a semicolon list from left to right, so Wayland is used only if the X
    // plugin fails to start.
    QTest::newRow("Wayland session with XWayland: X, Wayland should X refuse")
        << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << false
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland only") << QByteArray() << QByteArray() << QByteArray() << QByteArray("wayland-0") << false
                                  << QByteArray("wayland");
    QTest::newRow("user's QT_QPA_PLATFORM: left to Qt, which reads it")
        << QByteArray() << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << false
        << QByteArray();
    QTest::newRow("user's -platform") << QByteArray("wayland") << QByteArray() << QByteArray(":0")
                                      << QByteArray("wayland-0") << false << QByteArray("wayland");
    QTest::newRow("-platform over QT_QPA_PLATFORM") << QByteArray("xcb") << QByteArray("wayland") << QByteArray()
                                                     << QByteArray("wayland-0") << false << QByteArray("xcb");
    QTest::newRow("no display server: left to Qt") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                                                   << false << QByteArray();
    QTest::newRow("Windows: its own platform, text drawn by FreeType")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray() << true
        << QByteArray("windows:fontengine=freetype");
    QTest::newRow("Wine: X's DISPLAY set, still Windows' platform")
        << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray() << true
        << QByteArray("windows:fontengine=freetype");
    QTest::newRow("Windows, user's -platform") << QByteArray("windows") << QByteArray() << QByteArray()
                                               << QByteArray() << true << QByteArray("windows");
    QTest::newRow("Windows, user's QT_QPA_PLATFORM: left to Qt")
        << QByteArray() << QByteArray("windows:fontengine=gdi") << QByteArray() << QByteArray() << true
        << QByteArray();
}

void TestPlatform::displayServerChosen()
{
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(bool, windows);
    QFETCH(QByteArray, platform);
    // The fields are filled by position and four of them have the same type, so a swapped pair
    // would still compile.
    QCOMPARE(Desktop::platformFor({argument, variable, display, waylandDisplay, windows}), platform);
}

void TestPlatform::qtToldOnlyThePlatformAndName()
{
    // Whatever else is on the command line, Qt hears only the program's
    // name, the windows' class and the platform.
    const char* const names[] = {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"};
    // An optional keeps a variable that was unset apart from one that was set but empty, so that
    // each can be put back as it was.
    std::vector<std::optional<QByteArray>> saved;
    for (const char* name : names)
        saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qputenv("DISPLAY", ":5");
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("WAYLAND_DISPLAY");
    // argv holds pointers to writable char, which string literals are not, so each argument gets
    // an array of its own.
    char program[] = "/usr/bin/vodrin", stray[] = "-style", style[] = "windows", platformFlag[] = "-platform",
         platform[] = "wayland";
    char* argv[] = {program, stray, style, platformFlag, platform, nullptr};
    Desktop::QtArguments arguments(5, argv);
    QStringList told;
    for (int i = 0; i < arguments.count(); ++i)
        told << QString::fromLocal8Bit(arguments.values()[i]);
    // The stray -style and its value are gone, -name is added, and the user's wayland wins over
    // the DISPLAY set above.
    QCOMPARE(told, QStringList({"/usr/bin/vodrin", "-name", "vodrin", "-platform", "wayland"}));
    // As with main()'s own argv, a null pointer follows the last argument and is not counted.
    QCOMPARE(arguments.values()[arguments.count()], nullptr);
    char* alone[] = {program, nullptr};
    Desktop::QtArguments chosen(1, alone);
    // With no -platform given, the last argument is the platform chosen from the environment,
    // where only DISPLAY is set.
    QCOMPARE(QByteArray(chosen.values()[chosen.count() - 1]), QByteArray("xcb"));
    // The environment belongs to the whole process, so later tests would otherwise see these
    // values.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i])
            qputenv(names[i], *saved[i]);
        else
            qunsetenv(names[i]);
    }
}

void TestPlatform::fontThreadDoesWhatItIsHanded_data()
{
    QTest::addColumn<bool>("applicationMade");
    QTest::addColumn<bool>("throws");
    QTest::newRow("a job") << true << false;
    QTest::newRow("a job that fails") << true << true;
    // A later start that ends at once: the thread ends without waiting.
    QTest::newRow("no application for it") << false << false;
}

void TestPlatform::fontThreadDoesWhatItIsHanded()
{
    QFETCH(bool, applicationMade);
    QFETCH(bool, throws);
    std::atomic<bool> ran = false;
    std::thread::id where;
    {
        FontPreparation fonts;
        if (applicationMade)
            fonts.applicationMade([&] {
                where = std::this_thread::get_id();
                ran = true;
                // Qt's font database is filled before the job runs.
                if (QFontDatabase::families().isEmpty() || throws)
                    throw std::runtime_error("no faces");
            });
        fonts.wait();
    }
#ifdef Q_OS_LINUX
    QCOMPARE(ran.load(), applicationMade);
    if (ran)
        QVERIFY(where != std::this_thread::get_id());
#else
    // Where nothing is done ahead, the job is left to the windows.
    QVERIFY(!ran);
#endif
    // The font database answers here as before.
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
}

void TestPlatform::singleLineEditTakesTheFirstLine_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("spreadsheet cell") << "55\n" << "55";
    QTest::newRow("cell from a Windows spreadsheet") << "55\r\n" << "55";
    QTest::newRow("column of cells") << "55\n60\n65\n" << "55";
    QTest::newRow("old Mac line break") << "7\r8" << "7";
    // The escape takes exactly four hex digits, so this is 9, the separator U+2029 and then the
    // digit 3.
    QTest::newRow("Unicode paragraph separator") << QString::fromUtf8("9\u20293") << "9";
    // The first line counts even when it is blank: 42 is not taken in its place, and the one
    // change expected is to an empty text.
    QTest::newRow("blank first line") << "\n42" << "";
    QTest::newRow("no line break") << "1.5" << "1.5";
}

void TestPlatform::singleLineEditTakesTheFirstLine()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QWidget window;
    SingleLineEdit edit(&window);
    window.show();
    edit.setFocus();
    QStringList changes;
    connect(&edit, &QLineEdit::textChanged, this, [&changes](const QString& text) { changes << text; });
    QApplication::clipboard()->setText(pasted);
    // The paste goes in by its key, through the edit's own key handling, as a user's would.
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), kept);
    // One change, already cut: the handler never sees the line break.
    QCOMPARE(changes, QStringList{kept});
}

void TestPlatform::altKeysTypeNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::newRow("Alt+H") << int(Qt::Key_H) << int(Qt::AltModifier) << "h" << "5";
    QTest::newRow("Alt+Shift+H") << int(Qt::Key_H) << int(Qt::AltModifier | Qt::ShiftModifier) << "H" << "5";
    QTest::newRow("Alt+7") << int(Qt::Key_7) << int(Qt::AltModifier) << "7" << "5";
    // Some systems report AltGr as Ctrl and Alt together, and characters such as @ are typed with
    // it. Only Alt without Ctrl may be swallowed.
    QTest::newRow("AltGr as Ctrl+Alt still types") << int(Qt::Key_At) << int(Qt::ControlModifier | Qt::AltModifier)
                                                    << "@" << "5@";
    QTest::newRow("plain key types") << int(Qt::Key_0) << int(Qt::NoModifier) << "0" << "50";
}

void TestPlatform::altKeysTypeNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QWidget window;
    SingleLineEdit edit(&window);
    window.show();
    edit.setFocus();
    // A 5 is typed first, so that a key that types nothing can be told from one that clears the
    // field.
    QTest::keyClick(&edit, '5');
    // Built by hand so that each row sets the exact text that comes with the key and its
    // modifiers.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(&edit, &press);
    QCOMPARE(edit.text(), after);
}

namespace {
// One routine for both canvases, as a chart drawn on the screen and on paper:
// a rectangle covering 2 <= x < 8, 2 <= y < 6, red border, yellow inside.
void drawRectangle(Drawing& d)
{
    d.setPenColor(Qt::red);
    d.setBrushColor(Qt::yellow);
    // The far edges are exclusive: 8 - 2 = 6 columns and 6 - 2 = 4 rows, with the border on
    // columns 2 and 7 and rows 2 and 5.
    d.rectangle(2, 2, 8, 6);
}
} // namespace

void TestPlatform::bothCanvasesFillTheSameRectangle_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("color");
    QTest::newRow("top-left corner: border") << QPoint(2, 2) << QColor(Qt::red);
    QTest::newRow("inside") << QPoint(4, 4) << QColor(Qt::yellow);
    QTest::newRow("last column inside x2: border") << QPoint(7, 4) << QColor(Qt::red);
    QTest::newRow("last row inside y2: border") << QPoint(4, 5) << QColor(Qt::red);
    // A plain QPainter rectangle with a one-pixel pen would reach one column and one row further,
    // onto these pixels.
    QTest::newRow("x2 itself: left alone") << QPoint(8, 4) << QColor(Qt::white);
    QTest::newRow("y2 itself: left alone") << QPoint(4, 6) << QColor(Qt::white);
}

void TestPlatform::bothCanvasesFillTheSameRectangle()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, color);

    Canvas screen(QSize(12, 10));
    drawRectangle(screen);
    QCOMPARE(screen.image().pixelColor(pixel), color);

    QImage paper(12, 10, QImage::Format_RGB32);
    // A new QImage of a given size has undefined pixels, so the ground must be filled before the
    // untouched ones are compared with white.
    paper.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read. The page canvas draws through
        // this painter, so it is declared after it and goes first.
        QPainter painter(&paper);
        PainterPageCanvas page(painter);
        drawRectangle(page);
    }
    QCOMPARE(paper.pixelColor(pixel), color);
}

// The style keeps no faces it has painted (keepQtMemorySmall()): painted
// anew every time, each looks as it does from Qt's cache, the first time and
// again.
void TestPlatform::facesLookTheSameWithoutTheStylesCache_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("push button") << "button";
    QTest::newRow("pressed push button") << "pressed";
    QTest::newRow("disabled button with a glyph") << "glyph";
    QTest::newRow("line edit") << "edit";
    QTest::newRow("scroll bar") << "scroll";
}

void TestPlatform::facesLookTheSameWithoutTheStylesCache()
{
    QFETCH(QString, kind);
    QWidget window;
    window.resize(160, 60);
    QWidget* face = nullptr;
    if (kind == "scroll") {
        face = new StepScrollBar(&window, QStringLiteral("Bar"), {5, 5, 150, 17}, 0, 100, 40, 1, 10);
    } else if (kind == "edit") {
        auto* edit = new SingleLineEdit(&window);
        edit->setGeometry(5, 5, 120, 21);
        edit->setText(QStringLiteral("12.5"));
        face = edit;
    } else {
        QPixmap glyph(16, 16);
        glyph.fill(Qt::red);
        auto* button = new PictureButton(&window, QStringLiteral("Button"), {5, 5, 89, 33},
                                         kind == "glyph" ? glyph : QPixmap(), QStringLiteral("OK"), window.font());
        button->setDown(kind == "pressed");
        button->setEnabled(kind != "glyph");
        face = button;
    }
    const auto painted = [&] { return face->grab().toImage(); };
    QPixmapCache::setCacheLimit(10240); // Qt's own
    QPixmapCache::clear();
    const QImage first = painted();
    const QImage cached = painted();
    QCOMPARE(cached, first);
    keepQtMemorySmall();
    QCOMPARE(QPixmapCache::cacheLimit(), 0);
    QCOMPARE(painted(), first);
    QCOMPARE(painted(), first);
}

// The test class with its Q_OBJECT lives in a .cpp file, so its meta-object code has to be
// included here, after the class is complete. Without it the slots could not be found.
VODRIN_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
