#include "tdisplay.h"

#include "rules.h"
#include "forms.h"

#include "news.h"
#include "speech.h"

#include "controls.h"
#include "desktop.h"
#include "errorreport.h"
#include "eventtimer.h"
#include "fonts.h"
#include "pictures.h"
#include "piegauge.h"
#include "program.h"
#include "textfit.h"
#include "windowplacement.h"

#include "taboutbox.h"
#include "taboutco2.h"
#include "taboutlight.h"
#include "tabouttemp.h"
#include "thelpform1.h"
#include "twarning.h"
#include "tzelbo.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>

#include <utility>

std::int32_t Co2Level = 0;
std::int32_t WaterTemp = 0;
std::int32_t LightPower = 0;
std::int32_t MinTemp = LowestTemp;
std::int32_t LampDistance = 0;
std::int32_t OxygenRate = 0;
bool Co2Warned = false;
TempFactorTable TempFactor;
std::int32_t BubbleFrame = 0;

namespace {

constexpr int LampTop = 195;

LabelStyle labelStyle(int pixels, bool bold, QColor text, QColor background,
                      Qt::Alignment align = Qt::AlignHCenter | Qt::AlignTop, bool wordWrap = false)
{
    return {uiFont(Face::Arial, pixels, bold), text, background, align, wordWrap};
}

QString picName(const char* prefix, int n)
{
    return QString::fromLatin1(prefix) + QString::number(n);
}

// A focus stop over the lamp: the lamp's pictures take turns as the light
// changes, so none of them can keep the focus. It draws nothing but, while
// it has the focus, a dotted frame round the lamp; the mouse goes through
// it to the picture.
class LampKey : public QWidget {
public:
    LampKey(QWidget* parent, QRect rect, std::function<void()> press) : QWidget(parent), m_press(std::move(press))
    {
        setObjectName(QStringLiteral("LampKey"));
        setGeometry(rect);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
            m_press();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(Colour::Yellow, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    std::function<void()> m_press;
};

} // namespace

TDisplay::TDisplay()
{
    setObjectName(QStringLiteral("Display"));
    setWindowTitle(QString(54, QLatin1Char(' ')) + tr("Vodrin Simulator"));
    // A fixed dialog frame: a caption bar and no system menu, close,
    // minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(569, 323);
    QPalette p = palette();
    p.setColor(QPalette::Window, Colour::Blue);
    setPalette(p);
    setAutoFillBackground(true);

    // The module's state as the program starts.
    Co2Level = 0;
    WaterTemp = 0;
    LightPower = 0;
    MinTemp = LowestTemp;
    LampDistance = 0;
    OxygenRate = 0;
    Co2Warned = false;
    BubbleFrame = 0;

    buildApparatus();
    buildGauge();
    buildCo2Box();
    buildTempBox();
    buildLampAndScale();
    buildButtons();
    stackInDrawingOrder();

    // Keyboard focus order; the scroll bar comes first, so the arrow keys move
    // the lamp, and the lamp itself next, the other way to change its light.
    // The gauge comes last, so that Shift+Tab from the scroll bar, and Tab
    // from the arrows, reach the oxygen rate at once.
    QWidget* const focusOrder[] = {Bar1, m_lampKey, BitBtn1, About, BitBtn2, CO2H, TH, SH, Gbut, CO2UP, CO2DOWN, TUP, TDOWN,
                                   Gauge1};
    for (QWidget* w : focusOrder)
        w->setFocusPolicy(Qt::StrongFocus);
    for (std::size_t i = 1; i < std::size(focusOrder); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    Bar1->setFocus();

    connect(Bar1, &QScrollBar::valueChanged, this, handler([this] { Bar1Change(Bar1); }));
    connect(CO2UP, &QPushButton::clicked, this, handler([this] { CO2UPClick(CO2UP); }));
    connect(CO2DOWN, &QPushButton::clicked, this, handler([this] { CO2DOWNClick(CO2DOWN); }));
    connect(TUP, &QPushButton::clicked, this, handler([this] { TUPClick(TUP); }));
    connect(TDOWN, &QPushButton::clicked, this, handler([this] { TDOWNClick(TDOWN); }));
    connect(About, &QPushButton::clicked, this, handler([this] { AboutClick(About); }));
    connect(BitBtn2, &QPushButton::clicked, this, handler([this] { BitBtn2Click(BitBtn2); }));
    connect(CO2H, &QPushButton::clicked, this, handler([this] { CO2HClick(CO2H); }));
    connect(TH, &QPushButton::clicked, this, handler([this] { THClick(TH); }));
    connect(SH, &QPushButton::clicked, this, handler([this] { SHClick(SH); }));
    connect(Gbut, &QPushButton::clicked, this, handler([this] { GbutClick(Gbut); }));
    connect(BitBtn1, &QPushButton::clicked, this, handler([this] { BitBtn1Click(BitBtn1); }));

    // The timers exist from the window's creation; the bubbles and the leak run.
    Timer1 = new EventTimer(this, FirstBubbleInterval, true, [this] { Timer1Timer(Timer1); });
    Timer2 = new EventTimer(this, LeakInterval, true, [this] { Timer2Timer(Timer2); });
    Timer4 = new EventTimer(this, DeathInterval, false, [this] { Timer4Timer(Timer4); });

    nameForScreenReaders();
    fitWindowTexts(this);
}

// The apparatus with the bubbles rising in its gas tube, and the thermometer beside it.
void TDisplay::buildApparatus()
{
    Image1 = new Picture(this, QStringLiteral("Image1"), {6, 79, 132, 193}, Pictures::get(Pictures::Apparatus));
    setHint(Image1, tr("Apparatus"));

    // The 26 bubble frames lie one over the other inside the gas tube, on the
    // tube's blue, and switch up to 55 times a second. The pointer rests on
    // the stack, never on a frame: a frame under the pointer may be hidden
    // before a tooltip's delay ends, which would take the hint with it, so
    // the stack carries the frames' hint.
    bubbleStack = new PictureStack(this, QStringLiteral("bubbles"), {56, 122, 39, 76},
                                   QColor::fromRgb(Pictures::Ground));
    setHint(bubbleStack, tr("bubbles"));
    for (int k = 0; k < Pictures::BubbleFrameCount; ++k) {
        Picture* bubble = bubbleStack->addPicture(picName("Image", k + 2), Pictures::bubbleFrame(k));
        setHint(bubble, tr("bubbles"));
        bubble->setAttribute(Qt::WA_TransparentForMouseEvents);
        bubbles[k] = bubble;
    }

    // The nine readings lie one over the other; the first recomputation shows one.
    for (int i = 0; i < Pictures::ThermometerCount; ++i) {
        auto* t = new Picture(this, picName("t", i + 1), {209, 24, 31, 169},
                              [i] { return Pictures::thermometer(i); });
        setHint(t, tr("Thermometer"));
        t->hide();
        thermometers[i] = t;
    }
}

// The oxygen rate: its caption and the pie gauge.
void TDisplay::buildGauge()
{
    Label4 = makeLabel(this, QStringLiteral("Label4"), {23, 8, 98, 61}, tr("Oxygen rate"),
                       labelStyle(23, true, Colour::Black, Colour::Silver, Qt::AlignHCenter | Qt::AlignTop, true));
    Gauge1 = new PieGauge(this, QStringLiteral("Gauge1"), {121, 8, 61, 61}, 3);
    setHint(Gauge1, tr("Rate of oxygen production"));
}

// The added carbon dioxide: caption, number (a white shape closes the box
// above it), arrows and question mark.
void TDisplay::buildCo2Box()
{
    Label3 = makeLabel(this, QStringLiteral("Label3"), {256, 58, 212, 57},
                       tr(" Added Carbon         Dioxide:"),
                       labelStyle(23, true, Colour::Black, Colour::White, Qt::AlignHCenter | Qt::AlignTop, true));
    setHint(Label3, tr("Click on the arrows to change values"));
    Shape2 = makeShape(this, QStringLiteral("Shape2"), {467, 58, 46, 16}, Colour::White, Colour::White);
    CO2label = makeLabel(this, QStringLiteral("CO2label"), {467, 68, 46, 47}, QStringLiteral("0"),
                         labelStyle(25, true, Colour::Black, Colour::White));
    CO2UP = new PictureButton(this, QStringLiteral("CO2UP"), {510, 58, 19, 29}, Pictures::get(Pictures::ArrowUp), {},
                              {}, Pictures::get(Pictures::ArrowUpDisabled));
    CO2DOWN = new PictureButton(this, QStringLiteral("CO2DOWN"), {510, 87, 19, 28}, Pictures::get(Pictures::ArrowDown),
                                {}, {}, Pictures::get(Pictures::ArrowDownDisabled));
    for (QWidget* arrow : {CO2UP, CO2DOWN})
        setHint(arrow, tr("Click to change values"));
    CO2H = new PictureButton(this, QStringLiteral("CO2H"), {532, 58, 34, 59}, Pictures::get(Pictures::QuestionMark));
    setHint(CO2H, tr("Help about adding carbon dioxide"));
}

// The water temperature, built as the carbon dioxide box is.
void TDisplay::buildTempBox()
{
    Label5 = makeLabel(this, QStringLiteral("Label5"), {256, 125, 212, 57}, tr("Water Temperature:"),
                       labelStyle(23, true, Colour::Black, Colour::White, Qt::AlignHCenter | Qt::AlignTop, true));
    setHint(Label5, tr("Click on the arrows to change values"));
    Shape1 = makeShape(this, QStringLiteral("Shape1"), {467, 125, 46, 16}, Colour::White, Colour::White);
    Templabel = makeLabel(this, QStringLiteral("Templabel"), {467, 136, 46, 46}, QStringLiteral("0"),
                          labelStyle(25, true, Colour::Black, Colour::White));
    TUP = new PictureButton(this, QStringLiteral("TUP"), {510, 125, 19, 28}, Pictures::get(Pictures::ArrowUp), {}, {},
                            Pictures::get(Pictures::ArrowUpDisabled));
    TDOWN = new PictureButton(this, QStringLiteral("TDOWN"), {510, 153, 19, 29}, Pictures::get(Pictures::ArrowDown), {},
                              {}, Pictures::get(Pictures::ArrowDownDisabled));
    for (QWidget* arrow : {TUP, TDOWN})
        setHint(arrow, tr("Click to change values"));
    TH = new PictureButton(this, QStringLiteral("TH"), {532, 125, 34, 57}, Pictures::get(Pictures::QuestionMark));
    setHint(TH, tr("Help about temperature"));
}

// The light: the five sources stacked at one place with the name of the one
// on show, and the lamp distance with its caption, number, scale, scroll bar
// and question mark.
void TDisplay::buildLampAndScale()
{
    const QRect lampRect{517, LampTop, 52, 48};
    // Made as each is first shown: a pupil may never choose some of them.
    auto lamp = [](Pictures::Id id) { return [id] { return Pictures::get(id); }; };
    RPic = new Picture(this, QStringLiteral("RPic"), lampRect, lamp(Pictures::RedLamp));
    Gpic = new Picture(this, QStringLiteral("Gpic"), lampRect, lamp(Pictures::GreenLamp));
    Bpic = new Picture(this, QStringLiteral("Bpic"), lampRect, lamp(Pictures::BlueLamp));
    CPic = new Picture(this, QStringLiteral("CPic"), lampRect, lamp(Pictures::Candle));
    LPic = new Picture(this, QStringLiteral("LPic"), lampRect, lamp(Pictures::WhiteLamp));
    for (Picture* lamp : {RPic, Gpic, Bpic, CPic, LPic}) {
        setHint(lamp, tr("Click picture to change light source"));
        connect(lamp, &Picture::clicked, this, handler([this, lamp] { LPicClick(lamp); }));
        lamp->setVisible(lamp == LPic);
    }
    Ltype = makeLabel(this, QStringLiteral("Ltype"), {120, 175, 92, 19}, lightName(WhitePower),
                      labelStyle(15, false, Colour::Yellow, Colour::Navy));
    QStringList lightNames;
    for (std::int32_t power : LightCycle)
        lightNames << lightName(power);
    fitTexts(Ltype, lightNames);

    Label1 = makeLabel(this, QStringLiteral("Label1"), {129, 249, 405, 26}, tr("Lamp distance (cm):"),
                       labelStyle(21, true, Colour::White, Colour::Grey));
    Label2 = makeLabel(this, QStringLiteral("Label2"), {460, 251, 57, 23}, QStringLiteral("200"),
                       labelStyle(21, true, Colour::White, Colour::Grey, Qt::AlignLeft | Qt::AlignTop));
    barpic1 = new Picture(this, QStringLiteral("barpic1"), {128, 274, 433, 17}, Pictures::get(Pictures::DistanceScale));
    Bar1 = new StepScrollBar(this, QStringLiteral("Bar1"), {129, 291, 405, 17}, NearestPosition, FarthestPosition,
                             FarthestPosition, 1, 4);
    setHint(Bar1, tr("Drag or click this"));
    // Made right after the scroll bar, whose neighbour it is in the focus order.
    m_lampKey = new LampKey(this, lampRect, [this] { guarded([this] { LPicClick(lampPicture(LightPower)); }); });
    SH = new PictureButton(this, QStringLiteral("SH"), {536, 251, 30, 57}, Pictures::get(Pictures::QuestionMark));
    setHint(SH, tr("Help about lamp distance"));
}

// The buttons to the about box, the way out, the charts and the general help.
void TDisplay::buildButtons()
{
    const QFont captionFont = uiFont(Face::Arial, 23, false);
    About = new PictureButton(this, QStringLiteral("About"), {256, 8, 107, 41}, Pictures::get(Pictures::CartoonFace),
                              tr("About"), captionFont);
    setHint(About, tr("Program information"));
    BitBtn1 = new PictureButton(this, QStringLiteral("BitBtn1"), {365, 8, 99, 41}, Pictures::get(Pictures::ExitDoor),
                                tr("Exit"), captionFont);
    setHint(BitBtn1, tr("Click to exit"));
    Gbut = new PictureButton(this, QStringLiteral("Gbut"), {466, 8, 100, 41}, Pictures::get(Pictures::FallingChart),
                             tr("Chart"), captionFont);
    setHint(Gbut, tr("Display the graphs"));
    BitBtn2 = new PictureButton(this, QStringLiteral("BitBtn2"), {8, 275, 106, 42},
                                Pictures::get(Pictures::QuestionMark), tr("Help"),
                                uiFont(Face::Arial, 23, true));
    setHint(BitBtn2, tr("Click for general advice"));
}

void TDisplay::stackInDrawingOrder()
{
    // First at the bottom. What matters of it: the bubbles lie over the
    // apparatus, the distance number over the right end of its caption
    // (reading as one grey strip), the boxes' numbers over the labels to
    // their left, and the buttons and the scroll bar over everything.
    QWidget* const drawingOrder[] = {Shape2, Shape1, RPic, Gpic, Bpic, CPic, LPic, Label1, Image1, barpic1, bubbleStack,
                                     Gauge1, Label4, Label3, thermometers[0], Label5, thermometers[1], thermometers[2],
                                     thermometers[3], thermometers[4], thermometers[5], thermometers[6],
                                     thermometers[7], thermometers[8], Label2, CO2label, Templabel, Ltype,
                                     // the buttons and the scroll bar
                                     About, BitBtn1, Gbut, CO2UP, CO2DOWN, TUP, TDOWN, CO2H, TH, SH, Bar1, BitBtn2,
                                     // the lamp's focus frame, over the lamp
                                     m_lampKey};
    for (QWidget* w : drawingOrder)
        w->raise();
}

void TDisplay::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !Desktop::reappearing(this))
        guarded([this] { FormShow(this); });
}

void TDisplay::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

// ---- The model's handlers ----

void TDisplay::FormShow(QObject*)
{
    BubbleFrame = 0;
    WindowPlacement::placeFrame(this, QPoint(0, 0));
    Co2Level = 0;
    WaterTemp = 25;
    TempFactor = temperatureFactors();
    LightPower = WhitePower;
    go();
}

void TDisplay::go()
{
    Timer2->stop();
    CO2label->setText(QString::number(Co2Level));

    switch (co2Rule(Co2Level, Co2Warned)) {
    case Co2Rule::Warn:
        Forms::Warning->showModal();
        Co2Warned = true;
        Timer4->start();
        break;
    case Co2Rule::Warned: // the plant-death countdown runs on untouched
        break;
    case Co2Rule::Safe:
        Co2Warned = false;
        Timer4->stop();
        break;
    }

    Templabel->setText(QString::number(WaterTemp));
    showThermometer(WaterTemp);

    OxygenRate = oxygenRate(TempFactor[WaterTemp], Co2Level, LightPower, Bar1->value());
    Gauge1->setProgress(gaugeProgress(OxygenRate));
    Timer1->setInterval(bubbleInterval(OxygenRate));
    Timer2->start();
    tellScreenReaders();
}

void TDisplay::Bar1Change(QObject*)
{
    const std::int32_t position = Bar1->value();
    LampDistance = checked::mul(2, position);
    for (QWidget* lamp : {static_cast<QWidget*>(LPic), static_cast<QWidget*>(CPic), static_cast<QWidget*>(Gpic),
                          static_cast<QWidget*>(Bpic), static_cast<QWidget*>(RPic), m_lampKey})
        lamp->move(lampLeft(position), LampTop);
    Label2->setText(QString::number(LampDistance));
    const Heating heated = heating(position, LightPower, WaterTemp);
    MinTemp = heated.minTemp;
    WaterTemp = heated.waterTemp;
    go();
}

void TDisplay::LPicClick(QObject* sender)
{
    const std::int32_t previous = LightPower;
    LightPower = nextLightPower(LightPower);
    lampPicture(LightPower)->show();
    lampPicture(previous)->hide();
    Ltype->setText(lightName(LightPower));
    Bar1Change(sender);
}

void TDisplay::CO2UPClick(QObject*)
{
    m_changed = Changed::Co2;
    Co2Level = co2Raised(Co2Level);
    go();
}

void TDisplay::CO2DOWNClick(QObject*)
{
    m_changed = Changed::Co2;
    Co2Level = co2Lowered(Co2Level);
    go();
}

void TDisplay::TUPClick(QObject*)
{
    m_changed = Changed::Temp;
    WaterTemp = tempRaised(WaterTemp);
    go();
}

void TDisplay::TDOWNClick(QObject*)
{
    m_changed = Changed::Temp;
    WaterTemp = tempLowered(WaterTemp, MinTemp);
    go();
}

void TDisplay::Timer2Timer(QObject*)
{
    m_changed = Changed::Leak;
    Co2Level = co2Leaked(Co2Level);
    go();
}

void TDisplay::Timer4Timer(QObject*)
{
    Timer4->stop();
    // The plant is dead: the leak that goes on behind the message is not news.
    m_news->silence();
    Forms::Zelbo->showModal();
    m_closing = true;
    close();
}

// ---- The window's own handlers ----

void TDisplay::Timer1Timer(QObject*)
{
    BubbleFrame = checked::add(BubbleFrame, 1);
    if (BubbleFrame > 27)
        BubbleFrame = 1;
    // Frame k shows bubble picture k and hides the one before; frame 27
    // changes nothing, so the last picture stays for a second tick.
    if (BubbleFrame <= 26) {
        const int shown = BubbleFrame - 1;
        const int hidden = shown == 0 ? 25 : shown - 1;
        // setVisible() is what show() and hide() do for a control inside a
        // window; show() first asks the platform how a window should open.
        bubbles[shown]->setVisible(true);
        bubbles[hidden]->setVisible(false);
    }
}

void TDisplay::AboutClick(QObject*)
{
    Forms::AboutBox->showModal();
}

void TDisplay::BitBtn2Click(QObject*)
{
    Forms::HelpForm1->showModal();
}

void TDisplay::CO2HClick(QObject*)
{
    Forms::AboutCO2->showModal();
}

void TDisplay::THClick(QObject*)
{
    Forms::AboutTemp->showModal();
}

void TDisplay::SHClick(QObject*)
{
    Forms::AboutLight->showModal();
}

void TDisplay::GbutClick(QObject*)
{
    Forms::showChartWindow();
}

void TDisplay::BitBtn1Click(QObject*)
{
    m_closing = true;
    close();
}

// ---- Picture switching ----

void TDisplay::showThermometer(std::int32_t temp)
{
    // The new reading is shown before the old one is hidden, so the
    // thermometer never blinks out; exactly one stays visible.
    const int i = checked::div(temp, TempStep) - 1;
    if (i < 0 || i > 8)
        throw RangeError();
    Picture* reading = thermometers[i];
    if (reading == m_thermometerShown)
        return;
    reading->show();
    if (m_thermometerShown)
        m_thermometerShown->hide();
    m_thermometerShown = reading;
}

Picture* TDisplay::lampPicture(std::int32_t power) const
{
    Picture* const pictures[5] = {LPic, CPic, Gpic, Bpic, RPic};
    return pictures[lightIndex(power)];
}

// ---- Screen readers ----

void TDisplay::nameForScreenReaders()
{
    // A window that is a plain QWidget is a "filler" to Qt; this one is the
    // program's main window, named without the blanks that centre its caption.
    speak(this, {.role = QAccessible::Window, .name = [] { return tr("Vodrin Simulator"); }});
    Gauge1->setAccessibleName(tr("Oxygen rate"));
    // The box captions are wrapped by runs of blanks.
    Label3->setAccessibleName(Label3->text().simplified());
    // Their hints speak of the mouse.
    for (QLabel* caption : {Label3, Label5})
        caption->setAccessibleDescription(tr("The arrow buttons beside it change the value: Tab to one and press Space."));

    // The boxes and the distance read what the pupil sees in them, as the
    // screen reader's review of the screen does; their descriptions say what
    // the number is, and their values add the unit. A box's number stands in
    // the white box the shape above it closes, level with the box's caption,
    // so that the review reads caption and number as one line.
    auto number = [](QLabel* label, const QString& description, int minimum, int maximum, const QString& unit,
                     QWidget* above) {
        speak(label, {.role = QAccessible::StaticText,
                      .name = [label] { return label->text(); },
                      .value = [label] { return label->text().toInt(); },
                      .minimum = minimum,
                      .maximum = maximum,
                      .unit = unit,
                      .description = [description] { return description; },
                      .area = [label, above]() -> QRect {
                          return above ? label->geometry().united(above->geometry()) : label->geometry();
                      }});
    };
    const QString degrees = QStringLiteral(" \u00B0C");
    const QString cm = QStringLiteral(" cm");
    number(CO2label, tr("Added carbon dioxide"), 0, MaxCo2, QString(), Shape2);
    number(Templabel, tr("Water temperature"), LowestTemp, HighestTemp, degrees, Shape1);
    number(Label2, tr("Lamp distance"), 2 * NearestPosition, 2 * FarthestPosition, cm, nullptr);

    CO2UP->setAccessibleName(tr("Raise carbon dioxide"));
    CO2DOWN->setAccessibleName(tr("Lower carbon dioxide"));
    TUP->setAccessibleName(tr("Raise temperature"));
    TDOWN->setAccessibleName(tr("Lower temperature"));
    // The question marks are named by their hints.
    for (QWidget* topic : {CO2H, TH, SH})
        topic->setAccessibleName(topic->toolTip());

    // The scroll bar stands for the lamp's distance in cm, twice its position.
    // A screen reader speaks its value as a bare number, so its name gives the unit.
    // Orca's where-am-I and review of the screen add the value as a per cent
    // of the range, which it takes to start at 0 ("105 percent" at 200 cm
    // for a range from 10): the range it is told starts at 0, and the per
    // cent is the distance's share of the farthest.
    QScrollBar* bar = Bar1;
    speak(bar, {.role = QAccessible::ScrollBar,
                .name = [] { return tr("Lamp distance in centimetres"); },
                .value = [bar] { return 2 * bar->value(); },
                .minimum = 0,
                .maximum = 2 * FarthestPosition,
                .unit = cm,
                .setValue = [bar](int distance) { bar->setValue(distance / 2); }});

    // The lamp is a button: its name says which light stands how far away,
    // its description which key changes the light.
    for (Picture* lamp : {LPic, CPic, Gpic, Bpic, RPic})
        speak(lamp, {.role = QAccessible::Button,
                     .name =
                         [this] {
                             return tr("Light source: %1, %2 cm away").arg(Ltype->text(), Label2->text());
                         },
                     .press = [lamp] { emit lamp->clicked(); },
                     .description = [] { return tr("Press Space on the lamp to change the light source."); },
                     // The lamp's focus stop stands over it and reads as it does.
                     .coveredBy = m_lampKey});

    // The lamp's focus stop reads as the lamp does. What its Space changes is
    // told in the news, not again by its own new name.
    speak(m_lampKey, {.role = QAccessible::Button,
                      .name = [this] { return tr("Light source: %1, %2 cm away").arg(Ltype->text(), Label2->text()); },
                      .press = [this] { guarded([this] { LPicClick(lampPicture(LightPower)); }); }});
    quiet(m_lampKey);
    // The scroll bar's and the gauge's changes, too, are told in the news,
    // with their names and units.
    quiet(Bar1);
    quiet(Gauge1);

    // Every focus stop carries the news while it has the focus, and
    // otherwise reads what the pupil records with the keys that change it:
    // a walk round the window with Tab hears every value as it stands.
    m_news = new News(this);
    auto rate = [this] { return tr("Oxygen rate %1 percent.").arg(Gauge1->progress()); };
    m_news->carry(Bar1, [rate] { return rate() + u' ' + tr("The arrow keys move the lamp."); });
    m_news->carry(m_lampKey, [rate] { return rate() + u' ' + tr("Space changes the light source."); });
    m_news->carry(BitBtn1, [] { return tr("Space ends the program."); });
    m_news->carry(About, [this] { return About->toolTip(); });
    m_news->carry(BitBtn2, [] { return tr("Space opens the general advice."); });
    for (PictureButton* topic : {CO2H, TH, SH, Gbut})
        m_news->carry(topic, [topic] { return topic->toolTip(); });
    auto co2 = [rate](const QString& keys) {
        return [rate, keys] { return tr("Carbon dioxide %1.").arg(Co2Level) + u' ' + rate() + u' ' + keys; };
    };
    auto temp = [rate](const QString& keys) {
        return [rate, keys] { return tr("Water temperature %1 degrees.").arg(WaterTemp) + u' ' + rate() + u' ' + keys; };
    };
    m_news->carry(CO2UP, co2(tr("Space raises it.")));
    m_news->carry(CO2DOWN, co2(tr("Space lowers it.")));
    m_news->carry(TUP, temp(tr("Space raises it.")));
    m_news->carry(TDOWN, temp(tr("Space lowers it.")));
    m_news->carry(Gauge1, [this] { return Gauge1->toolTip(); });

    // Each thermometer picture shows one temperature.
    for (int i = 0; i < 9; ++i) {
        const int temp = LowestTemp + TempStep * i;
        speak(thermometers[i], {.role = QAccessible::Graphic,
                                .name = [] { return tr("Thermometer"); },
                                .value = [temp] { return temp; },
                                .minimum = LowestTemp,
                                .maximum = HighestTemp,
                                .unit = degrees});
    }

    Image1->setAccessibleName(tr("Apparatus: pondweed under a funnel in a beaker of water"));
    for (Picture* bubble : bubbles)
        bubble->setAccessibleName(tr("Bubbles of oxygen"));
    barpic1->setAccessibleName(tr("Distance scale, 10 to 200 cm"));
}

void TDisplay::tellScreenReaders()
{
    // The gauge announces its own value as it is set (PieGauge::setProgress).
    // It and the scroll bar are quiet: their change events reach no screen
    // reader, and the news below tells the distance and the oxygen rate.
    for (QWidget* control : {static_cast<QWidget*>(CO2label), static_cast<QWidget*>(Templabel),
                             static_cast<QWidget*>(Label2), static_cast<QWidget*>(Bar1)})
        announce(control);
    announce(lampPicture(LightPower));
    m_news->refresh();
    const QString news = newsOfChanges();
    if (!news.isEmpty())
        m_news->tell(news);
}

// What changed since the last news, each with its name and unit, and the
// oxygen rate the gauge now shows: what the pupil writes down. The first
// recomputation only sets the starting point.
QString TDisplay::newsOfChanges()
{
    const Conditions now{Co2Level, WaterTemp, LightPower, checked::mul(2, Bar1->value())};
    const Changed changed = std::exchange(m_changed, Changed::Nothing);
    if (!m_told) {
        m_told = now;
        return QString();
    }
    const Conditions before = *m_told;
    m_told = now;
    QStringList news;
    if (now.light != before.light)
        news << tr("Light source: %1.").arg(lightName(now.light));
    if (now.distance != before.distance)
        news << tr("Lamp distance %1 centimetres.").arg(now.distance);
    if (now.co2 != before.co2 || changed == Changed::Co2)
        news << (changed == Changed::Leak ? tr("Some carbon dioxide has leaked away, now %1.")
                                          : tr("Carbon dioxide %1."))
                    .arg(now.co2);
    if (now.temp != before.temp || changed == Changed::Temp)
        news << (changed == Changed::Temp ? tr("Water temperature %1 degrees.")
                                          : tr("The lamp has warmed the water to %1 degrees."))
                    .arg(now.temp);
    if (news.isEmpty())
        return QString();
    news << tr("Oxygen rate %1 percent.").arg(Gauge1->progress());
    return news.join(u' ');
}
