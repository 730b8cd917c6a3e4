// A restless pupil: thousands of random clicks, keys, typed and pasted texts
// and jumps of the clock, in both windows and every dialog, with prints going
// to a recording print service. After every step the program must still
// agree with itself:
//   - the main window shows the formula's rate, one thermometer, one lamp;
//   - the chart window shows one chart and one grid, those of the chosen tab;
//   - every reading is 0..100 and matches what its edit shows (see
//     checkReadings for exactly what "matches" means);
//   - every text that is no number got its error box, and no other text did;
//   - a print prints the store as it is, or is refused when it should be;
//   - the print scale is the one the printer dialog shows.
// The run is deterministic: a fixed seed, the test's own clock, and dialogs
// answered from inside their loops in a fixed order. On a failure the seed,
// the step and the steps before it are printed.

#include "simfixture.h"

#include "controls.h"
#include "errorreport.h"
#include "errortypes.h"
#include "numconv.h"
#include "pagecanvas.h"
#include "recordingprintservice.h"
#include "readings.h"
#include "tgform.h"
#include "tsetit.h"

#include <QClipboard>
#include <QKeySequence>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTimer>

#include <array>
#include <map>
#include <optional>

namespace {

constexpr quint32 Seed = 20261217;
constexpr int Steps = 2000;

// The grid edits and the store element each one writes, grid by grid in the
// order of the tabs.
struct GridRow {
    const char* edit;
    int grid; // the tab: 0 light, 1 carbon dioxide, 2 temperature, 3 distance
    int element;
};

const std::array<GridRow, 37> Rows{{
    {"Source", 0, 0}, {"Edit23", 0, 1}, {"Edit24", 0, 2}, {"Edit1", 0, 3}, {"Edit2", 0, 4},
    {"C1", 1, 0},     {"C2", 1, 1},     {"C3", 1, 2},     {"C4", 1, 3},    {"c5", 1, 4},
    {"c6", 1, 5},     {"c7", 1, 6},     {"c8", 1, 7},     {"c9", 1, 8},    {"c10", 1, 9},
    {"c11", 1, 10},   {"Temp1", 2, 0},  {"Temp2", 2, 1},  {"Temp3", 2, 2}, {"Temp4", 2, 3},
    {"Temp5", 2, 4},  {"Temp6", 2, 5},  {"Temp7", 2, 6},  {"Temp8", 2, 7}, {"Temp9", 2, 8},
    {"d1", 3, 0},     {"d2", 3, 1},     {"d3", 3, 2},     {"d4", 3, 3},    {"d5", 3, 4},
    {"d6", 3, 5},     {"d7", 3, 6},     {"d8", 3, 7},     {"d9", 3, 8},    {"d10", 3, 9},
    {"d11", 3, 10},   {"d12", 3, 11},
}};

std::int32_t stored(const GridRow& row)
{
    switch (row.grid) {
    case 0: return LightReadings[row.element];
    case 1: return Co2Readings[row.element];
    case 2: return TempReadings[row.element];
    default: return DistReadings[row.element];
    }
}

// What an edit's text means to the program: a reading (an empty edit is a
// reading of 0), a number outside 0..100, or no number at all, which the
// conversion refuses with the message of its error box.
struct Meaning {
    enum Kind { Reading, OutOfRange, NoNumber } kind;
    std::int32_t value = 0;
    QString error;
};

Meaning meaningOf(const QString& text)
{
    if (text.isEmpty())
        return {Meaning::Reading, 0, {}};
    try {
        const std::int32_t v = textToInt32(text);
        return {v >= 0 && v <= 100 ? Meaning::Reading : Meaning::OutOfRange, v, {}};
    } catch (const Error& e) {
        return {Meaning::NoNumber, 0, errorBoxText(e.message())};
    }
}

// A chart prints when the sum of its readings is above this.
int printThreshold(int tab) { return tab == 0 || tab == 1 ? 20 : 30; }

// Qt's offscreen platform warns at every resize and raise that it cannot
// pass them on to a window manager, and the font lookup for other scripts
// warns about fonts it cannot shape them with; thousands of such lines
// would bury the test's own messages.
QtMessageHandler qtTestHandler = nullptr;

void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && (message.startsWith(QLatin1String("This plugin does not support")) ||
                                 message.contains(QLatin1String("OpenType support missing"))))
        return;
    qtTestHandler(type, context, message);
}

} // namespace

