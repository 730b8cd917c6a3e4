// The chart window's menu: copying and saving the chart on show and its
// readings. The save dialog is answered by a stand-in that gives the file
// name at once, except where Qt's own dialog itself is under test. Saved
// pages are rendered with pdftoppm and measured in inches.

#include "simfixture.h"

#include "canvas.h"
#include "export.h"
#include "readings.h"
#include "tgform.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QTabBar>
#include <QTemporaryDir>

#include <optional>

namespace {

// Gives the file name and type set beforehand; counts how often it was asked.
class AnsweringDialog : public SaveDialog {
public:
    SaveChoice choose(QWidget*, const QString&, const QString&, const QStringList& filters) override
    {
        ++asked;
        offered = filters;
        return answer;
    }
    SaveChoice answer;
    QStringList offered;
    int asked = 0;
};

// The menu's four entries, in their order.
enum Entry { CopyChart, SaveChart, CopyReadings, SaveReadings };

QImage readImage(const QString& fileName)
{
    QImage image(fileName);
    return image.convertToFormat(QImage::Format_RGB32);
}

QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A CSV text split into rows of fields: quoted fields may hold commas,
// doubled quotes and line ends; rows end in CRLF.
QList<QStringList> parseCsv(const QString& text, bool* wellFormed)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    *wellFormed = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row.append(field);
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('"')) {
            *wellFormed = false; // a bare line end or quote outside quotes
            field += c;
        } else {
            field += c;
        }
    }
    if (quoted || !field.isEmpty() || !row.isEmpty())
        *wellFormed = false; // the last row must end in CRLF
    return rows;
}

// Where a dark line lies on a page rendered at Dpi dots per inch, in inches.
struct Axes {
    double verticalX = -1; // the longest dark column
    double verticalTop = -1;
    double horizontalY = -1; // the longest dark row
    double horizontalRight = -1;
};

constexpr int Dpi = 150;

Axes findAxes(const QImage& page)
{
    auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 100; };
    Axes axes;
    int longest = 0;
    for (int x = 0; x < page.width(); ++x)
        for (int y = 0, run = 0; y < page.height(); ++y) {
            run = dark(x, y) ? run + 1 : 0;
            if (run > longest) {
                longest = run;
                axes.verticalX = double(x) / Dpi;
                axes.verticalTop = double(y - run + 1) / Dpi;
            }
        }
    longest = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0, run = 0; x < page.width(); ++x) {
            run = dark(x, y) ? run + 1 : 0;
            if (run > longest) {
                longest = run;
                axes.horizontalY = double(y) / Dpi;
                axes.horizontalRight = double(x + 1) / Dpi;
            }
        }
    return axes;
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuOnTheChart_data();
    void menuOnTheChart();
    void chartPictureIsTheScreenChart_data();
    void chartPictureIsTheScreenChart();
    void pageHasTheDesignedSize_data();
    void pageHasTheDesignedSize();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void readingsReadBack_data();
    void readingsReadBack();
    void rowsWithoutAReadingAreEmpty_data();
    void rowsWithoutAReadingAreEmpty();
    void csvQuoting_data();
    void csvQuoting();
    void writeFailures_data();
    void writeFailures();
    void fileDialogAsksBeforeReplacing();
    void cancelledDialogSavesNothing();

private:
    void typeOver(const char* name, const QString& text);
    void clickTab(int tab);
    QMenu* menu() const { return Forms::GForm->findChild<QMenu*>(QStringLiteral("ChartMenu")); }
    void choose(Entry entry) { menu()->actions().at(entry)->trigger(); }
    QString path(const QString& name) const { return dir->filePath(name); }

    SimFixture fixture;
    AnsweringDialog dialog;
    QString box; // the text of the last error box
    // A folder of each case's own: no case finds another's files.
    std::optional<QTemporaryDir> dir;
};

