// What a screen reader hears: the role, name and value of every control a
// pupil works with, and the events that tell it when the experiment changes.
#include "simfixture.h"

#include "lineedittext.h"
#include "news.h"
#include "piegauge.h"
#include "readings.h"
#include "speech.h"
#include "tgform.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>

#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <tuple>

namespace {

QAccessibleInterface* spoken(QObject* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(control->objectName()));
    return iface;
}

// Ends the test run should what it watches not return in time: a screen
// reader's question that never returns froze the program for good.
class FreezeWatch {
public:
    explicit FreezeWatch(const char* what) : m_what(what), m_thread([this] { watch(); }) {}
    ~FreezeWatch()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (!m_wake.wait_for(lock, std::chrono::seconds(20), [this] { return m_done; }))
            qFatal("froze: %s", m_what);
    }
    const char* m_what;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

// Counts how often a control appears: a notification is spoken as it appears.
class Appearances : public QObject {
public:
    explicit Appearances(QWidget* control) { control->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        return false;
    }
};

const QAccessible::TextBoundaryType Boundaries[] = {QAccessible::CharBoundary,    QAccessible::WordBoundary,
                                                    QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                                    QAccessible::LineBoundary,     QAccessible::NoBoundary};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
    SimFixture sim;

    QWidget* mainControl(const QString& name) const { return Forms::Display->findChild<QWidget*>(name); }
    QWidget* visibleLamp() const
    {
        for (const char* name : {"LPic", "CPic", "Gpic", "Bpic", "RPic"})
            if (sim.control(name)->isVisible())
                return sim.control(name);
        return nullptr;
    }

private slots:
    void init() { sim.start(); }
    void cleanup() { sim.stop(); }

    void gaugeIsAProgressBar();
    void keptInterfaceIsReplaced();
    void mainWindow_data();
    void mainWindow();
    void noMouseWords();
    void tabWalkHearsEveryValue();
    void modelChangesAreReadable();
    void lampAndScrollBarAnswerAScreenReader();
    void gridEdits_data();
    void gridEdits();
    void charts();
    void dialogs_data();
    void dialogs();
    void editsAnswerEveryTextQuestion_data();
    void editsAnswerEveryTextQuestion();
    void editTextPieces_data();
    void editTextPieces();
    void enteredEditReadsItsWholeValue();
    void screenReaderEditsAReading();
    void newsOfEachChange_data();
    void newsOfEachChange();
    void newsWaitsForTheChangesToStop();
    void newsSpeaksAfterTheNotificationAppears();
    void newsByTheFocusedControl();
    void heldKeyIsToldOnce();
    void deadPlantIsToldOnlyItsDeath();
    void quietControlsStillAnswer();
    void lampIsAFocusStop();
    void reviewReadsNumbersBesideTheirCaptions_data();
    void reviewReadsNumbersBesideTheirCaptions();
    void reviewReadsTheLampOnce();
    void refusedReadingIsTold();
};

// Qt sees the gauge as a plain widget, an unnamed "client" area with no value;
// the platform layer makes it a progress bar whose value is the per cent shown.
void TestAccessibility::gaugeIsAProgressBar()
{
    QWidget holder;
    QWidget plain(&holder);
    QCOMPARE(spoken(&plain)->role(), QAccessible::Client);
    QVERIFY(!spoken(&plain)->valueInterface());

    auto* gauge = new PieGauge(&holder, QStringLiteral("gauge"), QRect(0, 0, 61, 61), 3);
    QAccessibleInterface* iface = spoken(gauge);
    QCOMPARE(iface->role(), QAccessible::ProgressBar);
    QVERIFY(iface->valueInterface());
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), 3);
    QCOMPARE(iface->valueInterface()->minimumValue().toInt(), 0);
    QCOMPARE(iface->valueInterface()->maximumValue().toInt(), 100);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("3%"));

    gauge->setProgress(57);
    QCOMPARE(spoken(gauge)->text(QAccessible::Value), QStringLiteral("57%"));
    gauge->setProgress(250); // clamped, as the gauge shows it
    QCOMPARE(spoken(gauge)->valueInterface()->currentValue().toInt(), 100);
}

// Setting a label's text builds and keeps Qt's own interface for it when a
// screen reader listens; speech given afterwards still reaches the reader.
void TestAccessibility::keptInterfaceIsReplaced()
{
    QWidget holder;
    auto* label = new QLabel(QStringLiteral("4"), &holder);
    QCOMPARE(spoken(label)->role(), QAccessible::StaticText);
    QCOMPARE(spoken(label)->text(QAccessible::Name), QStringLiteral("4"));
    speak(label, {.role = QAccessible::StaticText,
                  .name = [] { return QStringLiteral("Added carbon dioxide"); },
                  .value = [label] { return label->text().toInt(); },
                  .minimum = 0,
                  .maximum = 10});
    QCOMPARE(spoken(label)->text(QAccessible::Name), QStringLiteral("Added carbon dioxide"));
    QVERIFY(spoken(label)->valueInterface());
    QCOMPARE(spoken(label)->valueInterface()->currentValue().toInt(), 4);
    // The value is read afresh from what the label shows.
    label->setText(QStringLiteral("5"));
    QCOMPARE(spoken(label)->text(QAccessible::Value), QStringLiteral("5"));
}

