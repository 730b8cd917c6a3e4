// What a screen reader hears: the role, name and value of every control a
// pupil works with, and the events that tell it when the experiment changes.
#include "simfixture.h"

#include "accessibility.h"
#include "piegauge.h"
#include "tgform.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

QAccessibleInterface* spoken(QObject* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(control->objectName()));
    return iface;
}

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
    void modelChangesAreReadable();
    void lampAndScrollBarAnswerAScreenReader();
    void gridEdits_data();
    void gridEdits();
    void charts();
    void dialogs_data();
    void dialogs();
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

    const QString degrees = QStringLiteral(" \u00B0C");
    QTest::newRow("gauge") << "Gauge1" << QAccessible::ProgressBar << "Oxygen rate" << "6%";
    QTest::newRow("carbon dioxide box") << "CO2label" << QAccessible::StaticText << "Added carbon dioxide" << "0";
    QTest::newRow("temperature box") << "Templabel" << QAccessible::StaticText << "Water temperature"
                                     << "25" + degrees;
    QTest::newRow("distance number") << "Label2" << QAccessible::StaticText << "Lamp distance" << "200 cm";
    QTest::newRow("distance scroll bar") << "Bar1" << QAccessible::ScrollBar << "Lamp distance" << "200 cm";
    QTest::newRow("lamp") << "LPic" << QAccessible::Button << "Light source: White light, 200 cm away" << "";
    QTest::newRow("thermometer at 25") << "t5" << QAccessible::Graphic << "Thermometer" << "25" + degrees;
    QTest::newRow("thermometer at 45") << "t9" << QAccessible::Graphic << "Thermometer" << "45" + degrees;
    QTest::newRow("raise carbon dioxide") << "CO2UP" << QAccessible::Button << "Raise carbon dioxide" << "";
    QTest::newRow("lower carbon dioxide") << "CO2DOWN" << QAccessible::Button << "Lower carbon dioxide" << "";
    QTest::newRow("raise temperature") << "TUP" << QAccessible::Button << "Raise temperature" << "";
    QTest::newRow("lower temperature") << "TDOWN" << QAccessible::Button << "Lower temperature" << "";
    QTest::newRow("carbon dioxide topic") << "CO2H" << QAccessible::Button << "Help about adding carbon dioxide"
                                          << "";
    QTest::newRow("temperature topic") << "TH" << QAccessible::Button << "Help about temperature" << "";
    QTest::newRow("light topic") << "SH" << QAccessible::Button << "Help about lamp distance" << "";
    QTest::newRow("exit") << "BitBtn1" << QAccessible::Button << "Exit" << "";
    QTest::newRow("chart") << "Gbut" << QAccessible::Button << "Chart" << "";
    QTest::newRow("apparatus") << "Image1" << QAccessible::Graphic
                               << "Apparatus: pondweed under a funnel in a beaker of water" << "";
}

void TestAccessibility::mainWindow()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QWidget* widget = mainControl(control);
    QVERIFY(widget);
    QAccessibleInterface* iface = spoken(widget);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Value), value);
    QCOMPARE(bool(iface->valueInterface()), !value.isEmpty());
    // The window is named without the blanks that centre its caption.
    QCOMPARE(spoken(Forms::Display)->role(), QAccessible::Window);
    QCOMPARE(spoken(Forms::Display)->text(QAccessible::Name), QStringLiteral("Vodrin Simulator"));
    // The hint still shows, and a screen reader hears it as the description.
    if (!widget->toolTip().isEmpty())
        QCOMPARE(iface->text(QAccessible::Description), widget->toolTip());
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
    QCOMPARE(bar->valueInterface()->minimumValue().toInt(), 10);
    QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 200);
    QCOMPARE(spoken(candle)->text(QAccessible::Name), QStringLiteral("Light source: Candle, 60 cm away"));
}

void TestAccessibility::gridEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("name");
    QTest::newRow("candle") << "Source" << "Oxygen rate for Candle";
    QTest::newRow("lamp") << "Edit23" << "Oxygen rate for Lamp";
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
    // A chart reads out its points, and follows what the pupil types.
    QAccessibleInterface* lightChart = spoken(Forms::GForm->findChild<QWidget*>(QStringLiteral("PB1")));
    QCOMPARE(lightChart->text(QAccessible::Description),
             QStringLiteral("Candle 0%, Lamp 0%, Green 0%, Blue 0%, Red 0%"));
    Forms::GForm->findChild<QLineEdit*>(QStringLiteral("Edit24"))->setText(QStringLiteral("37"));
    QCOMPARE(lightChart->text(QAccessible::Description),
             QStringLiteral("Candle 0%, Lamp 0%, Green 37%, Blue 0%, Red 0%"));
    Forms::GForm->findChild<QLineEdit*>(QStringLiteral("d2"))->setText(QStringLiteral("55"));
    QVERIFY(spoken(Forms::GForm->findChild<QWidget*>(QStringLiteral("PB4")))
                ->text(QAccessible::Description)
                .startsWith(QStringLiteral("10 cm 0%, 18 cm 55%, 20 cm 0%")));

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
    QCOMPARE(iface->text(QAccessible::Description), message);
}

VODRIN_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