// Every case starts from the program's start: its own windows, no readings
// and an empty folder, whatever the case before typed and saved.
void TestExport::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    clearReadings();
    fixture.start();
    dialog = AnsweringDialog();
    SaveDialog::install(&dialog);
    Forms::GForm->show();
    Forms::GForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Forms::GForm));
    clickTab(0);
}

void TestExport::cleanup()
{
    SaveDialog::install(nullptr);
    if (menu()->isVisible())
        menu()->hide();
    closeStrayModals();
    fixture.stop();
    dir.reset();
}

void TestExport::typeOver(const char* name, const QString& text)
{
    auto* edit = Forms::GForm->findChild<QLineEdit*>(QString::fromLatin1(name));
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void TestExport::clickTab(int tab)
{
    QTabBar* tabs = Forms::GForm->Tab2;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    QCOMPARE(tabs->currentIndex(), tab);
}

void TestExport::menuOnTheChart_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("right-click on the light chart") << 0 << false;
    QTest::newRow("right-click on the distance chart") << 3 << false;
    QTest::newRow("context-menu key in a carbon dioxide edit") << 1 << true;
}

void TestExport::menuOnTheChart()
{
    QFETCH(int, tab);
    QFETCH(bool, byKey);
    clickTab(tab);
    ImageControl* chart = Forms::GForm->chartOnShow();
    QVERIFY(chart->isVisible());
    if (byKey) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(focus));
        QContextMenuEvent request(QContextMenuEvent::Keyboard, focus->rect().center(),
                                  focus->mapToGlobal(focus->rect().center()));
        QApplication::sendEvent(focus, &request);
    } else {
        // Through the window, as the platform delivers a click: the
        // right button's release brings the menu request.
        QTest::mouseClick(Forms::GForm->windowHandle(), Qt::RightButton, {},
                          chart->mapTo(Forms::GForm, QPoint(200, 150)));
    }
    QTRY_VERIFY(menu()->isVisible());
    QStringList texts;
    for (QAction* action : menu()->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Copy chart", "Save chart as...", "Copy readings", "Save readings as..."}));
    // The menu stands over the chart.
    QVERIFY(QRect(chart->mapToGlobal(QPoint(0, 0)), chart->size()).contains(menu()->pos()));
    // Opened by the key, it opens on its first item, which a screen reader
    // reads at once; the mouse's menu waits for the pointer.
    QCOMPARE(menu()->activeAction(), byKey ? menu()->actions().constFirst() : nullptr);
    menu()->hide();
}

void TestExport::chartPictureIsTheScreenChart_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("typing"); // edit name, text, edit name, text...
    QTest::newRow("light source: no points needed") << 0 << QStringList{"Source", "3"};
    QTest::newRow("light source") << 0 << QStringList{"Source", "80", "Edit23", "100", "Edit2", "45"};
    QTest::newRow("carbon dioxide") << 1 << QStringList{"C1", "10", "c5", "60", "c11", "90"};
    QTest::newRow("temperature") << 2 << QStringList{"Temp4", "60", "Temp9", "5"};
    QTest::newRow("distance") << 3 << QStringList{"d1", "95", "d12", "4"};
}

void TestExport::chartPictureIsTheScreenChart()
{
    QFETCH(int, tab);
    QFETCH(QStringList, typing);
    clickTab(tab);
    for (qsizetype i = 0; i + 1 < typing.size(); i += 2)
        typeOver(qPrintable(typing[i]), typing[i + 1]);
    const QImage screen = Forms::GForm->chartOnShow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.size(), Forms::GForm->chartOnShow()->size());

    QApplication::clipboard()->clear();
    choose(CopyChart);
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), screen);

    // A bare name with the picture type chosen, and a .png name.
    for (const QString& name : {QStringLiteral("bare"), QStringLiteral("named.png")}) {
        const QString file = path(QStringLiteral("chart-%1-%2").arg(tab).arg(name));
        dialog.answer = {file, QStringLiteral("PNG picture (*.png)")};
        choose(SaveChart);
        QVERIFY(dialog.asked > 0);
        QCOMPARE(readImage(file), screen);
        QVERIFY(readFile(file).startsWith("\x89PNG"));
    }
    QCOMPARE(dialog.offered, (QStringList{"PNG picture (*.png)", "PDF document (*.pdf)"}));
}