void TestAccessibility::mainWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("description");

    const QString degrees = QStringLiteral(" \u00B0C");
    const QString rate = QStringLiteral("Oxygen rate 6 percent.");
    QTest::newRow("gauge") << "Gauge1" << QAccessible::ProgressBar << "Oxygen rate" << "6%"
                           << "Rate of oxygen production";
    // The boxes read as the screen shows them, a number; the description says of what.
    QTest::newRow("carbon dioxide box") << "CO2label" << QAccessible::StaticText << "0" << "0"
                                        << "Added carbon dioxide";
    QTest::newRow("temperature box") << "Templabel" << QAccessible::StaticText << "25" << "25" + degrees
                                     << "Water temperature";
    QTest::newRow("distance number") << "Label2" << QAccessible::StaticText << "200" << "200 cm"
                                     << "Lamp distance";
    QTest::newRow("distance scroll bar") << "Bar1" << QAccessible::ScrollBar << "Lamp distance in centimetres"
                                         << "200 cm" << rate + " The arrow keys move the lamp.";
    QTest::newRow("lamp") << "LPic" << QAccessible::Button << "Light source: White light, 200 cm away" << ""
                          << "Press Space on the lamp to change the light source.";
    QTest::newRow("lamp's focus stop") << "LampKey" << QAccessible::Button << "Light source: White light, 200 cm away"
                                       << "" << rate + " Space changes the light source.";
    QTest::newRow("thermometer at 25") << "t5" << QAccessible::Graphic << "Thermometer" << "25" + degrees
                                       << "Thermometer";
    QTest::newRow("thermometer at 45") << "t9" << QAccessible::Graphic << "Thermometer" << "45" + degrees
                                       << "Thermometer";
    QTest::newRow("raise carbon dioxide") << "CO2UP" << QAccessible::Button << "Raise carbon dioxide" << ""
                                          << "Carbon dioxide 0. " + rate + " Space raises it.";
    QTest::newRow("lower carbon dioxide") << "CO2DOWN" << QAccessible::Button << "Lower carbon dioxide" << ""
                                          << "Carbon dioxide 0. " + rate + " Space lowers it.";
    QTest::newRow("raise temperature") << "TUP" << QAccessible::Button << "Raise temperature" << ""
                                       << "Water temperature 25 degrees. " + rate + " Space raises it.";
    QTest::newRow("lower temperature") << "TDOWN" << QAccessible::Button << "Lower temperature" << ""
                                       << "Water temperature 25 degrees. " + rate + " Space lowers it.";
    QTest::newRow("carbon dioxide topic") << "CO2H" << QAccessible::Button << "Help about adding carbon dioxide"
                                          << "" << "Help about adding carbon dioxide";
    QTest::newRow("temperature topic") << "TH" << QAccessible::Button << "Help about temperature" << ""
                                       << "Help about temperature";
    QTest::newRow("light topic") << "SH" << QAccessible::Button << "Help about lamp distance" << ""
                                 << "Help about lamp distance";
    QTest::newRow("exit") << "BitBtn1" << QAccessible::Button << "Exit" << "" << "Space ends the program.";
    QTest::newRow("help") << "BitBtn2" << QAccessible::Button << "Help" << "" << "Space opens the general advice.";
    QTest::newRow("about") << "About" << QAccessible::Button << "About" << "" << "Program information";
    QTest::newRow("chart") << "Gbut" << QAccessible::Button << "Chart" << "" << "Display the graphs";
    QTest::newRow("carbon dioxide caption") << "Label3" << QAccessible::StaticText << "Added Carbon Dioxide:" << ""
                                            << "The arrow buttons beside it change the value: Tab to one and press Space.";
    QTest::newRow("apparatus") << "Image1" << QAccessible::Graphic
                               << "Apparatus: pondweed under a funnel in a beaker of water" << "" << "Apparatus";
}

void TestAccessibility::mainWindow()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, description);
    QWidget* widget = mainControl(control);
    QVERIFY(widget);
    QAccessibleInterface* iface = spoken(widget);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Value), value);
    QCOMPARE(bool(iface->valueInterface()), !value.isEmpty());
    QCOMPARE(iface->text(QAccessible::Description), description);
    // The window is named without the blanks that centre its caption.
    QCOMPARE(spoken(Forms::Display)->role(), QAccessible::Window);
    QCOMPARE(spoken(Forms::Display)->text(QAccessible::Name), QStringLiteral("Vodrin Simulator"));
}

// The hints shown to the eye stay as they are; what a screen reader says of
// a control speaks of keys, never of the mouse, in every window.
void TestAccessibility::noMouseWords()
{
    QCOMPARE(mainControl(QStringLiteral("CO2UP"))->toolTip(), QStringLiteral("Click to change values"));
    QCOMPARE(mainControl(QStringLiteral("Bar1"))->toolTip(), QStringLiteral("Drag or click this"));
    QCOMPARE(Forms::GForm->PrintButton->toolTip(), QStringLiteral("Click here to print"));
    const QRegularExpression mouse(QStringLiteral("\\b(click|drag|mouse)"),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList heard;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const QString description = spoken(control)->text(QAccessible::Description);
            if (description.contains(mouse))
                heard << control->objectName() + ": " + description;
        }
    QCOMPARE(heard, QStringList());
    // The grid button says which way it goes.
    auto* grid = Forms::GForm->findChild<QPushButton*>(QStringLiteral("GButton"));
    QCOMPARE(spoken(grid)->text(QAccessible::Description),
             QStringLiteral("Space hides the places to put your readings."));
    grid->click();
    QCOMPARE(spoken(grid)->text(QAccessible::Description),
             QStringLiteral("Space shows the places to put your readings."));
    grid->click();
}

