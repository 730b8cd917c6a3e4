#include "printing.h"

#include "chartinfo.h"
#include "chartstext.h"

#include "readings.h"

#include "checked.h"
#include "controls.h"
#include "errortypes.h"
#include "designpage.h"
#include "pagecanvas.h"

#include <array>

namespace {

// Design height of a rate v: 12 units per per cent, 100 % at the top.
int lightHeight(int rate) { return checked::add(checked::mul(checked::sub(100, rate), 12), 80); }
int lineHeight(int rate) { return checked::add(checked::mul(checked::sub(100, rate), 12), 100); }

QString percentLabel(int j) { return QString::number(100 - 10 * j); }

// Where a line chart stands on the page, and how its text is set.
struct PageLine {
    int axisX;           // the vertical axis
    int titleSize;       // points
    QString title;
    int titleX;
    int labelSize;       // points
    int captionX;        // "Oxygen" and "Rate %"
    QString axisCaption;
    int ticks;
    int tickEnd;         // y where the horizontal scale's ticks end
    int tickLabelStep;   // the tick label is step * i
    int labelShift;      // tick label left of its tick
    int labelY;
    int percentShift;    // percentage label above its line
    int percentTickFrom; // the percentage ticks run from here to 400
    QColor colour;
    int halfSide;        // of the markers
    int (*x)(std::int32_t step); // a point's x, from its place along the scale
};

int co2PageX(std::int32_t level) { return checked::add(checked::mul(140, level), 400); }
int tempPageX(std::int32_t step) { return checked::add(checked::mul(160, step), 400); }
// 150 cm over 1600 units.
int distPageX(std::int32_t cm) { return checked::add(checked::div(checked::mul(cm, 1600), 150), 400); }

// The steps common to the three line charts, up to the plotted line.
void drawLineFrame(DesignPage& p, const PageLine& chart, auto tickX)
{
    p.c.setPenColor(Colour::Black);
    p.c.setPenWidth(p.at(2));
    p.c.setBrushColor(Colour::White);
    p.moveTo(chart.axisX, 100);
    p.lineTo(chart.axisX, 1300);
    p.lineTo(2000, 1300);

    p.c.setFontSize(chart.titleSize);
    p.text(chart.titleX, 40, chart.title);
    p.c.setFontSize(chart.labelSize);
    p.text(chart.captionX, 400, Charts::tr("Oxygen"));
    p.text(chart.captionX, 480, Charts::tr("Rate %"));
    p.text(1000, 1400, chart.axisCaption);

    for (int i = 0; i < chart.ticks; ++i) {
        const int x = tickX(i); // printer pixels
        p.c.moveTo(x, p.at(1300));
        p.c.lineTo(x, p.at(chart.tickEnd));
        p.c.textOut(x - p.at(chart.labelShift), p.at(chart.labelY),
                    QString::number(chart.tickLabelStep * i));
    }

    for (int j = 0; j <= 10; ++j) {
        const int y = 120 * j + 100;
        p.text(j == 0 ? 290 : 310, y - chart.percentShift, percentLabel(j));
        p.line(chart.percentTickFrom, y, 400, y);
    }
    p.c.setPenColor(chart.colour);
}

// The marker of one point, a white square centred on it.
void marker(DesignPage& p, int x, int y, int h)
{
    p.rectangle(x - h, y - h, x + h, y + h);
}

// The points in row order, each marker before the line that reaches its centre.
void plotLine(DesignPage& p, const LineChart& line, const PageLine& page)
{
    if (line.fromOrigin)
        p.moveTo(page.x(0), lineHeight(0));
    for (int k = 0; k < rowCount(line.chart); ++k) {
        const int x = page.x(line.scaleStep(k));
        const int y = lineHeight(reading(line.chart, k));
        marker(p, x, y, page.halfSide);
        if (k == 0 && !line.fromOrigin)
            p.moveTo(x, y);
        else
            p.lineTo(x, y);
    }
}

} // namespace