void TestExport::pageHasTheDesignedSize_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("printScale"); // the printer setting; the page does not follow it
    QTest::addColumn<double>("axisX");      // design units, 1/300 inch from the margin
    QTest::addColumn<double>("axisTop");
    QTest::addColumn<double>("baseline");
    QTest::addColumn<double>("axisRight");
    QTest::newRow("carbon dioxide") << 1 << 2 << 400.0 << 100.0 << 1300.0 << 2000.0;
    QTest::newRow("carbon dioxide, printer set to 300 dpi") << 1 << 1 << 400.0 << 100.0 << 1300.0 << 2000.0;
    QTest::newRow("temperature") << 2 << 3 << 400.0 << 100.0 << 1300.0 << 2000.0;
    QTest::newRow("distance") << 3 << 2 << 500.0 << 100.0 << 1300.0 << 2000.0;
}

void TestExport::pageHasTheDesignedSize()
{
    QFETCH(int, tab);
    QFETCH(int, printScale);
    QFETCH(double, axisX);
    QFETCH(double, axisTop);
    QFETCH(double, baseline);
    QFETCH(double, axisRight);
    PrintScale = printScale;
    clickTab(tab);
    // Lines that rise and fall, so that no stretch of them is as long as an
    // axis; far too few readings to print, but saving has no minimum.
    for (int k = 0; k <= 10; ++k)
        Co2Readings[k] = 9 * k;
    for (int k = 0; k < 9; ++k)
        TempReadings[k] = 10 * k + 10;
    for (int k = 0; k < 12; ++k)
        DistReadings[k] = 100 - 8 * k;
    const QString file = path(QStringLiteral("page-%1-%2.pdf").arg(tab).arg(printScale));
    dialog.answer = {file, QStringLiteral("PNG picture (*.png)")}; // the .pdf suffix decides
    choose(SaveChart);
    PrintScale = 2;
    QVERIFY(readFile(file).startsWith("%PDF"));

    const QString rendered = path(QStringLiteral("page-%1-%2").arg(tab).arg(printScale));
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"),
                                QStringLiteral("-singlefile"), file, rendered}),
             0);
    const QImage page(rendered + QStringLiteral(".pgm"));
    QVERIFY(!page.isNull());
    // A4 (the test runs in a metric locale): 8.27 x 11.69 inches.
    QVERIFY(qAbs(page.width() / double(Dpi) - 8.27) < 0.015);
    QVERIFY(qAbs(page.height() / double(Dpi) - 11.69) < 0.015);

    // The axes at their design positions: 300 units to the inch, from a
    // quarter-inch margin; within one pixel of the rendering (1/150 inch) and
    // the pen's own width.
    const Axes axes = findAxes(page);
    const double margin = 0.25;
    const double tolerance = 0.015;
    auto inches = [](double units) { return units / 300.0; };
    QVERIFY2(qAbs(axes.verticalX - (margin + inches(axisX))) < tolerance, qPrintable(QString::number(axes.verticalX)));
    QVERIFY2(qAbs(axes.verticalTop - (margin + inches(axisTop))) < tolerance,
             qPrintable(QString::number(axes.verticalTop)));
    QVERIFY2(qAbs(axes.horizontalY - (margin + inches(baseline))) < tolerance,
             qPrintable(QString::number(axes.horizontalY)));
    QVERIFY2(qAbs(axes.horizontalRight - (margin + inches(axisRight))) < tolerance,
             qPrintable(QString::number(axes.horizontalRight)));
    // The chart's size: the axes are 4 inches high and 5 1/3 (or 5) wide.
    QVERIFY(qAbs((axes.horizontalY - axes.verticalTop) - inches(baseline - axisTop)) < 2 * tolerance);
    QVERIFY(qAbs((axes.horizontalRight - axes.verticalX) - inches(axisRight - axisX)) < 2 * tolerance);

    // Every font is embedded in the file.
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {file});
    QVERIFY(fonts.waitForFinished());
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                     Qt::SkipEmptyParts);
    QVERIFY2(lines.size() > 2, "no fonts in the page");
    for (const QString& line : lines.mid(2)) {
        // name type encoding emb sub uni object ID
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == QLatin1String("yes"), qPrintable(line));
    }
}