// A walk round the main window with Tab hears the carbon dioxide level, the
// water temperature, the lamp distance and the oxygen rate as they stand,
// and changes none of them; the gauge is the last stop before the scroll bar.
void TestAccessibility::tabWalkHearsEveryValue()
{
    Forms::Display->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Forms::Display));
    sim.co2Up();
    sim.co2Up();
    sim.click("TUP");
    sim.bar()->setValue(95);
    sim.advance(2 * News::QuietMs);
    const int rate = sim.control<PieGauge>("Gauge1")->progress();
    const std::tuple<int, int, int, int> before{Co2Level, WaterTemp, sim.bar()->value(), OxygenRate};

    sim.bar()->setFocus();
    QStringList stops;
    QString heard;
    do {
        QWidget* focus = QApplication::focusWidget();
        QAccessibleInterface* iface = spoken(focus);
        stops << focus->objectName();
        heard += iface->text(QAccessible::Name) + u' ' + iface->text(QAccessible::Value) + u' ' +
                 iface->text(QAccessible::Description) + u'\n';
        QTest::keyClick(focus, Qt::Key_Tab);
    } while (QApplication::focusWidget() != sim.bar() && stops.size() < 20);
    QCOMPARE(stops, (QStringList{"Bar1", "LampKey", "BitBtn1", "About", "BitBtn2", "CO2H", "TH", "SH", "Gbut",
                                 "CO2UP", "CO2DOWN", "TUP", "TDOWN", "Gauge1"}));
    for (const QString& value : {QStringLiteral("Carbon dioxide 2."), QStringLiteral("Water temperature 30 degrees."),
                                 QStringLiteral("190 cm"), QStringLiteral("Oxygen rate %1 percent.").arg(rate),
                                 QStringLiteral("Oxygen rate %1%").arg(rate)})
        QVERIFY2(heard.contains(value), qPrintable(value + " not in:\n" + heard));
    QCOMPARE((std::tuple<int, int, int, int>{Co2Level, WaterTemp, sim.bar()->value(), OxygenRate}), before);
    QCOMPARE(Forms::Display->news().pending(), QString());
    // Shift+Tab from the scroll bar reaches the gauge at once.
    QTest::keyClick(sim.bar(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Gauge1"));
}

// What a screen reader reads follows every recomputation. (That it is also
// told of each change is seen through AT-SPI in the system tests: Qt's
// offscreen platform passes no accessibility events on.)
void TestAccessibility::modelChangesAreReadable()
{
    QWidget* co2 = mainControl(QStringLiteral("CO2label"));
    QWidget* temp = mainControl(QStringLiteral("Templabel"));
    QWidget* gauge = mainControl(QStringLiteral("Gauge1"));

    sim.click("CO2UP");
    QCOMPARE(spoken(co2)->valueInterface()->currentValue().toInt(), 1);
    QCOMPARE(spoken(gauge)->valueInterface()->currentValue().toInt(),
             sim.control<PieGauge>("Gauge1")->progress());

    sim.click("TUP");
    QCOMPARE(spoken(temp)->text(QAccessible::Value), QStringLiteral("30 \u00B0C"));

    // The leak lowers the carbon dioxide with no click at all.
    for (int i = 0; i < 3; ++i)
        sim.click("CO2UP");
    QCOMPARE(spoken(co2)->text(QAccessible::Value), QStringLiteral("4"));
    sim.advance(LeakInterval);
    QCOMPARE(spoken(co2)->text(QAccessible::Value), QStringLiteral("3"));
}

// A screen reader can press the lamp and set the distance in cm.
void TestAccessibility::lampAndScrollBarAnswerAScreenReader()
{
    QAccessibleInterface* lamp = spoken(visibleLamp());
    QVERIFY(lamp->actionInterface());
    QVERIFY(lamp->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    lamp->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(sim.text("Ltype"), QStringLiteral("Candle"));
    QWidget* candle = visibleLamp();
    QCOMPARE(candle->objectName(), QStringLiteral("CPic"));
    QCOMPARE(spoken(candle)->text(QAccessible::Name), QStringLiteral("Light source: Candle, 200 cm away"));

    QAccessibleInterface* bar = spoken(sim.bar());
    bar->valueInterface()->setCurrentValue(60);
    QCOMPARE(sim.bar()->value(), 30);
    QCOMPARE(sim.text("Label2"), QStringLiteral("60"));
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 60);
    // Orca gives the value's per cent of the range as if the range started
    // at 0 (200 cm read "105 percent" for a range from 10): its range does,
    // and a distance nearer than the nearest comes to the nearest.
    QCOMPARE(bar->valueInterface()->minimumValue().toInt(), 0);
    QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 200);
    bar->valueInterface()->setCurrentValue(4);
    QCOMPARE(sim.text("Label2"), QStringLiteral("10"));
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 10);
    bar->valueInterface()->setCurrentValue(60);
    QCOMPARE(spoken(candle)->text(QAccessible::Name), QStringLiteral("Light source: Candle, 60 cm away"));
}

