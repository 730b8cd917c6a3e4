#pragma once
// The main window: the experiment as the pupil sees and works it. The
// apparatus with its rising bubbles, the thermometer, the oxygen-rate gauge,
// the carbon dioxide and temperature boxes with their arrows, the lamp on its
// distance scale, and the buttons to the help, the about box, the charts and
// the way out.
//
// The state of the experiment lives in this module (below). The rules that
// change it are pure functions (rules.h); every handler that changes a
// condition assigns their result to the state and ends with go(), the one
// recomputation.

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

#include "model.h"

class EventTimer;
class News;
class PieGauge;
class Picture;
class PictureButton;
class PictureStack;
class QLabel;
class QScrollBar;

// The state of the experiment.
extern std::int32_t Co2Level;     // added carbon dioxide, 0..10 steps
extern std::int32_t WaterTemp;    // C, 5..45 in steps of 5
extern std::int32_t LightPower;   // power of the current source, names it too
extern std::int32_t MinTemp;      // 10 while the lamp heats the water, else 5
extern std::int32_t LampDistance; // cm, twice the scroll position
extern std::int32_t OxygenRate;   // 1..270, from the last recomputation
extern bool Co2Warned;            // the warning was shown and the plant-death timer runs
extern TempFactorTable TempFactor;
extern std::int32_t BubbleFrame;  // 0 before the first tick, then 1..27

class TDisplay : public QWidget {
    Q_OBJECT
public:
    TDisplay();

    // Handlers, each bound to its control's event.
    void FormShow(QObject* sender);
    void Bar1Change(QObject* sender);
    void LPicClick(QObject* sender);
    void CO2UPClick(QObject* sender);
    void CO2DOWNClick(QObject* sender);
    void TUPClick(QObject* sender);
    void TDOWNClick(QObject* sender);
    void Timer1Timer(QObject* sender);
    void Timer2Timer(QObject* sender);
    void Timer4Timer(QObject* sender);
    void AboutClick(QObject* sender);
    void BitBtn2Click(QObject* sender);
    void CO2HClick(QObject* sender);
    void THClick(QObject* sender);
    void SHClick(QObject* sender);
    void GbutClick(QObject* sender);
    void BitBtn1Click(QObject* sender);

    // The one recomputation.
    void go();

    // Read by the tests, which look at the window as the pupil does.
    const EventTimer& timer1() const { return *Timer1; }
    const EventTimer& timer2() const { return *Timer2; }
    const EventTimer& timer4() const { return *Timer4; }
    const News& news() const { return *m_news; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The constructor builds the controls in groups, then stacks them.
    void buildApparatus();
    void buildGauge();
    void buildCo2Box();
    void buildTempBox();
    void buildLampAndScale();
    void buildButtons();
    void stackInDrawingOrder();

    void showThermometer(std::int32_t temp);
    Picture* lampPicture(std::int32_t power) const;

    // What a screen reader hears of the window's controls, and the news of
    // what the last recomputation changed.
    void nameForScreenReaders();
    void tellScreenReaders();
    QString newsOfChanges();

    QLabel* Label4 = nullptr; // "Oxygen rate", the gauge's caption
    PieGauge* Gauge1 = nullptr;
    PictureButton* About = nullptr;
    PictureButton* BitBtn1 = nullptr; // "Exit": ends the program
    PictureButton* Gbut = nullptr;    // "Chart": shows the chart window
    QLabel* Label3 = nullptr; // "Added Carbon Dioxide:", CO2label's caption
    QWidget* Shape2 = nullptr; // closes the white box above CO2label
    QLabel* CO2label = nullptr;
    PictureButton* CO2UP = nullptr;
    PictureButton* CO2DOWN = nullptr;
    PictureButton* CO2H = nullptr;
    QLabel* Label5 = nullptr; // "Water Temperature:", Templabel's caption
    QWidget* Shape1 = nullptr; // closes the white box above Templabel
    QLabel* Templabel = nullptr;
    PictureButton* TUP = nullptr;
    PictureButton* TDOWN = nullptr;
    PictureButton* TH = nullptr;    // temperature help: the question mark beside the temperature
    Picture* Image1 = nullptr;
    PictureStack* bubbleStack = nullptr;    // holds the bubble frames and their hint
    std::array<Picture*, 26> bubbles{};     // Image2 .. Image27, the bubble animation's frames
    std::array<Picture*, 9> thermometers{}; // t1 .. t9: the thermometer at 5, 10, .. 45 C
    Picture* m_thermometerShown = nullptr;  // the one of them on show; none before the first recomputation
    QLabel* Ltype = nullptr;
    // The light sources, one letter each, stacked at one place: only the current one shows.
    Picture* LPic = nullptr; // lamp, white light
    Picture* CPic = nullptr; // candle
    Picture* Gpic = nullptr; // green light
    Picture* Bpic = nullptr; // blue light
    Picture* RPic = nullptr; // red light
    QLabel* Label1 = nullptr; // "Lamp distance (cm):", the grey strip above the scale
    QLabel* Label2 = nullptr; // the lamp distance in cm, on the right end of Label1's strip
    PictureButton* SH = nullptr;    // scale help: the question mark beside the lamp distance
    Picture* barpic1 = nullptr;
    QScrollBar* Bar1 = nullptr;
    PictureButton* BitBtn2 = nullptr; // "Help": general advice

    EventTimer* Timer1 = nullptr; // bubbles: one animation frame per tick, 5000 div OxygenRate ms
    EventTimer* Timer2 = nullptr; // carbon dioxide leak: one step down every 40 s, counted from the last go()
    EventTimer* Timer4 = nullptr; // plant death: 65 s after the too-much-carbon-dioxide warning

    // The lamp as a focus stop: the five pictures take turns, the stop stays,
    // and Space or Enter on it changes the light as a click on the picture does.
    QWidget* m_lampKey = nullptr;

    // What a screen reader hears spoken of the experiment: after each change,
    // the conditions that changed and the oxygen rate.
    News* m_news = nullptr;
    struct Conditions {
        std::int32_t co2, temp, light, distance;
    };
    std::optional<Conditions> m_told; // as last told; none before the first recomputation
    // The pupil's own change the next recomputation tells even when it
    // changed nothing (an arrow at its limit), or the leak's.
    enum class Changed { Nothing, Co2, Temp, Leak } m_changed = Changed::Nothing;

    // Set only by Exit and the plant-death rule: the frame has no close box,
    // and a close request from the desktop is refused.
    bool m_closing = false;
};