void TestExport::paperFollowsTheLocale_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QSizeF>("inches");
    QTest::newRow("metric: A4") << int(QLocale::MetricSystem) << QSizeF(8.27, 11.69);
    QTest::newRow("United States: Letter") << int(QLocale::ImperialUSSystem) << QSizeF(8.5, 11);
    QTest::newRow("United Kingdom: A4") << int(QLocale::ImperialUKSystem) << QSizeF(8.27, 11.69);
}

void TestExport::paperFollowsTheLocale()
{
    QFETCH(int, system);
    QFETCH(QSizeF, inches);
    const QPageSize paper = paperFor(QLocale::MeasurementSystem(system));
    const QSizeF size = paper.size(QPageSize::Inch);
    QVERIFY(qAbs(size.width() - inches.width()) < 0.01);
    QVERIFY(qAbs(size.height() - inches.height()) < 0.01);

    // On Letter too the chart keeps its size.
    for (int k = 0; k <= 10; ++k)
        Co2Readings[k] = 5 * k;
    const QString file = path(QStringLiteral("paper-%1.pdf").arg(system));
    saveChartPage(Chart::Co2, file, paper);
    const QString rendered = path(QStringLiteral("paper-%1").arg(system));
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"),
                                QStringLiteral("-singlefile"), file, rendered}),
             0);
    const QImage page(rendered + QStringLiteral(".pgm"));
    QVERIFY(qAbs(page.width() / double(Dpi) - inches.width()) < 0.015);
    QVERIFY(qAbs(page.height() / double(Dpi) - inches.height()) < 0.015);
    const Axes axes = findAxes(page);
    QVERIFY(qAbs((axes.horizontalY - axes.verticalTop) - 4.0) < 0.03);
    QVERIFY(qAbs((axes.horizontalRight - axes.verticalX) - 1600 / 300.0) < 0.03);
}

void TestExport::readingsReadBack_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("typing");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("conditions");
    QTest::addColumn<QStringList>("rates");
    QTest::newRow("light source")
        << 0 << QStringList{"Source", "12", "Edit23", "100", "Edit2", "7"} << "Light source"
        << QStringList{"Candle", "White", "Green", "Blue", "Red"} << QStringList{"12", "100", "", "", "7"};
    QTest::newRow("carbon dioxide, nothing typed: no row holds a reading")
        << 1 << QStringList{} << "Carbon dioxide (arbitrary units)"
        << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}
        << QStringList{"", "", "", "", "", "", "", "", "", "", ""};
    QTest::newRow("temperature, a typed 0 is a reading")
        << 2 << QStringList{"Temp1", "33", "Temp4", "0"} << "Temperature (C)"
        << QStringList{"5", "10", "15", "20", "25", "30", "35", "40", "45"}
        << QStringList{"33", "", "", "0", "", "", "", "", ""};
    QTest::newRow("distance")
        << 3 << QStringList{"d1", "90", "d2", "80.7", "d12", "2"} << "Distance (cm)"
        << QStringList{"10", "18", "20", "22", "24", "26", "30", "40", "50", "70", "100", "150"}
        << QStringList{"90", "80", "", "", "", "", "", "", "", "", "", "2"};
}