void TestAccessibility::gridEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("name");
    QTest::newRow("candle") << "Source" << "Oxygen rate for Candle";
    // The lamp's row as the chart, the page and the saved readings name it.
    QTest::newRow("white lamp") << "Edit23" << "Oxygen rate for White";
    QTest::newRow("red") << "Edit2" << "Oxygen rate for Red";
    QTest::newRow("no carbon dioxide") << "C1" << "Oxygen rate at carbon dioxide level 0";
    QTest::newRow("carbon dioxide 3") << "C4" << "Oxygen rate at carbon dioxide level 3";
    QTest::newRow("carbon dioxide 10") << "c11" << "Oxygen rate at carbon dioxide level 10";
    QTest::newRow("5 C") << "Temp1" << "Oxygen rate at 5 \u00B0C";
    QTest::newRow("25 C") << "Temp5" << "Oxygen rate at 25 \u00B0C";
    QTest::newRow("10 cm") << "d1" << "Oxygen rate at 10 cm";
    QTest::newRow("18 cm") << "d2" << "Oxygen rate at 18 cm";
    QTest::newRow("150 cm") << "d12" << "Oxygen rate at 150 cm";
}

void TestAccessibility::gridEdits()
{
    QFETCH(QString, edit);
    QFETCH(QString, name);
    auto* line = Forms::GForm->findChild<QLineEdit*>(edit);
    QVERIFY(line);
    QAccessibleInterface* iface = spoken(line);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Put your readings in these boxes"));
    line->setText(QStringLiteral("42"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("42"));
}

void TestAccessibility::charts()
{
    const QStringList plots = {QStringLiteral("light source"), QStringLiteral("carbon dioxide"),
                               QStringLiteral("temperature"), QStringLiteral("distance")};
    for (int i = 0; i < 4; ++i) {
        QWidget* chart = Forms::GForm->findChild<QWidget*>(QStringLiteral("PB%1").arg(i + 1));
        QVERIFY(chart);
        QCOMPARE(spoken(chart)->role(), QAccessible::Chart);
        QCOMPARE(spoken(chart)->text(QAccessible::Name), "Plot of oxygen rate against " + plots[i]);
    }
    // A chart reads out its points, and follows what the pupil types; a row
    // with nothing typed in it is no reading, a typed 0 is 0%.
    QAccessibleInterface* lightChart = spoken(Forms::GForm->findChild<QWidget*>(QStringLiteral("PB1")));
    QCOMPARE(lightChart->text(QAccessible::Description),
             QStringLiteral("Candle no reading, White no reading, Green no reading, Blue no reading, Red no reading"));
    Forms::GForm->findChild<QLineEdit*>(QStringLiteral("Edit24"))->setText(QStringLiteral("37"));
    Forms::GForm->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("0"));
    QCOMPARE(lightChart->text(QAccessible::Description),
             QStringLiteral("Candle no reading, White no reading, Green 37%, Blue 0%, Red no reading"));
    Forms::GForm->findChild<QLineEdit*>(QStringLiteral("d2"))->setText(QStringLiteral("55"));
    QVERIFY(spoken(Forms::GForm->findChild<QWidget*>(QStringLiteral("PB4")))
                ->text(QAccessible::Description)
                .startsWith(QStringLiteral("10 cm no reading, 18 cm 55%, 20 cm no reading")));

    QAccessibleInterface* tabKey =
        spoken(Forms::GForm->findChild<QWidget*>(QStringLiteral("Panel3"))->findChild<QLabel*>(QStringLiteral("Image1")));
    QCOMPARE(tabKey->text(QAccessible::Name), QStringLiteral("Tab key"));
    QCOMPARE(tabKey->text(QAccessible::Description), QStringLiteral("This is a picture"));
}

void TestAccessibility::dialogs_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("warning") << "Warning" << QAccessible::AlertMessage << "Warning"
                             << "Warning, High levels of added carbon dioxide will damage the plant.";
    QTest::newRow("plant died") << "Zelbo" << QAccessible::AlertMessage
                                << "Your plant has died"
                                << "Your plant has died! You were warned about the high carbon dioxide level, "
                                   "but you did nothing and now you've killed it. You will have to start the "
                                   "experiment again.";
    QTest::newRow("not enough points") << "Twit" << QAccessible::Dialog
                                       << "Not enough points to print"
                                       << "You do not have enough points to print";
    QTest::newRow("help") << "HelpForm1" << QAccessible::Dialog << "Help"
                          << "Vodrin - a simulation for the Canadian pondweed photosynthesis experiment. Change "
                             "the settings to see the effect on oxygen production from the pond weed. Controls "
                             "are up-down click buttons and the slide bar If you point the mouse pointer at "
                             "something, you will get a help message. The graph display is behind the main "
                             "window, click on it to bring it on and change the values. There are 4 types of "
                             "graph, depending on what you change.";
    QTest::newRow("temperature topic") << "AboutTemp" << QAccessible::Dialog
                                       << "About temperature"
                                       << "Many chemical reactions \"go\" faster at higher temperatures. This is "
                                          "generally true for photosynthesis, but not always. Some bright light "
                                          "sources will also heat up the water.";
}

void TestAccessibility::dialogs()
{
    QFETCH(QString, form);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QWidget* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == form)
            dialog = window;
    QVERIFY(dialog);
    QAccessibleInterface* iface = spoken(dialog);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // A screen reader reads the message from the dialog's labels as it
    // opens; a description would have it read twice.
    QStringList labels;
    std::function<void(QAccessibleInterface*)> collect = [&](QAccessibleInterface* parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            if (child->role() == QAccessible::StaticText && !child->text(QAccessible::Name).isEmpty())
                labels << child->text(QAccessible::Name);
            collect(child);
        }
    };
    collect(iface);
    QCOMPARE(labels.join(u' ').simplified(), message);
    QCOMPARE(iface->text(QAccessible::Description), QString());
}

