// The four screen charts: their frames, drawn once when the window is
// created, and the redraw routines that plot the readings on them. Each chart
// keeps its bitmap; a repaint of the window only shows it again.

#include "screencharts.h"

#include "chartinfo.h"
#include "chartstext.h"

#include "tgform.h"

#include "canvas.h"
#include "checked.h"
#include "controls.h"
#include "errortypes.h"
#include "readings.h"

#include <QPoint>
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
struct ChartFrame {
    int axisX;        // the y axis, A
    int axisEnd;      // where the x axis ends, E
    Chart chart;      // its title is the descriptor's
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

const ChartFrame LightFrame{80, 400, Chart::Light, 5,
                       nullptr, 0, 5, 80, 60, 0, 0, 70, 50, 55};
const ChartFrame Co2Frame{80, 425, Chart::Co2, 5,
                     QT_TRANSLATE_NOOP("Charts", "Carbon Dioxide (arbitrary units)"), 150,
                     10, 80, 25, 1, 3, 70, 50, 55};
const ChartFrame TempFrame{80, 425, Chart::Temp, 5,
                      QT_TRANSLATE_NOOP("Charts", "temperature (C)"), 220, 10, 80, 33, 5, 5, 70, 50, 55};
const ChartFrame DistFrame{70, 450, Chart::Dist, 2,
                      QT_TRANSLATE_NOOP("Charts", "distance (cm)"), 220, 15, 70, 25, 10, 10, 60, 40, 45};

void drawXTicks(Canvas& c, const ChartFrame& f)
{
    for (int i = 0; i <= f.ticks; ++i) {
        const int x = f.tickStart + f.tickStep * i;
        c.moveTo(x, AxisY);
        c.lineTo(x, AxisY + 8);
        if (f.labelStep)
            c.textOut(x - f.labelShift, 270, QString::number(f.labelStep * i));
    }
}

void drawFrame(Canvas& c, const ChartFrame& f, bool lightCategories)
{
    c.setBrushColor(Colour::White);
    c.moveTo(f.axisX, AxisTop);
    c.lineTo(f.axisX, AxisY);
    c.lineTo(f.axisEnd, AxisY);
    c.textOut(120, 5, chartInfo(f.chart).screenTitle());
    if (lightCategories)
        for (int k = 0; k < rowCount(Chart::Light); ++k)
            c.textOut(95 + 60 * k, 265, chartRowName(Chart::Light, k));
    c.textOut(f.captionX, 100, Charts::tr("Oxygen"));
    c.textOut(f.captionX, 120, Charts::tr("Rate %"));
    if (f.xCaption)
        c.textOut(f.xCaptionX, 285, Charts::tr(f.xCaption));
    drawXTicks(c, f);
    for (int i = 0; i <= 10; ++i) {
        c.textOut(i == 0 ? f.hundredX : f.labelX, 14 + 24 * i, QString::number(100 - 10 * i));
        c.moveTo(f.yTickStart, 20 + 24 * i);
        c.lineTo(f.axisX, 20 + 24 * i);
    }
}

// The bar of light source k spans x from 90 + 60k to 135 + 60k.
int barLeft(int k)
{
    return checked::add(90, checked::mul(60, k));
}

int barRight(int k)
{
    return checked::add(135, checked::mul(60, k));
}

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
void clearMarkerMargins(Canvas& c, const ChartFrame& f, int wipeTop)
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

// A rectangle as the canvas takes it: x1 <= x < x2, y1 <= y < y2.
struct Box {
    int x1, y1, x2, y2;
};

// Where a line chart stands on the screen, and what its redraw wipes.
struct ScreenLine {
    const ChartFrame& frame;
    int (*x)(std::int32_t step); // a point's x, from its place along the scale
    Box wipe;                    // the plotting area
    bool redrawTicks;            // the wipe covers the x axis's ticks
};

// The steps the three line charts share: wipe the plotting area, redraw the x
// axis, then plot every point in row order, each marker before the line that
// reaches its centre.
void drawLineChart(ImageControl* surface, const LineChart& line, const ScreenLine& screen)
{
    Canvas& c = surface->canvas();
    const ChartFrame& f = screen.frame;
    clearMarkerMargins(c, f, screen.wipe.y1);
    wipeLineChart(c, screen.wipe.x1, screen.wipe.y1, screen.wipe.x2, screen.wipe.y2, QPoint(f.axisX, AxisY),
                  f.axisEnd);
    if (screen.redrawTicks)
        drawXTicks(c, f);
    c.moveTo(f.axisX, AxisY);
    // The line and the markers' borders.
    c.setPenColor(chartInfo(line.chart).screenLine);
    for (int k = 0; k < rowCount(line.chart); ++k) {
        const QPoint p(screen.x(line.scaleStep(k)), rateY(reading(line.chart, k)));
        marker(c, p.x(), p.y());
        if (k == 0 && !line.fromOrigin)
            c.moveTo(p.x(), p.y());
        else
            c.lineTo(p.x(), p.y());
    }
    c.setPenColor(Colour::Black);
    surface->update();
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
    for (int k = 0; k < rowCount(Chart::Light); ++k)
        c.rectangle(barLeft(k), rateY(LightReadings[k + 5]), barRight(k), AxisY);
    c.setPenColor(Colour::Black);
    for (int k = 0; k < rowCount(Chart::Light); ++k) {
        c.setBrushColor(lightSources()[std::size_t(k)].colour);
        c.rectangle(barLeft(k), rateY(LightReadings[k]), barRight(k), AxisY);
    }
    c.setBrushColor(Colour::White);
    PB1->update();
}

void TGForm::DrawCo2Chart()
{
    // Level 0 lies on the y axis; no line leads to it.
    drawLineChart(PB2, lineChart(Chart::Co2),
                  {.frame = Co2Frame, .x = co2X, .wipe = {81, 20, 425, 260}, .redrawTicks = false});
}

void TGForm::DrawTempChart()
{
    // The temperature line starts at the origin and runs to every point.
    drawLineChart(PB3, lineChart(Chart::Temp),
                  {.frame = TempFrame, .x = tempX, .wipe = {81, 21, 425, 260}, .redrawTicks = false});
}

void TGForm::DrawDistChart()
{
    // This wipe covers the x axis and the top of its ticks, so both are drawn again.
    drawLineChart(PB4, lineChart(Chart::Dist),
                  {.frame = DistFrame, .x = distX, .wipe = {71, 19, 450, 262}, .redrawTicks = true});
}

void TGForm::redraw(Chart chart)
{
    switch (chart) {
    case Chart::Light:
        return DrawLightChart();
    case Chart::Co2:
        return DrawCo2Chart();
    case Chart::Temp:
        return DrawTempChart();
    case Chart::Dist:
        return DrawDistChart();
    }
    throw RangeError();
}
