#include "export.h"

#include "chartinfo.h"
#include "printing.h"

#include "canvas.h"
#include "errorreport.h"
#include "errortypes.h"
#include "pagecanvas.h"
#include "savefile.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMenu>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>

namespace {

// Not owned: whoever installs a dialog must keep it alive until another one, or nullptr, is
// installed.
SaveDialog* installed = nullptr;

// The file types offered, in the pupil's language; each ends in its pattern,
// which gives a bare name its suffix.
QString pngFilter()
{
    return ChartMenu::tr("PNG picture (*.png)");
}

QString pdfFilter()
{
    return ChartMenu::tr("PDF document (*.pdf)");
}

QString csvFilter()
{
    return ChartMenu::tr("CSV table (*.csv)");
}

// The printed page has one design unit per printer pixel at this resolution
// with the print scale 1: 1/300 inch.
constexpr int PageResolution = 300;
// The page's drawing starts this far in from the paper's corner, about where
// a printer's printable area starts.
constexpr qreal PageMarginPoints = 18; // 1/4 inch

// The file type a name says by its suffix, or else the type chosen in the dialog.
bool isPdf(const SaveChoice& choice)
{
    // The typed suffix outranks the chosen type: "plot.PDF" is a PDF even with the PNG type
    // selected. Any other suffix, as in "plot.v2", leaves the decision to the filter, which is
    // compared as translated text.
    const QString suffix = QFileInfo(choice.fileName).suffix();
    if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return true;
    if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return false;
    return choice.filter == pdfFilter();
}

PlatformError saveError(const QString& what, const QString& fileName, const QString& reason)
{
    // The three-argument arg replaces its markers in one pass, so a "%1" inside a file name is not
    // taken for a placeholder. The error is returned, and the caller throws it.
    return PlatformError(QCoreApplication::translate("SaveFile", "%1 could not be saved as %2: %3")
                             .arg(what, QDir::toNativeSeparators(fileName), reason));
}

QString csvField(const QString& field)
{
    static const QString special = QStringLiteral(",\"\r\n");
    // The first special character settles it, and the whole field is then quoted with its inner
    // quotes doubled: 5" lamp becomes "5"" lamp".
    for (QChar c : field)
        if (special.contains(c)) {
            QString quoted = field;
            quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
            return QLatin1Char('"') + quoted + QLatin1Char('"');
        }
    return field;
}

} // namespace

SaveDialog& SaveDialog::current()
{
    // One static object serves every call, which is how the folder last used is remembered between
    // saves.
    static FileSaveDialog files;
    return installed ? *installed : files;
}

void SaveDialog::install(SaveDialog* dialog)
{
    installed = dialog;
}