void TestAccessibility::editsAnswerEveryTextQuestion_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("one character") << "5";
    QTest::newRow("a reading") << "40";
    QTest::newRow("two words") << "12 5";
    QTest::newRow("blanks round a reading") << "  40  ";
    QTest::newRow("sentences") << "Hi. 5.5 is it? Yes!";
}

// Every question a screen reader can ask of an edit's text, at every offset
// and for every boundary, returns, with a piece that lies in the text: Qt
// 6.4's own answer loops for ever on the word or sentence at the end.
void TestAccessibility::editsAnswerEveryTextQuestion()
{
    QFETCH(QString, text);
    // A plain QLineEdit, like every edit of the program's.
    QWidget holder;
    auto* edit = new QLineEdit(text, &holder);
    QAccessibleTextInterface* iface = spoken(edit)->textInterface();
    QVERIFY(iface);
    QCOMPARE(iface->characterCount(), text.size());
    const int length = int(text.size());
    FreezeWatch watch("a text question");
    for (QAccessible::TextBoundaryType boundary : Boundaries) {
        for (int offset = -1; offset <= length + 1; ++offset) {
            int atStart = -2, atEnd = -2, beforeStart = -2, beforeEnd = -2, afterStart = -2, afterEnd = -2;
            const QString at = iface->textAtOffset(offset, boundary, &atStart, &atEnd);
            const QString before = iface->textBeforeOffset(offset, boundary, &beforeStart, &beforeEnd);
            const QString after = iface->textAfterOffset(offset, boundary, &afterStart, &afterEnd);
            const QByteArray where = QByteArray::number(int(boundary)) + " at " + QByteArray::number(offset);
            if (offset < 0 || offset > length) {
                QVERIFY2(at.isEmpty() && atStart == -1 && atEnd == -1, where);
                QVERIFY2(before.isEmpty() && after.isEmpty(), where);
                continue;
            }
            for (auto [piece, start, end] : {std::tuple{at, atStart, atEnd}, std::tuple{before, beforeStart, beforeEnd},
                                             std::tuple{after, afterStart, afterEnd}}) {
                QVERIFY2(0 <= start && start <= end && end <= length, where);
                QCOMPARE(piece, text.mid(start, end - start));
            }
            // The piece at an offset holds it; at the very end it is the last
            // piece, or for a character nothing.
            if (!at.isEmpty())
                QVERIFY2(atStart <= offset && (offset < atEnd || (offset == length && atEnd == length)), where);
            else
                QVERIFY2(length == 0 || (boundary == QAccessible::CharBoundary && offset == length), where);
            QVERIFY2(beforeEnd <= (at.isEmpty() ? offset : atStart), where);
            QVERIFY2(afterStart >= (at.isEmpty() ? offset : atEnd), where);
            if (boundary >= QAccessible::ParagraphBoundary)
                QCOMPARE(at, text);
        }
    }
}

void TestAccessibility::editTextPieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("after");
    QTest::newRow("word at the end: Ctrl+Left") << "40" << 2 << QAccessible::WordBoundary << "" << "40" << "";
    QTest::newRow("word at the start") << "12 5" << 0 << QAccessible::WordBoundary << "" << "12 " << "5";
    QTest::newRow("word in the blank after it") << "12 5" << 2 << QAccessible::WordBoundary << "" << "12 " << "5";
    QTest::newRow("last word at the end") << "12 5" << 4 << QAccessible::WordBoundary << "12 " << "5" << "";
    QTest::newRow("character at the end") << "40" << 2 << QAccessible::CharBoundary << "0" << "" << "";
    QTest::newRow("character inside") << "40" << 1 << QAccessible::CharBoundary << "4" << "0" << "";
    QTest::newRow("sentence at the end") << "Hi. 5.5 ok" << 10 << QAccessible::SentenceBoundary << "Hi. "
                                         << "5.5 ok" << "";
    QTest::newRow("a number is no sentence end") << "5.5 ok" << 2 << QAccessible::SentenceBoundary << ""
                                                 << "5.5 ok" << "";
    QTest::newRow("line at the end") << "40" << 2 << QAccessible::LineBoundary << "" << "40" << "";
}

void TestAccessibility::editTextPieces()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(QString, before);
    QFETCH(QString, at);
    QFETCH(QString, after);
    QWidget holder;
    auto* edit = new QLineEdit(text, &holder);
    QAccessibleTextInterface* iface = spoken(edit)->textInterface();
    FreezeWatch watch("a text question");
    int start = 0, end = 0;
    QCOMPARE(iface->textBeforeOffset(offset, boundary, &start, &end), before);
    QCOMPARE(iface->textAtOffset(offset, boundary, &start, &end), at);
    QCOMPARE(iface->textAfterOffset(offset, boundary, &start, &end), after);
}

// Entering a filled box selects its whole text; a screen reader reads the
// selection as the whole reading, not its first digits.
void TestAccessibility::enteredEditReadsItsWholeValue()
{
    Forms::GForm->show();
    Forms::GForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Forms::GForm));
    auto* source = Forms::GForm->findChild<QLineEdit*>(QStringLiteral("Source"));
    auto* lamp = Forms::GForm->findChild<QLineEdit*>(QStringLiteral("Edit23"));
    source->setFocus();
    QTest::keyClicks(source, QStringLiteral("150"));
    QTest::keyClick(source, Qt::Key_Tab);
    QTest::keyClick(lamp, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), source);
    QAccessibleTextInterface* text = spoken(source)->textInterface();
    QCOMPARE(text->selectionCount(), 1);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), QStringLiteral("150"));
    QCOMPARE(text->cursorPosition(), 3);
    QCOMPARE(spoken(source)->text(QAccessible::Value), QStringLiteral("150"));
    QVERIFY(spoken(source)->state().editable);
    QVERIFY(spoken(source)->state().focused);
}