class TestRandomPupil : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void restlessPupil();

private:
    // The program, fresh; after the plant died or Exit was clicked, again.
    void startProgram();
    void watchEdits();
    QLineEdit* edit(const char* name) const { return Forms::GForm->findChild<QLineEdit*>(QLatin1String(name)); }

    // One random step; returns what it did, for the log.
    QString step();
    QString mainWindowStep();
    QString chartWindowStep();
    QString typeStep();
    QString pasteStep();
    QString printStep();
    QString setupStep();
    void checkPrint(int tab, int sum, bool enough, bool failed, bool printed, int newBoxes);
    QString randomText(bool forPaste);
    void type(const QString& text);

    // Answers every modal window as it opens, from inside its own loop.
    void answer(QWidget* modal, int depth);
    void advanceWithDialogsAnswered(qint64 ms, int depth);
    void closeWith(QWidget* modal, const char* button, int key);

    void checkChartWindow();
    void checkReadings();
    void checkPrintScale();

    SimFixture sim;
    RecordingPrintService printer;
    QRandomGenerator random{Seed};
    QTimer answerer;

    // The reading each edit's store element must hold, kept by the rules
    // below on every change of an edit's text.
    std::map<QString, std::int32_t> expected;
    // The error boxes the texts typed so far must have brought, and those
    // that came, in order.
    QStringList expectedErrors;
    QStringList errors;
    QStringList opened;      // the modal windows of this step, by name
    QStringList problems;    // what went wrong inside a dialog's loop
    std::optional<int> scaleAfterSetup;
    std::map<QString, int> seen; // how often each modal window opened
    int deaths = 0;
    int prints = 0;
    int refusals = 0;
    int typedErrors = 0;
};

void TestRandomPupil::init()
{
    qtTestHandler = qInstallMessageHandler(quietOffscreen);
    PrintService::install(&printer);
    connect(&answerer, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible())
            answer(modal, 0);
    });
    answerer.start(1);
    startProgram();
}

void TestRandomPupil::cleanup()
{
    answerer.stop();
    answerer.disconnect();
    sim.stop();
    PrintService::install(nullptr);
    qInstallMessageHandler(qtTestHandler);
}

void TestRandomPupil::startProgram()
{
    sim.start();
    expected.clear();
    for (const GridRow& row : Rows)
        expected[QLatin1String(row.edit)] = 0;
    watchEdits();
}

// Follows every change of every edit as the program's rules say it must be
// handled. The connection is made after the program's own, so it runs after
// the handler (and after the handler's error box has been answered).
void TestRandomPupil::watchEdits()
{
    for (const GridRow& row : Rows) {
        QLineEdit* e = edit(row.edit);
        QVERIFY2(e, row.edit);
        if (row.grid == 0) {
            // The five light edits are read again, top to bottom, on a change
            // of any of them; text that is no number stops the run there.
            connect(e, &QLineEdit::textChanged, this, [this] {
                for (int k = 0; k < 5; ++k) {
                    const Meaning m = meaningOf(edit(Rows[k].edit)->text());
                    if (m.kind == Meaning::NoNumber) {
                        expectedErrors << m.error;
                        ++typedErrors;
                        break;
                    }
                    if (m.kind == Meaning::Reading)
                        expected[QLatin1String(Rows[k].edit)] = m.value;
                }
            });
        } else {
            connect(e, &QLineEdit::textChanged, this, [this, name = QLatin1String(row.edit)](const QString& text) {
                const Meaning m = meaningOf(text);
                if (m.kind == Meaning::NoNumber) {
                    expectedErrors << m.error;
                    ++typedErrors;
                } else if (m.kind == Meaning::Reading)
                    expected[name] = m.value;
            });
        }
    }
}