void TestExport::readingsReadBack()
{
    QFETCH(int, tab);
    QFETCH(QStringList, typing);
    QFETCH(QString, heading);
    QFETCH(QStringList, conditions);
    QFETCH(QStringList, rates);
    clickTab(tab);
    for (qsizetype i = 0; i + 1 < typing.size(); i += 2)
        typeOver(qPrintable(typing[i]), typing[i + 1]);

    QList<QStringList> expected{{heading, QStringLiteral("Oxygen rate (%)")}};
    for (qsizetype i = 0; i < conditions.size(); ++i)
        expected.append({conditions[i], rates[i]});

    const QString file = path(QStringLiteral("readings-%1.csv").arg(tab));
    dialog.answer = {file, QStringLiteral("CSV table (*.csv)")};
    choose(SaveReadings);
    bool wellFormed = false;
    const QByteArray bytes = readFile(file);
    QCOMPARE(parseCsv(QString::fromUtf8(bytes), &wellFormed), expected);
    QVERIFY(wellFormed);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));

    // The clipboard's table: two tab-separated columns, a line per row.
    choose(CopyReadings);
    QList<QStringList> pasted;
    for (const QString& line : QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        pasted.append(line.split(QLatin1Char('\t')));
    QCOMPARE(pasted, expected);
}

void TestExport::rowsWithoutAReadingAreEmpty_data()
{
    // Typing is key by key, so "150" passes through 1 and 15 before it is
    // refused, and "1o" through 1 before its error box.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("typing");
    QTest::addColumn<QString>("edit");  // the row looked at
    QTest::addColumn<QString>("shown"); // what its grid edit shows
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("point"); // what a screen reader hears of it
    QTest::addColumn<QStringList>("errorBoxes");
    QTest::addColumn<QString>("average"); // of the rate column, as a spreadsheet takes it
    const QString notANumber = QStringLiteral("'1o' is not a valid floating point value.");
    QTest::newRow("light: a row left empty is not 0")
        << 0 << QStringList{"Source", "45", "Edit23", "50", "Edit24", "40", "Edit1", "32"} << "Edit2" << ""
        << 4 << "Red no reading" << QStringList{} << "41.75";
    QTest::newRow("carbon dioxide: 150 refused after 15")
        << 1 << QStringList{"C2", "20", "C1", "150"} << "C1" << "150" << 0 << "level 0 no reading" << QStringList{}
        << "20";
    QTest::newRow("temperature: 1o after 1") << 2 << QStringList{"Temp2", "10", "Temp3", "1o"} << "Temp3" << "1o"
                                             << 2 << "15 °C no reading" << QStringList{notANumber} << "10";
    QTest::newRow("distance: 150 refused in the last row")
        << 3 << QStringList{"d1", "90", "d12", "150"} << "d12" << "150" << 11 << "150 cm no reading"
        << QStringList{} << "90";
}

void TestExport::rowsWithoutAReadingAreEmpty()
{
    QFETCH(int, tab);
    QFETCH(QStringList, typing);
    QFETCH(QString, edit);
    QFETCH(QString, shown);
    QFETCH(int, row);
    QFETCH(QString, point);
    QFETCH(QStringList, errorBoxes);
    QFETCH(QString, average);
    clickTab(tab);
    // The window is the program's one: its grid starts from what earlier
    // tests typed.
    for (QLineEdit* gridEdit : Forms::GForm->findChildren<QLineEdit*>())
        if (gridEdit->isVisible())
            gridEdit->clear();
    const QStringList boxes = errorBoxesDuring([&] {
        for (qsizetype i = 0; i + 1 < typing.size(); i += 2)
            typeOver(qPrintable(typing[i]), typing[i + 1]);
    });
    QCOMPARE(boxes, errorBoxes);
    QCOMPARE(Forms::GForm->findChild<QLineEdit*>(edit)->text(), shown);

    const QString file = path(QStringLiteral("empty-rows-%1.csv").arg(tab));
    dialog.answer = {file, QStringLiteral("CSV table (*.csv)")};
    choose(SaveReadings);
    bool wellFormed = false;
    const QList<QStringList> saved = parseCsv(QString::fromUtf8(readFile(file)), &wellFormed);
    QVERIFY(wellFormed);
    QCOMPARE(saved.value(row + 1).value(1), QString());
    choose(CopyReadings);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(row + 1).section(QLatin1Char('\t'), 1), QString());

    // The rate column's average as a spreadsheet takes it: over the fields
    // that hold a number, the empty ones left out.
    double sum = 0;
    int count = 0;
    for (qsizetype i = 1; i < saved.size(); ++i)
        if (!saved[i].value(1).isEmpty()) {
            sum += saved[i].value(1).toDouble();
            ++count;
        }
    QVERIFY(count > 0);
    QCOMPARE(QString::number(sum / count), average);

    // A screen reader hears the row as holding nothing either.
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(Forms::GForm->chartOnShow());
    QVERIFY(chart);
    QVERIFY2(chart->text(QAccessible::Description).contains(point), qPrintable(chart->text(QAccessible::Description)));
}

