#pragma once
// The printed charts. Each draws one chart of the readings as a whole page,
// every design position multiplied by the print scale, on a page canvas that
// is in its initial state. The Print button's handler begins the document,
// calls printChart and ends it; saving a chart as a PDF page calls it too.

#include "chart.h"

class PageCanvas;

// The printing routine of the chart, one of those below.
void printChart(Chart chart, PageCanvas& page, int scale);

void printLightChart(PageCanvas& page, int scale);
void printCo2Chart(PageCanvas& page, int scale);
void printTempChart(PageCanvas& page, int scale);
void printDistChart(PageCanvas& page, int scale);