void TestRandomPupil::restlessPupil()
{
    QStringList log;
    int stepNo = 0;
    for (; stepNo < Steps; ++stepNo) {
        opened.clear();
        const int boxesBefore = int(errors.size());
        const int expectedBefore = int(expectedErrors.size());
        log << QStringLiteral("%1: %2").arg(stepNo).arg(step());
        if (log.size() > 12)
            log.removeFirst();

        // Every text that is no number brought its error box, with its text.
        QCOMPARE(errors.mid(boxesBefore), expectedErrors.mid(expectedBefore));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
        if (QTest::currentTestFailed())
            break;
        if (endRequested()) { // the plant died or the pupil left: a fresh program
            sim.stop();
            if (QTest::currentTestFailed())
                break;
            startProgram();
            continue;
        }
        sim.checkDisplay();
        if (QTest::currentTestFailed())
            break;
        checkChartWindow();
        if (QTest::currentTestFailed())
            break;
        checkReadings();
        if (QTest::currentTestFailed())
            break;
        checkPrintScale();
        if (QTest::currentTestFailed())
            break;
    }
    if (QTest::currentTestFailed()) {
        qWarning("random pupil failed with seed %u at step %d; the last steps:\n  %s", Seed, stepNo,
                 qPrintable(log.join(QLatin1String("\n  "))));
        return;
    }
    qInfo("seed %u: %d steps, %d prints, %d refused, %d error boxes from typed texts, %d plants died", Seed, Steps,
          prints, refusals, typedErrors, deaths);
    // The run reached every part it is meant to reach.
    for (const char* name : {"HelpForm1", "AboutCO2", "AboutTemp", "AboutLight", "AboutBox", "Warning", "Zelbo",
                             "Twit", "Setit", "ErrorBox"})
        QVERIFY2(seen[QLatin1String(name)] > 0, name);
    QVERIFY(prints > 0);
    QVERIFY(refusals > 0);
    QVERIFY(typedErrors > 0);
}

QString TestRandomPupil::step()
{
    if (!Forms::GForm->isVisible() || random.bounded(5) < 2)
        return mainWindowStep();
    switch (random.bounded(10)) {
    case 0:
    case 1:
    case 2:
        return typeStep();
    case 3:
    case 4:
        return pasteStep();
    case 5:
        return printStep();
    case 6:
        return setupStep();
    default:
        return chartWindowStep();
    }
}

QString TestRandomPupil::mainWindowStep()
{
    static const char* const arrows[] = {"CO2UP", "CO2DOWN", "TUP", "TDOWN"};
    static const char* const helps[] = {"BitBtn2", "CO2H", "TH", "SH", "About"};
    switch (random.bounded(12)) {
    case 0:
    case 1:
    case 2: {
        const char* button = arrows[random.bounded(4)];
        sim.click(button);
        return QStringLiteral("click %1").arg(QLatin1String(button));
    }
    case 3:
        if (random.bounded(3) == 0) {
            // Carbon dioxide to the top, as a pupil trying the limits does:
            // the warning, and the plant's death if the clock runs on.
            const int clicks = 1 + random.bounded(10);
            for (int i = 0; i < clicks; ++i)
                sim.click("CO2UP");
            return QStringLiteral("click CO2UP %1 times (%2)").arg(clicks).arg(opened.join(QLatin1String(", ")));
        }
        sim.clickLamp();
        return QStringLiteral("click the lamp");
    case 4: {
        const QPoint at(random.bounded(405), random.bounded(17));
        QTest::mouseClick(sim.bar(), Qt::LeftButton, {}, at);
        return QStringLiteral("click Bar1 at %1, %2").arg(at.x()).arg(at.y());
    }
    case 5: {
        static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                                       Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[random.bounded(6)];
        QTest::keyClick(sim.bar(), key);
        return QStringLiteral("key %1 on Bar1").arg(QKeySequence(key).toString());
    }
    case 6:
    case 7: {
        const qint64 ms = random.bounded(70000);
        sim.advance(ms);
        return QStringLiteral("wait %1 ms").arg(ms);
    }
    case 8: {
        const char* button = helps[random.bounded(5)];
        sim.click(button);
        return QStringLiteral("click %1 (%2)").arg(QLatin1String(button), opened.join(QLatin1String(", ")));
    }
    case 9:
    case 10:
        sim.click("Gbut");
        return QStringLiteral("click Chart");
    default:
        // Now and then the pupil leaves; the test starts the program again.
        if (random.bounded(20) == 0) {
            sim.click("BitBtn1");
            return QStringLiteral("click Exit");
        }
        sim.click("Gbut");
        return QStringLiteral("click Chart");
    }
}

