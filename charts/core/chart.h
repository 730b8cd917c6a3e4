#pragma once
// The four charts of the chart window, and what each knows without a
// widget: its rows, the readings behind them, the distances of its rows and
// how much a print needs. The window, the screen charts, the printed pages,
// the saved tables and the screen readers all count rows and find readings
// here.

#include <array>
#include <cstdint>
#include <optional>

// One chart per tab of the chart window, in the tabs' order.
enum class Chart { Light, Co2, Temp, Dist };

inline constexpr std::array<Chart, 4> AllCharts{Chart::Light, Chart::Co2, Chart::Temp, Chart::Dist};

// The chart on tab 0..3; any other tab raises RangeError.
Chart chartOnTab(int tab);
// The tab of a chart, 0..3; also the chart's index in tables kept per chart.
int tabOf(Chart chart);

// The rows of each chart's grid: 5 light sources, carbon dioxide levels
// 0..10, temperatures 5..45 C, 12 distances.
int rowCount(Chart chart);

// The condition of row k as a number: the carbon dioxide level k, the
// temperature 5 + 5k C, the distance DistSteps[k] cm. The light chart's rows
// are named, not numbered: RangeError.
std::int32_t rowCondition(Chart chart, int row);

// What a line chart (carbon dioxide, temperature, distance) plots, alike on
// the screen and on the page: row k's point stands at scaleStep(k) along the
// horizontal scale (the level, the temperature in steps of 5 C, the distance
// in cm) and at its reading's height; the line runs through the points in
// row order, from the scale's origin or from the first point.
struct LineChart {
    Chart chart;
    bool fromOrigin; // the line rises from the origin (step 0, rate 0) to the first point

    std::int32_t scaleStep(int row) const;
};

// The line chart's description; the light chart, a bar chart: RangeError.
const LineChart& lineChart(Chart chart);

// The store element of row k, which the charts draw: for the light chart the
// current value, LightReadings[k].
std::int32_t& reading(Chart chart, int row);
// Whether row k holds a reading its edit shows.
bool& held(Chart chart, int row);
// The reading of row k if the row holds one; nothing for an empty row or one
// whose text was refused. This is what leaves the program and what a screen
// reader hears, where the charts draw reading(chart, row) all the same.
std::optional<std::int32_t> heldReading(Chart chart, int row);

// A chart is printed only when the sum of its readings passes this: 20 for
// light source and carbon dioxide, 30 for temperature and distance.
std::int32_t printThreshold(Chart chart);
// Whether the chart has readings enough to be printed. For the light chart
// only the current values count, not the previous ones.
bool enoughToPrint(Chart chart);