void printLightChart(PageCanvas& canvas, int scale)
{
    DesignPage p(canvas, scale);
    p.c.setFontSize(13);
    p.c.setFontFace(QStringLiteral("Arial"));
    p.c.setPenWidth(p.at(3));
    p.c.setBrushColor(Colour::White);
    p.moveTo(400, 80);
    p.lineTo(400, 1280);
    p.lineTo(2000, 1280);
    p.text(500, 20, chartInfo(Chart::Light).pageTitle());

    p.c.setFontSize(10);
    p.c.setPenColor(Colour::Black);
    // Where each light source's label and bar stand, left to right.
    struct Bar {
        int labelX;
        int x1;
        int x2;
    };
    const std::array<Bar, 5> bars{{
        {490, 440, 660},
        {790, 740, 960},
        {1080, 1040, 1260},
        {1400, 1340, 1560},
        {1700, 1640, 1860},
    }};
    for (int k = 0; k < rowCount(Chart::Light); ++k)
        p.text(bars[std::size_t(k)].labelX, 1340, chartRowName(Chart::Light, k));
    p.text(50, 400, Charts::tr("Oxygen"));
    p.text(50, 480, Charts::tr("Rate %"));

    // Each tick is thickened by a stroke one printer pixel to either side.
    for (int i = 0; i <= 5; ++i) {
        const int b = p.at(300 * i + 400);
        for (auto [x, end] : {std::pair{b, 1295}, {b - 1, 1293}, {b + 1, 1293}}) {
            p.c.moveTo(x, p.at(1280));
            p.c.lineTo(x, p.at(end));
        }
    }

    for (int j = 0; j <= 10; ++j) {
        const int y = 120 * j + 80;
        if (j == 10) {
            p.c.setPenColor(Colour::Black);
            p.line(400, y, 2000, y);
            p.c.setPenColor(Colour::Silver);
        }
        // The label stands a fixed 24 printer pixels above its line.
        p.c.textOut(p.at(j == 0 ? 290 : 310), p.at(y) - 24, percentLabel(j));
        p.c.setPenWidth(3);
        p.line(380, y, 400, y);
        if (j < 10) {
            p.c.setPenColor(Colour::Silver);
            p.lineTo(2000, y);
            p.c.setPenColor(Colour::Black);
        }
    }

    p.c.setPenWidth(1);
    p.c.setPenColor(Colour::Black);
    for (int k = 0; k < rowCount(Chart::Light); ++k) {
        const Bar& bar = bars[std::size_t(k)];
        p.c.setBrushColor(lightSources()[std::size_t(k)].colour);
        p.rectangle(bar.x1, lightHeight(LightReadings[k]), bar.x2, 1280);
    }
}

void printCo2Chart(PageCanvas& canvas, int scale)
{
    DesignPage p(canvas, scale);
    const PageLine chart{.axisX = 400, .titleSize = 13,
                          .title = chartInfo(Chart::Co2).pageTitle(), .titleX = 550,
                          .labelSize = 10, .captionX = 50,
                          .axisCaption = Charts::tr("Carbon dioxide level (arbitrary units)"), .ticks = 11,
                          .tickEnd = 1315, .tickLabelStep = 1, .labelShift = 15, .labelY = 1360,
                          .percentShift = 24, .percentTickFrom = 380, .colour = chartInfo(Chart::Co2).pageLine,
                          .halfSide = 5, .x = co2PageX};
    drawLineFrame(p, chart, [&p](int i) { return p.at(140 * i + 400); });
    plotLine(p, lineChart(Chart::Co2), chart);
}

void printTempChart(PageCanvas& canvas, int scale)
{
    DesignPage p(canvas, scale);
    const PageLine chart{.axisX = 400, .titleSize = 13,
                          .title = chartInfo(Chart::Temp).pageTitle(), .titleX = 600,
                          .labelSize = 10, .captionX = 50, .axisCaption = Charts::tr("temperature (C)"),
                          .ticks = 11, .tickEnd = 1315, .tickLabelStep = 5, .labelShift = 25, .labelY = 1360,
                          .percentShift = 24, .percentTickFrom = 380, .colour = chartInfo(Chart::Temp).pageLine,
                          .halfSide = 5, .x = tempPageX};
    drawLineFrame(p, chart, [&p](int i) { return p.at(160 * i + 400); });
    // The line rises from the origin (0 C, rate 0) to the first reading.
    plotLine(p, lineChart(Chart::Temp), chart);
}

void printDistChart(PageCanvas& canvas, int scale)
{
    DesignPage p(canvas, scale);
    // The only chart whose text grows with the scale. Its vertical axis stands
    // at 500 while its scales are laid out from 400.
    const PageLine chart{.axisX = 500, .titleSize = checked::mul(10, scale),
                          .title = chartInfo(Chart::Dist).pageTitle(), .titleX = 600,
                          .labelSize = checked::mul(8, scale), .captionX = 0,
                          .axisCaption = Charts::tr("distance(cm)"), .ticks = 16, .tickEnd = 1320,
                          .tickLabelStep = 10, .labelShift = 30, .labelY = 1340, .percentShift = 25,
                          .percentTickFrom = 375, .colour = chartInfo(Chart::Dist).pageLine,
                          .halfSide = 4, .x = distPageX};
    // 150 cm over 1600 units: the ticks fall between whole units, so they are
    // placed in printer pixels.
    drawLineFrame(p, chart, [&p](int i) {
        return checked::add(checked::div(checked::mul(checked::mul(1600, i), p.s), 15), p.at(400));
    });
    plotLine(p, lineChart(Chart::Dist), chart);
}

void printChart(Chart chart, PageCanvas& page, int scale)
{
    switch (chart) {
    case Chart::Light:
        return printLightChart(page, scale);
    case Chart::Co2:
        return printCo2Chart(page, scale);
    case Chart::Temp:
        return printTempChart(page, scale);
    case Chart::Dist:
        return printDistChart(page, scale);
    }
    throw RangeError();
}