QString TestRandomPupil::chartWindowStep()
{
    TGForm* form = Forms::GForm;
    switch (random.bounded(7)) {
    case 0:
    case 1:
    case 2: {
        const int tab = random.bounded(4);
        QTest::mouseClick(form->Tab2, Qt::LeftButton, {}, form->Tab2->tabRect(tab).center());
        return QStringLiteral("click tab %1").arg(tab);
    }
    case 3:
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("GButton")), Qt::LeftButton);
        return QStringLiteral("click GButton");
    case 4:
        if (random.bounded(2)) {
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
            return QStringLiteral("click Vodrin");
        }
        QTest::keyClick(form, Qt::Key_Escape);
        return QStringLiteral("Esc in the chart window");
    case 5:
        form->close();
        return QStringLiteral("close the chart window");
    default: {
        QWidget* focus = form->focusWidget();
        const bool back = random.bounded(2);
        QTest::keyClick(focus ? focus : form, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab");
    }
    }
}

// A text as a pupil might type or paste it: mostly readings, some out of
// range, some with the wrong decimal separator, some that are no number at
// all, control characters and other scripts; pastes may be very long.
QString TestRandomPupil::randomText(bool forPaste)
{
    static const QStringList pieces{
        "0", "7", "42", "100", "55.5", "100.9", "0.99", "-0.5", "+8", " 12 ", "5e1", "1E2",
        "101", "-1", "250", "1e10", "-3e-1", "99999999999", "2147483648", "1e400",
        "55,5", "1,000", "abc", "-", "+", ".", "e5", "1.2.3", "--1", "0x10", "inf", "nan",
        "\u0663", "\uff11\uff12", "\u00e4", "\u65e5\u672c", "\U0001F600", "\u00a0" "5", "5\u200b",
        "\x01", "\x7f", "\t", "\n",
    };
    if (forPaste) {
        switch (random.bounded(8)) {
        case 0:
            return QString(1 + random.bounded(10000), QLatin1Char('1'));
        case 1:
            return QString(random.bounded(10000), QLatin1Char('0')) + QString::number(random.bounded(101));
        case 2:
            return QStringLiteral("5.") + QString(random.bounded(10000), QLatin1Char('9'));
        case 3:
            return QString(random.bounded(5000), QLatin1Char(' ')) + QStringLiteral("7") +
                   QString(random.bounded(5000), QLatin1Char(' '));
        case 4: {
            QString text;
            const int length = random.bounded(10000);
            for (int i = 0; i < length; ++i)
                text += QChar(char16_t(1 + random.bounded(0xd7ff)));
            return text;
        }
        default:
            break;
        }
    }
    QString text;
    const int count = 1 + random.bounded(forPaste ? 4 : 2);
    for (int i = 0; i < count; ++i)
        text += pieces[random.bounded(int(pieces.size()))];
    return text;
}

// Types the text key by key into whatever has the focus in the chart window.
void TestRandomPupil::type(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        QWidget* target = Forms::GForm->focusWidget();
        if (!target || !Forms::GForm->isVisible())
            return;
        QString character(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            character += text[++i];
        const char16_t c = character[0].unicode();
        if (c == u'\t')
            QTest::keyClick(target, Qt::Key_Tab);
        else if (c == u'\n')
            QTest::keyClick(target, Qt::Key_Return);
        else if (c >= 0x20 && c < 0x7f)
            QTest::keyClick(target, char(c));
        else // other control characters and other scripts: a key that brings the character
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

QString TestRandomPupil::typeStep()
{
    // Into an edit of the grid on show, reached with a click (which selects
    // its text) or with the focus where it is.
    TGForm* form = Forms::GForm;
    QString where = QStringLiteral("where the focus is");
    if (random.bounded(3)) {
        const int tab = form->Tab2->currentIndex();
        QList<const GridRow*> shown;
        for (const GridRow& row : Rows)
            if (row.grid == tab)
                shown << &row;
        const GridRow* row = shown[random.bounded(int(shown.size()))];
        QTest::mouseClick(edit(row->edit), Qt::LeftButton, {}, QPoint(5, 9));
        where = QLatin1String(row->edit);
    }
    QWidget* focus = form->focusWidget();
    if (random.bounded(4) == 0 && focus) {
        static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                       Qt::Key_Left, Qt::Key_Right};
        const Qt::Key key = keys[random.bounded(6)];
        QTest::keyClick(focus, key);
        return QStringLiteral("key %1 in %2").arg(QKeySequence(key).toString(), where);
    }
    if (random.bounded(8) == 0 && focus) {
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        return QStringLiteral("Ctrl+Z in %1").arg(where);
    }
    if (random.bounded(8) == 0 && focus) {
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_X, Qt::ControlModifier);
        return QStringLiteral("cut all in %1").arg(where);
    }
    const QString text = randomText(false);
    type(text);
    return QStringLiteral("type '%1' in %2").arg(quotedForMessage(text), where);
}