void TestExport::csvQuoting_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "Oxygen rate (%)" << "Oxygen rate (%)";
    QTest::newRow("comma") << "a,b" << "\"a,b\"";
    QTest::newRow("quote") << "say \"50\"" << "\"say \"\"50\"\"\"";
    QTest::newRow("line end") << "two\nlines" << "\"two\nlines\"";
    QTest::newRow("non-ASCII") << "Temperature (\u00b0C)" << "Temperature (\u00b0C)";
}

void TestExport::csvQuoting()
{
    QFETCH(QString, field);
    QFETCH(QString, written);
    const QList<QStringList> table{{field, QStringLiteral("x")}};
    const QString csv = commaSeparated(table);
    QCOMPARE(csv, written + QStringLiteral(",x\r\n"));
    bool wellFormed = false;
    QCOMPARE(parseCsv(csv, &wellFormed), table);
    QVERIFY(wellFormed);
}

void TestExport::writeFailures_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("target");   // where the file goes: a folder named by the case
    QTest::addColumn<QString>("reason");   // part of the error box's text

    // Tests run as root, who may write where permission bits forbid it; these
    // are places nobody can write: /proc takes no new files, a regular file
    // has no files under it, and a file size limit stands for a full disk.
    QTest::newRow("picture into /proc") << int(SaveChart) << "/proc/chart.png" << "";
    QTest::newRow("page under a regular file") << int(SaveChart) << "FILE/chart.pdf" << "Not a directory";
    QTest::newRow("readings into /proc") << int(SaveReadings) << "/proc/readings.csv" << "";
    QTest::newRow("picture over a folder") << int(SaveChart) << "FOLDER" << "";
    QTest::newRow("picture on a full disk") << int(SaveChart) << "FULL/chart.png" << "File too large";
    QTest::newRow("page on a full disk") << int(SaveChart) << "FULL/chart.pdf" << "File too large";
    QTest::newRow("readings on a full disk") << int(SaveReadings) << "FULL/readings.csv" << "File too large";
}

