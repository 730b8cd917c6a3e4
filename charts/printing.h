#pragma once
// The printed charts. Each draws one chart of the readings as a whole page,
// every design position multiplied by the print scale, on a page canvas that
// is in its initial state. The Print button's handler begins the document,
// calls one of these and ends it.

class PageCanvas;

void printLightChart(PageCanvas& page, int scale);
void printCo2Chart(PageCanvas& page, int scale);
void printTempChart(PageCanvas& page, int scale);
void printDistChart(PageCanvas& page, int scale);

// Whether the chart on tab 0..3 has readings enough to be printed: their sum
// must pass 20 (light source, carbon dioxide) or 30 (temperature, distance).
bool enoughToPrint(int tab);