// A screen reader that types or deletes through the edit's interface
// changes the reading as typing does.
void TestAccessibility::screenReaderEditsAReading()
{
    auto* c1 = Forms::GForm->findChild<QLineEdit*>(QStringLiteral("C1"));
    QAccessibleEditableTextInterface* editing = spoken(c1)->editableTextInterface();
    QVERIFY(editing);
    editing->insertText(0, QStringLiteral("45"));
    QCOMPARE(Co2Readings[0], 45);
    editing->replaceText(0, 1, QStringLiteral("7"));
    QCOMPARE(c1->text(), QStringLiteral("75"));
    QCOMPARE(Co2Readings[0], 75);
    editing->deleteText(1, 2);
    QCOMPARE(Co2Readings[0], 7);
    spoken(c1)->textInterface()->setSelection(0, 0, 1);
    QCOMPARE(c1->selectedText(), QStringLiteral("7"));
}

void TestAccessibility::newsOfEachChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("news");
    QTest::newRow("carbon dioxide up") << "co2 up" << "Carbon dioxide 1.";
    QTest::newRow("carbon dioxide at its floor") << "co2 down" << "Carbon dioxide 0.";
    QTest::newRow("temperature down") << "temp down" << "Water temperature 20 degrees.";
    QTest::newRow("temperature up") << "temp up" << "Water temperature 30 degrees.";
    QTest::newRow("light source") << "lamp" << "Light source: Candle.";
    QTest::newRow("lamp distance") << "bar 95" << "Lamp distance 190 centimetres.";
    QTest::newRow("the leak") << "leak" << "Some carbon dioxide has leaked away, now 4.";
    QTest::newRow("the lamp warms the water")
        << "heat" << "Lamp distance 10 centimetres. The lamp has warmed the water to 10 degrees.";
}

// After each change the news names what changed, with its unit, and the
// oxygen rate the gauge shows: what the pupil writes down.
void TestAccessibility::newsOfEachChange()
{
    QFETCH(QString, change);
    QFETCH(QString, news);
    auto tell = [this] { sim.advance(News::QuietMs); };
    if (change == "co2 up")
        sim.click("CO2UP");
    else if (change == "co2 down")
        sim.click("CO2DOWN");
    else if (change == "temp down")
        sim.click("TDOWN");
    else if (change == "temp up")
        sim.click("TUP");
    else if (change == "lamp")
        sim.clickLamp();
    else if (change == "bar 95")
        sim.bar()->setValue(95);
    else if (change == "leak") {
        for (int i = 0; i < 5; ++i)
            sim.click("CO2UP");
        tell();
        sim.advance(LeakInterval - News::QuietMs);
    } else if (change == "heat") {
        for (int i = 0; i < 4; ++i)
            sim.click("TDOWN");
        tell();
        sim.bar()->setValue(5);
    }
    const News& spokenNews = Forms::Display->news();
    const QString rate = QStringLiteral(" Oxygen rate %1 percent.").arg(sim.control<PieGauge>("Gauge1")->progress());
    QCOMPARE(spokenNews.pending(), news + rate);
    tell();
    QCOMPARE(spokenNews.told(), news + rate);
    QCOMPARE(spokenNews.pending(), QString());
}

// News waits until the changes stop, then is told once, by the last; it is
// spoken within a second of the change.
void TestAccessibility::newsWaitsForTheChangesToStop()
{
    QVERIFY(News::QuietMs < 1000);
    // The focus on none of the window's controls: the news is a notification.
    sim.bar()->clearFocus();
    QWidget* notice = Forms::Display->findChild<QWidget*>(QStringLiteral("news"));
    QVERIFY(notice);
    Appearances appeared(notice);
    const News& news = Forms::Display->news();
    // A key held down on the scroll bar: a step every 50 ms.
    for (int position = 99; position >= 90; --position) {
        sim.bar()->setValue(position);
        sim.advance(50);
    }
    QCOMPARE(appeared.count, 0);
    QVERIFY(news.told().isEmpty());
    sim.advance(News::QuietMs - 50 - 1);
    QCOMPARE(appeared.count, 0);
    sim.advance(1);
    QCOMPARE(appeared.count, 1);
    QVERIFY(news.told().startsWith(QStringLiteral("Lamp distance 180 centimetres.")));
    // Nothing more without a change: the leak that changes nothing says nothing.
    sim.advance(LeakInterval + News::QuietMs);
    QCOMPARE(appeared.count, 1);
    // The start itself is no news.
    QVERIFY(!news.told().contains(QStringLiteral("Water temperature")));
}

