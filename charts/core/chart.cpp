#include "chart.h"

#include "checked.h"
#include "errortypes.h"
#include "readings.h"

Chart chartOnTab(int tab)
{
    if (tab < 0 || tab >= int(AllCharts.size()))
        throw RangeError();
    return AllCharts[std::size_t(tab)];
}

int tabOf(Chart chart)
{
    return int(chart);
}

int rowCount(Chart chart)
{
    switch (chart) {
    case Chart::Light:
        return 5;
    case Chart::Co2:
        return 11;
    case Chart::Temp:
        return 9;
    case Chart::Dist:
        return 12;
    }
    throw RangeError();
}

std::int32_t rowCondition(Chart chart, int row)
{
    // The row is checked before the chart is told apart, so DistSteps is read only with a row of
    // 0..11.
    if (row < 0 || row >= rowCount(chart))
        throw RangeError();
    switch (chart) {
    case Chart::Co2:
        return row;
    case Chart::Temp:
        // The last row, 8, gives 5 + 40 = 45.
        return checked::add(5, checked::mul(5, row));
    case Chart::Dist:
        return DistSteps[row];
    case Chart::Light:
        break;
    }
    throw RangeError();
}

std::int32_t& reading(Chart chart, int row)
{
    switch (chart) {
    case Chart::Light:
        // Elements 5..9 are the previous values, no rows of their own.
        if (row >= 5)
            throw RangeError();
        return LightReadings[row];
    case Chart::Co2:
        return Co2Readings[row];
    case Chart::Temp:
        return TempReadings[row];
    case Chart::Dist:
        return DistReadings[row];
    }
    throw RangeError();
}

bool& held(Chart chart, int row)
{
    switch (chart) {
    case Chart::Light:
        return LightHeld[row];
    case Chart::Co2:
        return Co2Held[row];
    case Chart::Temp:
        return TempHeld[row];
    case Chart::Dist:
        return DistHeld[row];
    }
    throw RangeError();
}

std::optional<std::int32_t> heldReading(Chart chart, int row)
{
    // The flag decides, not the value: a held 0 is returned as 0, while a refused row yields
    // nothing although its element keeps a number.
    if (!held(chart, row))
        return std::nullopt;
    return reading(chart, row);
}

std::int32_t printThreshold(Chart chart)
{
    switch (chart) {
    case Chart::Light:
    case Chart::Co2:
        return 20;
    case Chart::Temp:
    case Chart::Dist:
        return 30;
    }
    throw RangeError();
}

bool enoughToPrint(Chart chart)
{
    std::int32_t total = 0;
    for (int k = 0; k < rowCount(chart); ++k)
        total = checked::add(total, reading(chart, k));
    // The sum must exceed the threshold: a light chart totalling 20 is not printed, one totalling
    // 21 is.
    return total > printThreshold(chart);
}

std::int32_t LineChart::scaleStep(int row) const
{
    if (chart == Chart::Temp)
        return checked::div(rowCondition(chart, row), 5);
    return rowCondition(chart, row);
}

const LineChart& lineChart(Chart chart)
{
    static const LineChart co2{.chart = Chart::Co2, .fromOrigin = false};
    static const LineChart temp{.chart = Chart::Temp, .fromOrigin = true};
    static const LineChart dist{.chart = Chart::Dist, .fromOrigin = false};
    switch (chart) {
    case Chart::Co2:
        return co2;
    case Chart::Temp:
        return temp;
    case Chart::Dist:
        return dist;
    case Chart::Light:
        break;
    }
    throw RangeError();
}
