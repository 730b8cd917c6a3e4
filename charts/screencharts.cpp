// The four screen charts: their frames, drawn once when the window is
// created, and the redraw routines that plot the readings on them. Each chart
// keeps its bitmap; a repaint of the window only shows it again.

#include "screencharts.h"

#include "tgform.h"

#include "canvas.h"
#include "checked.h"
#include "controls.h"
#include "readings.h"

#include <QString>

int rateY(std::int32_t v)
{
    return checked::add(20, checked::div(checked::mul(checked::sub(100, v), 24), 10));
}

int co2X(int level)
{
    return checked::add(80, checked::mul(25, level));
}

int tempX(int k)
{
    return checked::add(80, checked::mul(33, k));
}

int distX(std::int32_t cm)
{
    return checked::add(70, checked::div(checked::mul(cm, 375), 150));
}

namespace {

constexpr int AxisTop = 20;
constexpr int AxisY = 260;

// What sets one chart's frame apart from the others.
struct Frame {
    int axisX;        // the y axis, A
    int axisEnd;      // where the x axis ends, E
    const char* title;
    int captionX;     // "Oxygen" and "Rate %"
    const char* xCaption;
    int xCaptionX;
    int ticks;        // x ticks 0..ticks
    int tickStart;    // x of tick 0
    int tickStep;
    int labelStep;    // 0: no tick labels
    int labelShift;   // label at x - labelShift
    int yTickStart;   // T
    int hundredX;     // the label "100"
    int labelX;       // the other y labels
};

const Frame LightFrame{80, 400, "Plot of oxygen rate against light source", 5, nullptr, 0,
                       5, 80, 60, 0, 0, 70, 50, 55};
const Frame Co2Frame{80, 425, "Plot of oxygen rate against Carbon Dioxide", 5,
                     "Carbon Dioxide (arbitrary units)", 150, 10, 80, 25, 1, 3, 70, 50, 55};
const Frame TempFrame{80, 425, "Plot of oxygen rate against temperature", 5, "temperature (C)", 220,
                      10, 80, 33, 5, 5, 70, 50, 55};
const Frame DistFrame{70, 450, "Plot of oxygen rate against distance", 2, "distance (cm)", 220,
                      15, 70, 25, 10, 10, 60, 40, 45};

void drawXTicks(Canvas& c, const Frame& f)
{
    for (int i = 0; i <= f.ticks; ++i) {
        const int x = f.tickStart + f.tickStep * i;
        c.moveTo(x, AxisY);
        c.lineTo(x, AxisY + 8);
        if (f.labelStep)
            c.textOut(x - f.labelShift, 270, QString::number(f.labelStep * i));
    }
}

void drawFrame(Canvas& c, const Frame& f, bool lightCategories)
{
    c.setBrushColor(Colour::White);
    c.moveTo(f.axisX, AxisTop);
    c.lineTo(f.axisX, AxisY);
    c.lineTo(f.axisEnd, AxisY);
    c.textOut(120, 5, QString::fromLatin1(f.title));
    if (lightCategories) {
        c.textOut(95, 265, QStringLiteral("Candle"));
        c.textOut(155, 265, QStringLiteral("White"));
        c.textOut(215, 265, QStringLiteral("Green"));
        c.textOut(275, 265, QStringLiteral("Blue"));
        c.textOut(335, 265, QStringLiteral("Red"));
    }
    c.textOut(f.captionX, 100, QStringLiteral("Oxygen"));
    c.textOut(f.captionX, 120, QStringLiteral("Rate %"));
    if (f.xCaption)
        c.textOut(f.xCaptionX, 285, QString::fromLatin1(f.xCaption));
    drawXTicks(c, f);
    for (int i = 0; i <= 10; ++i) {
        c.textOut(i == 0 ? f.hundredX : f.labelX, 14 + 24 * i, QString::number(100 - 10 * i));
        c.moveTo(f.yTickStart, 20 + 24 * i);
        c.lineTo(f.axisX, 20 + 24 * i);
    }
}

struct Bar {
    int left, right;
    QColor fill;
};

const Bar LightBars[5] = {
    {90, 135, Colour::Yellow}, {150, 195, Colour::Silver}, {210, 255, Colour::Green},
    {270, 315, Colour::Blue},  {330, 375, Colour::Red},
};

// Steps 1 and 2 of the three line charts: wipe the plotting area, redraw the
// x axis in black.
void wipeLineChart(Canvas& c, int x1, int y1, int x2, int y2, QPoint origin, int axisEnd)
{
    c.setPenColor(Colour::White);
    c.setBrushColor(Colour::White);
    c.rectangle(x1, y1, x2, y2);
    c.setPenColor(Colour::Black);
    c.moveTo(origin.x(), origin.y());
    c.lineTo(axisEnd, AxisY);
}

// Markers reach two pixels past their point, so an earlier plot can leave
// bits outside the wiped area: above it (a rate of 100), in the row under the
// x axis (a rate of 0), and on the y axis (the carbon dioxide chart's level 0
// point). These margins are cleared too and the frame's own pixels in them
// drawn again, so that a changed reading leaves nothing behind.
void clearMarkerMargins(Canvas& c, const Frame& f, int wipeTop)
{
    c.setPenColor(Colour::White);
    c.setBrushColor(Colour::White);
    c.rectangle(f.axisX + 1, 18, f.axisEnd, wipeTop);
    c.rectangle(f.axisX + 1, AxisY + 1, f.axisEnd, AxisY + 2);
    c.rectangle(f.axisX - 2, 18, f.axisX + 1, AxisY + 2);
    c.setPenColor(Colour::Black);
    c.moveTo(f.axisX, AxisTop);
    c.lineTo(f.axisX, AxisY);
    for (int i = 0; i <= 10; ++i) {
        c.moveTo(f.axisX - 2, 20 + 24 * i);
        c.lineTo(f.axisX, 20 + 24 * i);
    }
    for (int i = 0; i <= f.ticks; ++i) {
        const int x = f.tickStart + f.tickStep * i;
        c.moveTo(x, AxisY + 1);
        c.lineTo(x, AxisY + 2);
    }
}

// A point marker: a square of 4 x 4 whose border takes the line colour and
// whose inside stays white.
void marker(Canvas& c, int x, int y)
{
    c.rectangle(x - 2, y - 2, x + 2, y + 2);
}

} // namespace