QString TestRandomPupil::pasteStep()
{
    TGForm* form = Forms::GForm;
    const int tab = form->Tab2->currentIndex();
    QList<const GridRow*> shown;
    for (const GridRow& row : Rows)
        if (row.grid == tab)
            shown << &row;
    const GridRow* row = shown[random.bounded(int(shown.size()))];
    QLineEdit* target = edit(row->edit);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 9));
    const QString text = randomText(true);
    QGuiApplication::clipboard()->setText(text);
    if (random.bounded(2))
        QTest::keyClick(target, Qt::Key_End); // paste after the text that is there
    if (random.bounded(2))
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    else
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    return QStringLiteral("paste %1 characters '%2' into %3")
        .arg(text.size())
        .arg(quotedForMessage(text), QLatin1String(row->edit));
}

QString TestRandomPupil::printStep()
{
    TGForm* form = Forms::GForm;
    const int tab = form->Tab2->currentIndex();
    std::int32_t sum = 0;
    for (const GridRow& row : Rows)
        if (row.grid == tab)
            sum += stored(row);
    const bool enough = sum > printThreshold(tab);

    // Now and then the printer fails as it begins or as it hands the page over.
    printer.beginFailure.clear();
    printer.endFailure.clear();
    const int failure = random.bounded(8);
    if (failure == 0)
        printer.beginFailure = QStringLiteral("There is no printer to print on");
    else if (failure == 1)
        printer.endFailure = QStringLiteral("The printer does not accept jobs");
    if (enough && failure < 2)
        expectedErrors << errorBoxText(printer.beginFailure + printer.endFailure);

    const std::size_t pagesBefore = printer.pages().size();
    const int boxesBefore = int(errors.size());
    QTest::mouseClick(form->PrintButton, Qt::LeftButton);
    printer.beginFailure.clear();
    printer.endFailure.clear();

    const bool printed = printer.pages().size() == pagesBefore + 1;
    checkPrint(tab, sum, enough, failure < 2, printed, int(errors.size()) - boxesBefore);
    return QStringLiteral("print tab %1 (sum %2, failure %3): %4")
        .arg(tab)
        .arg(sum)
        .arg(failure < 2 ? failure : -1)
        .arg(printed ? QStringLiteral("printed") : opened.join(QLatin1String(", ")));
}

// A print prints the store as it is now, or is refused with the dialog when
// there are too few readings, or reports the printer's failure.
void TestRandomPupil::checkPrint(int tab, int sum, bool enough, bool failed, bool printed, int newBoxes)
{
    if (!enough) {
        ++refusals;
        QVERIFY2(!printed && opened == QStringList{"Twit"},
                 qPrintable(QStringLiteral("sum %1 on tab %2 must be refused; opened: %3")
                                .arg(sum).arg(tab).arg(opened.join(QLatin1String(", ")))));
    } else if (failed) {
        QVERIFY2(!printed && newBoxes == 1,
                 qPrintable(QStringLiteral("a failing printer must give one error box")));
    } else {
        ++prints;
        QVERIFY2(printed && opened.isEmpty(), qPrintable(QStringLiteral("sum %1 on tab %2 must print; opened: %3")
                                                             .arg(sum).arg(tab).arg(opened.join(QLatin1String(", ")))));
        // The bars or markers stand at the heights of the readings in the store.
        QList<int> heights;
        for (const PageMark& mark : printer.pages().back())
            if (mark.kind == PageMark::Kind::Rectangle)
                heights << (tab == 0 ? mark.from.y() : (mark.from.y() + mark.to.y()) / 2);
        QList<int> wanted;
        for (const GridRow& row : Rows)
            if (row.grid == tab)
                wanted << PrintScale * ((100 - stored(row)) * 12 + (tab == 0 ? 80 : 100));
        QCOMPARE(heights, wanted);
    }
}

