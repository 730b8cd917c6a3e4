#pragma once
// One descriptor per chart: what the chart window, the screen charts, the
// printed pages, the saved tables and the screen readers say of a chart, and
// its colours. Rows, readings and the print threshold are in chart.h, without
// widgets; the routines that draw a chart are found by its type beside the
// drawing (TGForm::redraw, printChart), which reads this table, and drawing
// positions stay there too.

#include "chart.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

#include <array>

// A text of the program's catalogues, kept in its context and translated
// each time it is shown, so that it follows the language installed.
struct Text {
    const char* context;
    const char* source;

    QString operator()() const { return QCoreApplication::translate(context, source); }
};

struct ChartInfo {
    Chart chart;
    Text tab;          // the tab's caption
    Text panelName;    // what a screen reader hears of the grid panel
    Text chartName;    // what a screen reader hears of the chart
    Text screenTitle;  // over the chart on the screen
    Text pageTitle;    // over the printed chart
    Text editName;     // of each grid edit, %1 the row's name
    Text pointName;    // of each point in the chart's description, %1 the row's name
    Text tableHeading; // the first column of a copied or saved table
    Text fileName;     // the chart in a suggested file name
    QColor panel;      // the grid panel's field
    QColor screenLine; // the screen chart's line and markers (the light chart: none)
    QColor pageLine;   // the printed chart's
};

// The descriptor of a chart.
const ChartInfo& chartInfo(Chart chart);

// A light source: a row of the light chart.
struct LightSource {
    Text gridName;  // the grid's row label: "Lamp" for the white lamp
    Text chartName; // under its bar, on the page and in a table: "White"
    QColor colour;  // its bar's fill, on the screen and on the page
};

// The light sources, top to bottom in the grid, left to right on the chart:
// candle, white lamp, green, blue, red.
const std::array<LightSource, 5>& lightSources();

// Row k's name as the grid shows it: the light source, or the condition's
// number (the level, the temperature in C, the distance in cm).
QString gridRowName(Chart chart, int row);
// Row k's name under the chart, on the page, in a table and to a screen
// reader: the light source as the chart names it, or the condition's number.
QString chartRowName(Chart chart, int row);