void TestExport::writeFailures()
{
    QFETCH(int, entry);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    typeOver("Source", "40");
    typeOver("Edit24", "60");
    const QImage chartBefore = Forms::GForm->chartOnShow()->canvas().image();
    auto lightReadings = [] {
        QList<int> values;
        for (int k = 0; k < 10; ++k)
            values.append(LightReadings[k]);
        return values;
    };
    const QList<int> readingsBefore = lightReadings();

    QString file = target;
    const QByteArray good = "a good file that was there before";
    if (target.startsWith(QLatin1String("FILE/"))) {
        writeFile(path(QStringLiteral("plain")), good);
        file = path(QStringLiteral("plain/") + target.mid(5));
    } else if (target == QLatin1String("FOLDER")) {
        file = path(QStringLiteral("folder.png"));
        QVERIFY(QDir().mkpath(file));
    } else if (target.startsWith(QLatin1String("FULL/"))) {
        // A folder of its own, to see that nothing is left behind in it.
        const QString folder = path(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        file = QDir(folder).filePath(target.mid(5));
        writeFile(file, good);
    }

    dialog.answer = {file, QStringLiteral("PNG picture (*.png)")};
    const QStringList boxes = errorBoxesDuring([&] {
        std::unique_ptr<FileSizeLimit> full;
        if (target.startsWith(QLatin1String("FULL/")))
            full = std::make_unique<FileSizeLimit>(40);
        choose(Entry(entry));
    });
    QCOMPARE(boxes.size(), 1);
    box = boxes.first();
    const QString what = entry == SaveChart ? QStringLiteral("The chart") : QStringLiteral("The readings");
    QVERIFY2(box.startsWith(what + QStringLiteral(" could not be saved as ") + file + QStringLiteral(": ")),
             qPrintable(box));
    QVERIFY2(box.contains(reason), qPrintable(box));
    QVERIFY2(box.size() > what.size() + file.size() + 25, qPrintable(box)); // a reason is given

    // Nothing else changed, and a file that was there is whole.
    QCOMPARE(lightReadings(), readingsBefore);
    QCOMPARE(Forms::GForm->chartOnShow()->canvas().image(), chartBefore);
    QCOMPARE(Forms::GForm->Tab2->currentIndex(), 0);
    QVERIFY(Forms::GForm->isVisible());
    if (target.startsWith(QLatin1String("FULL/"))) {
        QCOMPARE(readFile(file), good);
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files),
                 QStringList{QFileInfo(file).fileName()}); // no leftovers
    }

    // With room again, the same save succeeds.
    if (target.startsWith(QLatin1String("FULL/"))) {
        choose(Entry(entry));
        QVERIFY(readFile(file) != good);
    }
}

void TestExport::fileDialogAsksBeforeReplacing()
{
    SaveDialog::install(nullptr); // Qt's own dialog
    const QString file = path(QStringLiteral("replace.csv"));
    writeFile(file, "kept");
    typeOver("Source", "25");

    // First "No" to replacing: nothing is written; then "Yes".
    for (const bool replace : {false, true}) {
        QStringList seen;
        whenModal([&](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            seen << (files ? QStringLiteral("file dialog") : modal->objectName());
            if (!files)
                return modal->hide();
            seen << (files->testOption(QFileDialog::DontUseNativeDialog) ? "non-native" : "native");
            seen << files->nameFilters();
            whenModal([&, replace](QWidget* question) {
                auto* box = qobject_cast<QMessageBox*>(question);
                seen << (box ? QStringLiteral("asks") : question->objectName());
                if (box)
                    box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                else
                    question->hide();
                if (!replace)
                    files->reject();
            });
            files->selectFile(file);
            static_cast<QDialog*>(files)->accept();
        });
        choose(SaveReadings);
        QCOMPARE(seen, (QStringList{"file dialog", "non-native", "CSV table (*.csv)", "asks"}));
        if (replace)
            QVERIFY(readFile(file).startsWith("Light source,Oxygen rate (%)\r\nCandle,25\r\n"));
        else
            QCOMPARE(readFile(file), QByteArray("kept"));
    }

    // A bare name gets the chosen type's suffix.
    whenModal([&](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        if (!files)
            return modal->hide();
        // The pupil picks the second type in the list.
        auto* types = files->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(files->selectedNameFilter(), QStringLiteral("PDF document (*.pdf)"));
        files->selectFile(path(QStringLiteral("bare")));
        static_cast<QDialog*>(files)->accept();
    });
    choose(SaveChart);
    QVERIFY(readFile(path(QStringLiteral("bare.pdf"))).startsWith("%PDF"));
}

void TestExport::cancelledDialogSavesNothing()
{
    dialog.answer = {};
    const QStringList before = QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    choose(SaveChart);
    choose(SaveReadings);
    QCOMPARE(dialog.asked, 2);
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

VODRIN_TEST_MAIN(TestExport)
#include "tst_export.moc"
