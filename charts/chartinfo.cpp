#include "chartinfo.h"

#include "controls.h"
#include "errortypes.h"

// The texts keep the catalogue contexts they have always had: the window's
// own (TGForm), the charts' (Charts) and the menu's (ChartMenu). The titles
// differ between the screen, the page and the screen reader, as designed.
const ChartInfo& chartInfo(Chart chart)
{
    static const std::array<ChartInfo, 4> charts{{
        {.chart = Chart::Light,
         .tab = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Light source")},
         .panelName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Readings for each light source")},
         .chartName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Plot of oxygen rate against light source")},
         .screenTitle = {"Charts", QT_TRANSLATE_NOOP("Charts", "Plot of oxygen rate against light source")},
         .pageTitle = {"Charts", QT_TRANSLATE_NOOP("Charts", "Plot of oxygen rate against light source")},
         .editName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Oxygen rate for %1")},
         .pointName = {"TGForm", "%1 "}, // the source's name alone
         .tableHeading = {"ChartMenu", QT_TRANSLATE_NOOP("ChartMenu", "Light source")},
         .fileName = {"ChartMenu", QT_TRANSLATE_NOOP("ChartMenu", "light source")},
         .panel = Colour::Green,
         .screenLine = QColor(),
         .pageLine = QColor()},
        {.chart = Chart::Co2,
         .tab = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Carbon dioxide")},
         .panelName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Readings for each carbon dioxide level")},
         .chartName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Plot of oxygen rate against carbon dioxide")},
         .screenTitle = {"Charts", QT_TRANSLATE_NOOP("Charts", "Plot of oxygen rate against Carbon Dioxide")},
         .pageTitle = {"Charts", QT_TRANSLATE_NOOP("Charts", "Plot of oxygen rate against carbon dioxide")},
         .editName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Oxygen rate at carbon dioxide level %1")},
         .pointName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "level %1 ")},
         .tableHeading = {"ChartMenu", QT_TRANSLATE_NOOP("ChartMenu", "Carbon dioxide (arbitrary units)")},
         .fileName = {"ChartMenu", QT_TRANSLATE_NOOP("ChartMenu", "carbon dioxide")},
         .panel = Colour::Maroon,
         .screenLine = Colour::Blue,
         .pageLine = Colour::Olive},
        {.chart = Chart::Temp,
         .tab = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Temperature")},
         .panelName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Readings for each temperature")},
         .chartName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Plot of oxygen rate against temperature")},
         .screenTitle = {"Charts", QT_TRANSLATE_NOOP("Charts", "Plot of oxygen rate against temperature")},
         .pageTitle = {"Charts", QT_TRANSLATE_NOOP("Charts", "Plot of oxygen rate against temperature")},
         .editName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Oxygen rate at %1 °C")},
         .pointName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "%1 °C ")},
         .tableHeading = {"ChartMenu", QT_TRANSLATE_NOOP("ChartMenu", "Temperature (C)")},
         .fileName = {"ChartMenu", QT_TRANSLATE_NOOP("ChartMenu", "temperature")},
         .panel = Colour::Navy,
         .screenLine = Colour::Blue,
         .pageLine = Colour::Blue},
        {.chart = Chart::Dist,
         .tab = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Distance")},
         .panelName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Readings for each distance")},
         .chartName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Plot of oxygen rate against distance")},
         .screenTitle = {"Charts", QT_TRANSLATE_NOOP("Charts", "Plot of oxygen rate against distance")},
         .pageTitle = {"Charts", QT_TRANSLATE_NOOP("Charts", "Plot of oxygen rate against light intensity")},
         .editName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "Oxygen rate at %1 cm")},
         .pointName = {"TGForm", QT_TRANSLATE_NOOP("TGForm", "%1 cm ")},
         .tableHeading = {"ChartMenu", QT_TRANSLATE_NOOP("ChartMenu", "Distance (cm)")},
         .fileName = {"ChartMenu", QT_TRANSLATE_NOOP("ChartMenu", "distance")},
         .panel = Colour::Red,
         .screenLine = Colour::Red,
         .pageLine = Colour::Red},
    }};
    return charts[std::size_t(tabOf(chart))];
}

const std::array<LightSource, 5>& lightSources()
{
    // The order is that of elements 0..4 of LightReadings, so moving an entry would put another
    // source's name and colour on a reading. Row 1 is "Lamp" in the grid but "White" on the chart,
    // which is why each source carries two names.
    static const std::array<LightSource, 5> sources{{
        {{"TGForm", QT_TRANSLATE_NOOP("TGForm", "Candle")},
         {"Charts", QT_TRANSLATE_NOOP("Charts", "Candle")},
         Colour::Yellow},
        {{"TGForm", QT_TRANSLATE_NOOP("TGForm", "Lamp")},
         {"Charts", QT_TRANSLATE_NOOP("Charts", "White")},
         Colour::Silver},
        {{"TGForm", QT_TRANSLATE_NOOP("TGForm", "Green")},
         {"Charts", QT_TRANSLATE_NOOP("Charts", "Green")},
         Colour::Green},
        {{"TGForm", QT_TRANSLATE_NOOP("TGForm", "Blue")},
         {"Charts", QT_TRANSLATE_NOOP("Charts", "Blue")},
         Colour::Blue},
        {{"TGForm", QT_TRANSLATE_NOOP("TGForm", "Red")}, {"Charts", QT_TRANSLATE_NOOP("Charts", "Red")}, Colour::Red},
    }};
    return sources;
}

namespace {

const LightSource& lightSource(int row)
{
    // The row is tested while still signed; a negative one cast to size_t would become a huge
    // index.
    if (row < 0 || row >= int(lightSources().size()))
        throw RangeError();
    return lightSources()[std::size_t(row)];
}

} // namespace

QString gridRowName(Chart chart, int row)
{
    if (chart == Chart::Light)
        return lightSource(row).gridName();
    return QString::number(rowCondition(chart, row));
}

QString chartRowName(Chart chart, int row)
{
    if (chart == Chart::Light)
        return lightSource(row).chartName();
    // Distances come from DistSteps here, so it must be filled before a distance chart's rows are
    // named.
    return QString::number(rowCondition(chart, row));
}