// What is spoken is the notification's name, as it appears; it is no focus
// stop and no picture for the eye.
void TestAccessibility::newsSpeaksAfterTheNotificationAppears()
{
    QWidget* notice = Forms::Display->findChild<QWidget*>(QStringLiteral("news"));
    sim.click("CO2UP");
    // The focus on none of the window's controls: the news is a notification.
    mainControl(QStringLiteral("CO2UP"))->clearFocus();
    QVERIFY(!notice->isVisible());
    sim.advance(News::QuietMs);
    QVERIFY(notice->isVisible());
    QAccessibleInterface* iface = spoken(notice);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), Forms::Display->news().told());
    QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
    QVERIFY(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(notice->width() <= 1 && notice->height() <= 1);
    QVERIFY(Forms::Display->news().toldAsNotification());
}

// Where the focus is on one of the window's controls, the news is that
// control's description, which a screen reader speaks as it stands, until
// the focus leaves it; elsewhere, in the chart window for one, the news is
// a notification.
void TestAccessibility::newsByTheFocusedControl()
{
    Forms::Display->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Forms::Display));
    QWidget* notice = Forms::Display->findChild<QWidget*>(QStringLiteral("news"));
    Appearances appeared(notice);
    QWidget* up = mainControl(QStringLiteral("CO2UP"));
    up->setFocus(Qt::TabFocusReason);
    // The screen reader has read the arrow it came to.
    sim.advance(2 * News::QuietMs);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(up, Qt::Key_Space);
    sim.advance(News::QuietMs);
    const News& news = Forms::Display->news();
    auto rateNow = [this] {
        return QStringLiteral("Oxygen rate %1 percent.").arg(sim.control<PieGauge>("Gauge1")->progress());
    };
    const QString rate = rateNow();
    QCOMPARE(news.told(), "Carbon dioxide 5. " + rate);
    QVERIFY(!news.toldAsNotification());
    QCOMPARE(spoken(up)->text(QAccessible::Description), news.told());
    QCOMPARE(appeared.count, 0);
    // The focus moves on: the arrow reads its own description again.
    QTest::keyClick(up, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCOMPARE(spoken(up)->text(QAccessible::Description), "Carbon dioxide 5. " + rate + " Space raises it.");

    // A change just as the focus comes to a stop (back from the warning) is
    // told once the screen reader has read the stop.
    QWidget* down = QApplication::focusWidget();
    QCOMPARE(down->objectName(), QStringLiteral("CO2DOWN"));
    QTest::keyClick(down, Qt::Key_Space);
    sim.advance(News::QuietMs);
    QCOMPARE(news.pending(), "Carbon dioxide 4. " + rateNow());
    sim.advance(News::QuietMs);
    QCOMPARE(news.told(), "Carbon dioxide 4. " + rateNow());
    QCOMPARE(spoken(down)->text(QAccessible::Description), news.told());
    sim.advance(News::QuietMs);

    // The leak while the pupil types in the chart window.
    sim.click("Gbut");
    Forms::GForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Forms::GForm));
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    sim.advance(LeakInterval);
    sim.advance(News::QuietMs);
    QVERIFY(news.told().startsWith(QStringLiteral("Some carbon dioxide has leaked away, now 3.")));
    QVERIFY(news.toldAsNotification());
    QCOMPARE(appeared.count, 1);
}

// A key held down on the scroll bar moves the lamp at every repeat; the
// news waits for the key to come up, however long it is held, and tells
// the last distance once.
void TestAccessibility::heldKeyIsToldOnce()
{
    Forms::Display->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Forms::Display));
    QScrollBar* bar = sim.bar();
    bar->setFocus(Qt::TabFocusReason);
    const News& news = Forms::Display->news();
    QTest::keyPress(bar, Qt::Key_Left);
    // The keyboard repeats after a pause longer than the news waits, then often.
    sim.advance(600);
    for (int step = 0; step < 10; ++step) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(bar, &release);
        QApplication::sendEvent(bar, &press);
        sim.advance(40);
    }
    QCOMPARE(bar->value(), 89);
    QCOMPARE(news.told(), QString());
    QVERIFY(news.pending().startsWith(QStringLiteral("Lamp distance 178 centimetres.")));
    QTest::keyRelease(bar, Qt::Key_Left);
    sim.advance(News::QuietMs - 1);
    QCOMPARE(news.told(), QString());
    sim.advance(1);
    QVERIFY(news.told().startsWith(QStringLiteral("Lamp distance 178 centimetres.")));
    QCOMPARE(news.pending(), QString());
}

// Once the plant has died, the carbon dioxide still leaks behind the
// message, but nothing more is told of it.
void TestAccessibility::deadPlantIsToldOnlyItsDeath()
{
    sim.bar()->clearFocus();
    for (int i = 0; i < 8; ++i)
        sim.co2Up();
    sim.co2Up(true);
    sim.co2Up();
    sim.advance(News::QuietMs);
    const News& news = Forms::Display->news();
    QCOMPARE(news.told().left(17), QStringLiteral("Carbon dioxide 10"));
    QString toldWhileDead;
    int levelWhileDead = -1;
    whenModal([&](QWidget* modal) {
        if (modal == static_cast<QWidget*>(Forms::Zelbo)) {
            sim.advance(LeakInterval + News::QuietMs);
            levelWhileDead = Co2Level;
            toldWhileDead = news.told() + news.pending();
        }
        pressKey(modal, Qt::Key_Return);
    });
    // The leak at 40 s is told; the plant dies at 65 s.
    sim.advance(DeathInterval);
    QCOMPARE(levelWhileDead, 8);
    QCOMPARE(toldWhileDead.left(44), QStringLiteral("Some carbon dioxide has leaked away, now 9. "));
}