SaveChoice FileSaveDialog::choose(QWidget* parent, const QString& caption, const QString& suggested,
                                  const QStringList& filters)
{
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // This also catches a remembered folder that has been removed since the last save.
    if (m_folder.isEmpty() || !QDir(m_folder).exists())
        m_folder = QDir::homePath();

    QFileDialog dialog(parent, caption, QDir(m_folder).filePath(suggested));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // A bare name gets the suffix of the type chosen at the moment.
    auto suffixOf = [](const QString& filter) {
        // From "PNG picture (*.png)" this takes "png)" and drops the last character, leaving
        // "png". Translated filters must therefore still end in a single pattern of this form;
        // without "(*." the default suffix is empty.
        const qsizetype dot = filter.indexOf(QLatin1String("(*."));
        return dot < 0 ? QString() : filter.mid(dot + 3).chopped(1);
    };
    // The signal below only reports a later change of type, so the suffix for the first filter has
    // to be set here.
    dialog.setDefaultSuffix(suffixOf(filters.value(0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    SaveChoice choice{dialog.selectedFiles().first(), dialog.selectedNameFilter()};
    // Reached only after a name was accepted, so cancelling does not change the remembered folder.
    m_folder = QFileInfo(choice.fileName).absolutePath();
    return choice;
}

QList<QStringList> readingsTable(Chart chart)
{
    QList<QStringList> table{{chartInfo(chart).tableHeading(), ChartMenu::tr("Oxygen rate (%)")}};
    for (int k = 0; k < rowCount(chart); ++k) {
        // An empty optional becomes an empty field, while a held 0 is written as "0". A
        // temperature row 3 holding 40 gives the fields "20" and "40".
        const std::optional<std::int32_t> rate = heldReading(chart, k);
        table.append({chartRowName(chart, k), rate ? QString::number(*rate) : QString()});
    }
    return table;
}

QString tabSeparated(const QList<QStringList>& table)
{
    QString text;
    for (const QStringList& row : table)
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QString commaSeparated(const QList<QStringList>& table)
{
    QString text;
    for (const QStringList& row : table) {
        QStringList fields;
        for (const QString& field : row)
            fields.append(csvField(field));
        // Each row is closed with CRLF, the last one included: "20" and "40" become 20,40 and a
        // line end.
        text += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    return text;
}

QPageSize paperFor(QLocale::MeasurementSystem system)
{
    return QPageSize(system == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

void saveChartPicture(const QImage& chart, const QString& fileName)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    // Encoding into the buffer first means a failure here throws before any file is written.
    if (!writer.write(chart))
        throw saveError(ChartMenu::tr("The chart"), fileName, writer.errorString());
    saveWholeFile(fileName, png.data(), ChartMenu::tr("The chart"));
}

void saveChartPage(Chart chart, const QString& fileName, const QPageSize& paper)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the canvas, the painter and the writer, in that order, before
        // the buffer they write into is read.
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("Vodrin"));
        writer.setResolution(PageResolution);
        // The margins are in points, the drawing in pixels: 18 points are 1/4 inch, or 75 pixels
        // at 300 dpi, and the painter's origin lies at that inner corner.
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait,
                                         QMarginsF(PageMarginPoints, PageMarginPoints, PageMarginPoints,
                                                   PageMarginPoints),
                                         QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer))
            throw saveError(ChartMenu::tr("The chart"), fileName, ChartMenu::tr("the page could not be begun"));
        PainterPageCanvas canvas(painter);
        // The page as a 300 dpi printer prints it with the print scale 1.
        printChart(chart, canvas, 1);
        // Ending the painter completes the document, so its result is checked before the bytes are
        // saved.
        if (!painter.end())
            throw saveError(ChartMenu::tr("The chart"), fileName, ChartMenu::tr("the page could not be finished"));
    }
    saveWholeFile(fileName, pdf.data(), ChartMenu::tr("The chart"));
}

void saveReadings(Chart chart, const QString& fileName)
{
    saveWholeFile(fileName, commaSeparated(readingsTable(chart)).toUtf8(), ChartMenu::tr("The readings"));
}

ChartMenu::ChartMenu(QWidget* window, ChartOnShow onShow)
    : QObject(window), m_window(window), m_onShow(std::move(onShow)), m_menu(new QMenu(window))
{
    m_menu->setObjectName(QStringLiteral("ChartMenu"));
    // The order matters beyond looks: the first item is the one made active when the menu is
    // opened by key.
    const std::array<std::pair<const char*, void (ChartMenu::*)(QObject*)>, 4> items{{
        {QT_TR_NOOP("Copy chart"), &ChartMenu::CopyChartClick},
        {QT_TR_NOOP("Save chart as..."), &ChartMenu::SaveChartClick},
        {QT_TR_NOOP("Copy readings"), &ChartMenu::CopyReadingsClick},
        {QT_TR_NOOP("Save readings as..."), &ChartMenu::SaveReadingsClick},
    }};
    for (const auto& [text, click] : items) {
        QAction* action = m_menu->addAction(tr(text));
        // The lambda copies the member pointer, because the items array is gone once the
        // constructor returns.
        connect(action, &QAction::triggered, this, handler([this, action, click = click] { (this->*click)(action); }));
    }
    // The grid edits keep their own menu for a right-click; the context-menu
    // key brings this one wherever the focus is in the window.
    window->installEventFilter(this);
    // The search covers nested children too, but only those that exist now; a control added later
    // would not be watched. The menu is itself a child of the window and is left out.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child != m_menu)
            child->installEventFilter(this);
}

bool ChartMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The right-button press that asks for the menu is taken by the chart:
    // a press that no control takes closes every menu in the browser, the
    // menu the press has just opened too.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        return watched == m_onShow.image();
    if (event->type() != QEvent::ContextMenu || watched == m_menu)
        return false;
    auto* request = static_cast<QContextMenuEvent*>(event);
    const bool byKey = request->reason() != QContextMenuEvent::Mouse;
    bool shown = false;
    guarded([&] {
        QWidget* chart = m_onShow.image();
        if (!byKey && watched != chart)
            return;
        m_menu->popup(byKey ? chart->mapToGlobal(chart->rect().center()) : request->globalPos());
        // Opened by a key, it opens on its first item, as desktop menus do:
        // a screen reader then reads the menu and that item at once.
        if (byKey)
            m_menu->setActiveAction(m_menu->actions().constFirst());
        shown = true;
    });
    return shown;
}

QImage ChartMenu::chartImage() const
{
    return m_onShow.image()->canvas().image();
}

void ChartMenu::CopyChartClick(QObject*)
{
    QApplication::clipboard()->setImage(chartImage());
}

void ChartMenu::SaveChartClick(QObject*)
{
    // Fetched once before the dialog, so the suggested name and a PDF page refer to the same
    // chart. For temperature the English suggestion is "temperature chart", without a suffix.
    const Chart chart = m_onShow.chart();
    const SaveChoice choice =
        SaveDialog::current().choose(m_window, tr("Save chart as"),
                                     tr("%1 chart").arg(chartInfo(chart).fileName()),
                                     {pngFilter(), pdfFilter()});
    if (choice.fileName.isEmpty())
        return;
    // The PDF is drawn anew from the readings by printChart, while the PNG is the image on the
    // screen's canvas. The paper follows the system's locale.
    if (isPdf(choice))
        saveChartPage(chart, choice.fileName, paperFor(QLocale::system().measurementSystem()));
    else
        saveChartPicture(chartImage(), choice.fileName);
}

void ChartMenu::CopyReadingsClick(QObject*)
{
    QApplication::clipboard()->setText(tabSeparated(readingsTable(m_onShow.chart())));
}

void ChartMenu::SaveReadingsClick(QObject*)
{
    const Chart chart = m_onShow.chart();
    const SaveChoice choice = SaveDialog::current().choose(
        m_window, tr("Save readings as"), tr("%1 readings").arg(chartInfo(chart).fileName()), {csvFilter()});
    if (choice.fileName.isEmpty())
        return;
    // CSV is the only type offered, so the content is CSV whatever suffix was typed.
    saveReadings(chart, choice.fileName);
}