QString TestRandomPupil::setupStep()
{
    scaleAfterSetup.reset();
    QTest::mouseClick(Forms::GForm->Setup, Qt::LeftButton);
    return QStringLiteral("Setup: %1").arg(opened.join(QLatin1String(", ")));
}

void TestRandomPupil::closeWith(QWidget* modal, const char* button, int key)
{
    if (random.bounded(2)) {
        auto* b = modal->findChild<QAbstractButton*>(QLatin1String(button));
        if (!b) {
            problems << QStringLiteral("%1 has no button %2").arg(modal->objectName(), QLatin1String(button));
            modal->hide();
            return;
        }
        QTest::mouseClick(b, Qt::LeftButton);
    } else {
        pressKey(modal, key);
    }
    if (modal->isVisible() && !endRequested()) {
        problems << QStringLiteral("%1 did not close").arg(modal->objectName());
        modal->hide();
    }
}

void TestRandomPupil::answer(QWidget* modal, int depth)
{
    const QString name = modal->objectName();
    opened << name;
    ++seen[name];
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        errors << box->text();
        if (random.bounded(2))
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        else
            pressKey(box, Qt::Key_Return);
        if (box->isVisible()) {
            problems << QStringLiteral("the error box did not close");
            box->hide();
        }
        return;
    }
    if (modal == static_cast<QWidget*>(Forms::Setit)) {
        TSetit* setit = Forms::Setit;
        const std::array<QRadioButton*, 3> radios{setit->Radio1, setit->Radio2, setit->Radio3};
        int before = 0;
        for (int i = 0; i < 3; ++i)
            if (radios[std::size_t(i)]->isChecked())
                before = i + 1;
        int chosen = before;
        if (random.bounded(3)) {
            chosen = 1 + random.bounded(3);
            QTest::mouseClick(radios[std::size_t(chosen - 1)], Qt::LeftButton, {}, QPoint(6, 8));
        }
        const int how = random.bounded(4);
        switch (how) {
        case 0:
            QTest::mouseClick(setit->okdone, Qt::LeftButton);
            scaleAfterSetup = chosen;
            break;
        case 1: {
            // Enter presses the default button: OK, unless the pupil clicked
            // Cancel at an earlier showing and it still has the focus (a
            // focused button takes Enter).
            const bool cancels = setit->Done->isDefault();
            pressKey(setit, Qt::Key_Return);
            scaleAfterSetup = cancels ? before : chosen;
            break;
        }
        case 2:
            QTest::mouseClick(setit->Done, Qt::LeftButton);
            scaleAfterSetup = before;
            break;
        default:
            pressKey(setit, Qt::Key_Escape);
            scaleAfterSetup = before;
            break;
        }
        if (setit->isVisible()) {
            problems << QStringLiteral("Setit did not close");
            setit->hide();
        }
        return;
    }
    if (name == QLatin1String("Zelbo")) {
        ++deaths;
        closeWith(modal, "OKButton", Qt::Key_Return);
        return;
    }
    // Time passes while the pupil reads: the carbon dioxide leaks, and the
    // plant may die behind the dialog.
    if (depth == 0 && random.bounded(4) == 0)
        advanceWithDialogsAnswered(random.bounded(70000), depth + 1);
    if (!modal->isVisible())
        return; // the plant died meanwhile, and every window closed
    if (name == QLatin1String("HelpForm1") || name == QLatin1String("Twit"))
        closeWith(modal, "BitBtn1", Qt::Key_Escape);
    else if (name == QLatin1String("Warning"))
        closeWith(modal, "OKBtn", Qt::Key_Return);
    else if (name == QLatin1String("AboutCO2") || name == QLatin1String("AboutTemp") ||
             name == QLatin1String("AboutLight") || name == QLatin1String("AboutBox"))
        closeWith(modal, "OKButton", Qt::Key_Return);
    else {
        problems << QStringLiteral("unexpected window %1").arg(name);
        modal->hide();
    }
}