void TGForm::drawChartFrames()
{
    // Each chart's frame is drawn when the chart is first shown or drawn on.
    PB1->setFirstDrawing([](Canvas& c) { drawFrame(c, LightFrame, true); });
    PB2->setFirstDrawing([](Canvas& c) { drawFrame(c, Co2Frame, false); });
    PB3->setFirstDrawing([](Canvas& c) { drawFrame(c, TempFrame, false); });
    PB4->setFirstDrawing([](Canvas& c) { drawFrame(c, DistFrame, false); });
    for (ImageControl* surface : m_surfaces)
        surface->update();
}

void TGForm::DrawLightChart()
{
    Canvas& c = PB1->canvas();
    // Paint out each bar at its previous height, which may be taller than the new one.
    c.setBrushColor(Colour::White);
    c.setPenColor(Colour::White);
    for (int k = 0; k < 5; ++k)
        c.rectangle(LightBars[k].left, rateY(LightReadings[k + 5]), LightBars[k].right, AxisY);
    c.setPenColor(Colour::Black);
    for (int k = 0; k < 5; ++k) {
        c.setBrushColor(LightBars[k].fill);
        c.rectangle(LightBars[k].left, rateY(LightReadings[k]), LightBars[k].right, AxisY);
    }
    c.setBrushColor(Colour::White);
    PB1->update();
}

void TGForm::DrawCo2Chart()
{
    Canvas& c = PB2->canvas();
    clearMarkerMargins(c, Co2Frame, 20);
    wipeLineChart(c, 81, 20, 425, 260, QPoint(80, AxisY), 425);
    c.moveTo(80, AxisY);
    c.setPenColor(Colour::Blue);
    for (int level = 0; level <= 10; ++level) {
        const int x = co2X(level);
        const int y = rateY(Co2Readings[level]);
        marker(c, x, y);
        if (level == 0)
            c.moveTo(x, y);
        else
            c.lineTo(x, y);
    }
    c.setPenColor(Colour::Black);
    PB2->update();
}

void TGForm::DrawTempChart()
{
    Canvas& c = PB3->canvas();
    clearMarkerMargins(c, TempFrame, 21);
    wipeLineChart(c, 81, 21, 425, 260, QPoint(80, AxisY), 425);
    c.moveTo(80, AxisY);
    c.setPenColor(Colour::Blue);
    // The temperature line starts at the origin and runs to every point.
    for (int k = 1; k <= 9; ++k) {
        const int x = tempX(k);
        const int y = rateY(TempReadings[k - 1]);
        marker(c, x, y);
        c.lineTo(x, y);
    }
    c.setPenColor(Colour::Black);
    PB3->update();
}

void TGForm::DrawDistChart()
{
    Canvas& c = PB4->canvas();
    // This wipe covers the x axis and the top of its ticks, so both are drawn again.
    clearMarkerMargins(c, DistFrame, 19);
    wipeLineChart(c, 71, 19, 450, 262, QPoint(70, AxisY), 450);
    drawXTicks(c, DistFrame);
    c.moveTo(70, AxisY);
    c.setPenColor(Colour::Red);
    for (int k = 0; k < 12; ++k) {
        const int x = distX(DistSteps[k]);
        const int y = rateY(DistReadings[k]);
        marker(c, x, y);
        if (k == 0)
            c.moveTo(x, y);
        else
            c.lineTo(x, y);
    }
    c.setPenColor(Colour::Black);
    PB4->update();
}
