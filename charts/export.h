#pragma once
// Charts and readings out of the program: the chart window's own menu, on a
// right-click on the chart or the context-menu key, copies the chart on show
// or saves it as a picture (PNG) or a printed page (PDF), and copies or
// saves the chart's readings as a table (tab-separated text or CSV).
//
// A file is made in memory and then saved whole (saveWholeFile): it only
// replaces an old one once it is complete, so a failed save leaves a good
// file as it was. Every failure is raised as a PlatformError and reaches the
// error box; the readings and the window are never touched.
//
// A row that holds no reading (its edit empty, or showing text that was
// refused) leaves the program as an empty field: neither 0, which would
// count in a spreadsheet's average, nor the last value accepted, which the
// grid no longer shows. The chart itself still draws what the store holds.

#include "chart.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPageSize>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

class ImageControl;
class QMenu;
class QWidget;

// What the pupil chose in a save dialog.
struct SaveChoice {
    QString fileName; // empty: the dialog was cancelled
    QString filter;   // the file type chosen, one of the filters offered
};

// Asks for the name of a file to save in. The program asks with Qt's own
// file dialog; tests install one that answers at once.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;

    // filters are file types such as "PNG picture (*.png)", the first chosen
    // at the start; suggested is a file name without a folder.
    virtual SaveChoice choose(QWidget* parent, const QString& caption, const QString& suggested,
                              const QStringList& filters) = 0;

    // The dialog the program asks with: Qt's unless a test installed one.
    static SaveDialog& current();
    static void install(SaveDialog* dialog); // nullptr restores Qt's
};

// Qt's own file dialog, in its non-native form, which works the same on
// every desktop (a native one needs a desktop portal). It asks before it
// replaces a file, and adds the chosen type's suffix to a bare name.
class FileSaveDialog : public SaveDialog {
public:
    SaveChoice choose(QWidget* parent, const QString& caption, const QString& suggested,
                      const QStringList& filters) override;

private:
    QString m_folder; // where the last file was saved, for this run only
};

// The readings of a chart as a table: a row of headings, then one row per
// point of the chart in its order, the condition and the rate, the rate empty
// where the row holds no reading.
QList<QStringList> readingsTable(Chart chart);

// The table as text for the clipboard: tab-separated, one line per row.
QString tabSeparated(const QList<QStringList>& table);
// The table as CSV: comma-separated, CRLF line ends, fields quoted where
// they hold a comma, a quote or a line end.
QString commaSeparated(const QList<QStringList>& table);

// The paper a saved page is laid out on: Letter where the locale measures in
// US units, A4 everywhere else.
QPageSize paperFor(QLocale::MeasurementSystem system);

// Each raises PlatformError when the file cannot be written.
void saveChartPicture(const QImage& chart, const QString& fileName);
// The printed page of a chart, one design unit 1/300 inch.
void saveChartPage(Chart chart, const QString& fileName, const QPageSize& paper);
void saveReadings(Chart chart, const QString& fileName);

// What the menu asks of the window it belongs to, each time it is used.
struct ChartOnShow {
    std::function<Chart()> chart;          // which chart is on show
    std::function<ImageControl*()> image;  // the control that shows it
};

// The chart window's menu. It belongs to the window and answers a right-click
// on the chart on show, and the context-menu key anywhere in the window.
class ChartMenu : public QObject {
    Q_OBJECT
public:
    // Made once the window's controls are, which it watches for the key.
    ChartMenu(QWidget* window, ChartOnShow onShow);

    QMenu* menu() const { return m_menu; }

    void CopyChartClick(QObject* sender);
    void SaveChartClick(QObject* sender);
    void CopyReadingsClick(QObject* sender);
    void SaveReadingsClick(QObject* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QImage chartImage() const;

    QWidget* m_window;
    ChartOnShow m_onShow;
    QMenu* m_menu;
};