// Advances the clock; a dialog that opens meanwhile (the plant died) is
// answered by a poll of its own, since a timer's slot is never re-entered.
void TestRandomPupil::advanceWithDialogsAnswered(qint64 ms, int depth)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    QTimer nested;
    nested.setInterval(1);
    connect(&nested, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before.data() && modal->isVisible())
            answer(modal, depth + 1);
    });
    nested.start();
    sim.advance(ms);
}

void TestRandomPupil::checkChartWindow()
{
    TGForm* form = Forms::GForm;
    const int tab = form->Tab2->currentIndex();
    static const char* const surfaces[] = {"PB1", "PB2", "PB3", "PB4"};
    static const char* const panels[] = {"Panel3", "Panel2", "Panel1", "Panel4"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(!form->findChild<QWidget*>(QLatin1String(surfaces[i]))->isHidden(), i == tab);
        QCOMPARE(!form->findChild<QWidget*>(QLatin1String(panels[i]))->isHidden(), i == tab);
    }
    // The layout flag, the width and the button's caption agree: wide, the
    // grid (right edge 629) is inside the window; narrow, only the charts.
    const QString caption = form->findChild<QPushButton*>(QStringLiteral("GButton"))->text();
    if (GridShown) {
        QVERIFY2(form->width() >= 629, qPrintable(QString::number(form->width())));
        QVERIFY2(caption.contains(QLatin1String("Hide"), Qt::CaseInsensitive), qPrintable(caption));
    } else {
        QVERIFY2(form->width() <= 481, qPrintable(QString::number(form->width())));
        QCOMPARE(caption, QStringLiteral("Show Data Grid"));
    }
}

// Every reading, the previous light values included, is a rate of 0..100.
// A reading matches its edit in this sense:
//   - an edit whose text is a reading (a number 0..100 once its fraction is
//     cut off, or empty, which counts as 0) has that reading in the store;
//     except a light edit below one that holds no number: the light edits are
//     read top to bottom and the reading stops there, so it keeps the last
//     reading stored for it;
//   - an edit whose text is out of range or no number keeps the last reading
//     it had, which the error message or the error box told the pupil about.
// The second rule needs the history of the edit; `expected` follows it change
// by change (see watchEdits), and the first rule is checked on its own too.
void TestRandomPupil::checkReadings()
{
    for (int k = 0; k < 10; ++k)
        QVERIFY2(LightReadings[k] >= 0 && LightReadings[k] <= 100, qPrintable(QString::number(LightReadings[k])));
    bool lightStopped = false;
    for (const GridRow& row : Rows) {
        const bool belowNoNumber = row.grid == 0 && lightStopped;
        const std::int32_t value = stored(row);
        QVERIFY2(value >= 0 && value <= 100, row.edit);
        const QString text = edit(row.edit)->text();
        const Meaning m = meaningOf(text);
        QVERIFY2(value == expected[QLatin1String(row.edit)],
                 qPrintable(QStringLiteral("%1 shows '%2' and stores %3, not %4")
                                .arg(QLatin1String(row.edit), quotedForMessage(text))
                                .arg(value)
                                .arg(expected[QLatin1String(row.edit)])));
        if (m.kind == Meaning::Reading && !belowNoNumber)
            QVERIFY2(value == m.value, qPrintable(QStringLiteral("%1 shows '%2' and stores %3")
                                                      .arg(QLatin1String(row.edit), quotedForMessage(text))
                                                      .arg(value)));
        if (row.grid == 0 && m.kind == Meaning::NoNumber)
            lightStopped = true;
    }
}

// The print scale is the one the printer dialog shows, and after the dialog
// closed, the one chosen there (or the one before, after Cancel).
void TestRandomPupil::checkPrintScale()
{
    TSetit* setit = Forms::Setit;
    const int checked = int(setit->Radio1->isChecked()) + setit->Radio2->isChecked() + setit->Radio3->isChecked();
    QCOMPARE(checked, 1);
    const int shown = setit->Radio1->isChecked() ? 1 : setit->Radio2->isChecked() ? 2 : 3;
    QCOMPARE(PrintScale, shown);
    if (scaleAfterSetup) {
        QCOMPARE(PrintScale, *scaleAfterSetup);
        scaleAfterSetup.reset();
    }
}

VODRIN_TEST_MAIN(TestRandomPupil)
#include "tst_randompupil.moc"
