#pragma once
// The chart window: four charts of the pupil's readings, each beside a grid
// of edits to type them into.
//
// Its handlers are in the files named after it:
//   tgform.cpp        the layout, and the window's own handlers: creation and
//                     showing, tab switching, the grid toggle, back to the
//                     simulation, Print and Setup
//   tgform_entry.cpp  the grid edits' change handlers
// What they call is written beside its subject: the chart frames and the four
// redraw routines in screencharts.cpp, the printed pages in printing.cpp, the
// printer resolution dialog in tsetit.cpp, and the window's menu for copying
// and saving charts and readings in export.cpp.

#include "chart.h"

#include <QList>
#include <QWidget>

#include <cstdint>

class ImageControl;
class News;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

// True while the chart window has its wide layout, with the grid in view.
extern bool GridShown;

class TGForm : public QWidget {
    Q_OBJECT
public:
    TGForm();

    // Controls the tests and the benchmarks reach by name.
    QTabBar* Tab2 = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* Setup = nullptr;
    QLabel* Label49 = nullptr; // the message area: "Error in value", "Printing", the print scale

    // The chart of the selected tab, the one on show.
    Chart shownChart() const;
    ImageControl* chartOnShow() const;
    // What a screen reader hears spoken of the window: a refused reading.
    const News& news() const { return *m_news; }

    void FormCreate(QObject* sender);
    void FormShow(QObject* sender);
    void Tab2Change(QObject* sender);
    void GButtonClick(QObject* sender);
    void BitBtn1Click(QObject* sender);
    void PrintButtonClick(QObject* sender);
    void SetupClick(QObject* sender);

    // Each wipes one chart's plotting area and plots it again from the readings.
    void DrawLightChart();
    void DrawCo2Chart();
    void DrawTempChart();
    void DrawDistChart();
    // The one of the four that draws the chart.
    void redraw(Chart chart);

    // The grid edits' change handlers.
    void SourceChange(QObject* sender);
    void C1Change(QObject* sender);
    void C2Change(QObject* sender);
    void C3Change(QObject* sender);
    void C4Change(QObject* sender);
    void c5Change(QObject* sender);
    void c6Change(QObject* sender);
    void c7Change(QObject* sender);
    void c8Change(QObject* sender);
    void c9Change(QObject* sender);
    void c10Change(QObject* sender);
    void c11Change(QObject* sender);
    void Temp1Change(QObject* sender);
    void Temp2Change(QObject* sender);
    void Temp3Change(QObject* sender);
    void Temp4Change(QObject* sender);
    void Temp5Change(QObject* sender);
    void Temp6Change(QObject* sender);
    void Temp7Change(QObject* sender);
    void Temp8Change(QObject* sender);
    void Temp9Change(QObject* sender);
    void d1Change(QObject* sender);
    void d2Change(QObject* sender);
    void d3Change(QObject* sender);
    void d4Change(QObject* sender);
    void d5Change(QObject* sender);
    void d6Change(QObject* sender);
    void d7Change(QObject* sender);
    void d8Change(QObject* sender);
    void d9Change(QObject* sender);
    void d10Change(QObject* sender);
    void d11Change(QObject* sender);
    void d12Change(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // A grid's panel, labels and edits, each edit bound to its handler.
    void buildGrid(Chart chart);
    // Under the light grid: the Tab key's picture and what it is for.
    void addTabKeyHint(QWidget* panel);
    void drawChartFrames();
    // The rule the 32 edits of the carbon dioxide, temperature and distance
    // grids share: the edit of row k of a chart was changed.
    void readingChange(Chart chart, int row);
    QList<QLineEdit*> shownGridEdits() const;
    // What a screen reader hears of the window: each edit by its row, each chart by what it plots.
    void nameForScreenReaders();
    // The keys that reach the rest of the window from the grid: the charts
    // switched by Ctrl+Tab and Ctrl+Page Down, and F6 between the grid and
    // the chart with its buttons.
    void bindKeys();
    void switchChart(int step);
    void switchArea();
    QList<QWidget*> controlStops() const;
    // The grid out of sight is no focus stop.
    void keepFocusInSight();
    QString gridButtonDescription() const;

    ImageControl* PB1 = nullptr; // PB1..PB4: the charts of tabs 0..3 (light, carbon dioxide, temperature, distance)
    ImageControl* PB2 = nullptr;
    ImageControl* PB3 = nullptr;
    ImageControl* PB4 = nullptr;
    QPushButton* GButton = nullptr; // shows or hides the grid
    QPushButton* BitBtn1 = nullptr; // "Vodrin": back to the main window; Esc clicks it
    // Each grid's edits, top to bottom; the panels and the charts, by tabOf().
    // The panels are named out of tab order (Panel3, Panel2, Panel1, Panel4);
    // the edits' names and handlers are listed with the grids' layout.
    QList<QLineEdit*> m_gridEdits[AllCharts.size()];
    QWidget* m_panels[AllCharts.size()] = {};
    ImageControl* m_surfaces[AllCharts.size()] = {};
    // The grid edit the focus left for the chart and its buttons, to come back to.
    QLineEdit* m_gridFocus = nullptr;
    // The grid edit the focus left as the grid went out of sight.
    QLineEdit* m_hiddenFocus = nullptr;
    News* m_news = nullptr;
};