// The scroll bar, the gauge and the lamp's focus stop leave the telling of
// their changes to the news, but still answer what they hold.
void TestAccessibility::quietControlsStillAnswer()
{
    sim.bar()->setValue(50);
    QCOMPARE(spoken(sim.bar())->text(QAccessible::Value), QStringLiteral("100 cm"));
    QCOMPARE(spoken(mainControl(QStringLiteral("Gauge1")))->text(QAccessible::Value),
             QString::number(sim.control<PieGauge>("Gauge1")->progress()) + u'%');
    for (const char* name : {"Bar1", "Gauge1", "LampKey"})
        QVERIFY2(mainControl(QString::fromLatin1(name))->property("vodrinQuiet").toBool(), name);
}

// The lamp is a focus stop right after the scroll bar; Space and Enter on
// it change the light as a click does, and it keeps the focus.
void TestAccessibility::lampIsAFocusStop()
{
    Forms::Display->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Forms::Display));
    sim.bar()->setFocus();
    QTest::keyClick(sim.bar(), Qt::Key_Tab);
    QWidget* lampKey = QApplication::focusWidget();
    QCOMPARE(lampKey->objectName(), QStringLiteral("LampKey"));
    QTest::keyClick(lampKey, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BitBtn1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), lampKey);

    QTest::keyClick(lampKey, Qt::Key_Space);
    QCOMPARE(sim.text("Ltype"), QStringLiteral("Candle"));
    QTest::keyClick(lampKey, Qt::Key_Return);
    QCOMPARE(sim.text("Ltype"), QStringLiteral("green light"));
    QCOMPARE(QApplication::focusWidget(), lampKey);
    sim.checkDisplay();
    // It stands over the lamp, wherever the lamp is.
    sim.bar()->setValue(20);
    QCOMPARE(lampKey->geometry(), sim.control("Gpic")->geometry());
    QAccessibleInterface* iface = spoken(lampKey);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Light source: green light, 40 cm away"));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(sim.text("Ltype"), QStringLiteral("blue light"));
}

// Orca's review of the screen (flat review) reads controls side by side as
// one line where their middles are level, within 5 pixels, and goes by the
// places a screen reader is told. Each number stands where the pupil sees
// it, level with its caption: "Added Carbon Dioxide: 0".
void TestAccessibility::reviewReadsNumbersBesideTheirCaptions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("number");
    QTest::newRow("carbon dioxide") << "Label3" << "CO2label";
    QTest::newRow("temperature") << "Label5" << "Templabel";
    QTest::newRow("lamp distance") << "Label1" << "Label2";
}

void TestAccessibility::reviewReadsNumbersBesideTheirCaptions()
{
    QFETCH(QString, caption);
    QFETCH(QString, number);
    QWidget* numberLabel = mainControl(number);
    const QRect captionPlace = spoken(mainControl(caption))->rect();
    const QRect numberPlace = spoken(numberLabel)->rect();
    // Where its digits are drawn, on the screen.
    QVERIFY(numberPlace.contains(QRect(numberLabel->mapToGlobal(QPoint(0, 0)), numberLabel->size())));
    // Level with the caption, their middles within half a pixel.
    QVERIFY2(std::abs((numberPlace.top() + numberPlace.bottom()) - (captionPlace.top() + captionPlace.bottom())) <= 1,
             qPrintable(QStringLiteral("caption %1..%2, number %3..%4")
                            .arg(captionPlace.top())
                            .arg(captionPlace.bottom())
                            .arg(numberPlace.top())
                            .arg(numberPlace.bottom())));
    QVERIFY(numberPlace.top() < captionPlace.bottom() && captionPlace.top() < numberPlace.bottom());
}

// The lamp's picture and its focus stop stand at one place and read alike:
// a review of the screen reads the lamp once, by the focus stop, for every
// light; the pictures not on show are hidden from it too.
void TestAccessibility::reviewReadsTheLampOnce()
{
    QWidget* lampKey = mainControl(QStringLiteral("LampKey"));
    for (int source = 0; source < 5; ++source) {
        const QString light = sim.text("Ltype");
        QVERIFY(!spoken(lampKey)->state().offscreen && !spoken(lampKey)->state().invisible);
        for (const char* name : {"LPic", "CPic", "Gpic", "Bpic", "RPic"}) {
            const QAccessible::State state = spoken(mainControl(QString::fromLatin1(name)))->state();
            QVERIFY2(state.offscreen || state.invisible, qPrintable(light + u' ' + QString::fromLatin1(name)));
        }
        spoken(lampKey)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(sim.text("Ltype") != light);
    }
    // Where nothing stands over it, the lamp is on screen.
    lampKey->hide();
    QVERIFY(!spoken(visibleLamp())->state().offscreen);
    lampKey->show();
}

// A refused reading is told with its message; a keystroke that clears the
// message before it was told takes it back.
void TestAccessibility::refusedReadingIsTold()
{
    auto* c1 = Forms::GForm->findChild<QLineEdit*>(QStringLiteral("C1"));
    const News& news = Forms::GForm->news();
    c1->setText(QStringLiteral("250"));
    sim.advance(News::QuietMs);
    QCOMPARE(news.told(), QStringLiteral("Error in value"));
    c1->setText(QStringLiteral("2500"));
    c1->setText(QStringLiteral("25"));
    QCOMPARE(news.pending(), QString());
    sim.advance(News::QuietMs);
    QCOMPARE(news.told(), QStringLiteral("Error in value"));
    QCOMPARE(Co2Readings[1 - 1], 25);
}

VODRIN_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
