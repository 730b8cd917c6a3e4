// The help, topic and alert dialogs as the pupil meets them: where they open,
// what they say, which key closes which, where the focus is, and that they
// come back where they were left. Every row builds a fresh dialog, so "the
// first time it opens" is really the first time.

#include "testsupport.h"

#include "eventtimer.h"
#include "modaldialog.h"
#include "news.h"
#include "pictures.h"
#include "taboutbox.h"
#include "taboutco2.h"
#include "taboutlight.h"
#include "tabouttemp.h"
#include "thelpform1.h"
#include "ttwit.h"
#include "twarning.h"
#include "tzelbo.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// Hands each dialog over as its ModalDialog base, so the tests can show it through showModal() and
// look up its controls by object name. The caller owns it, and it is destroyed at the end of the
// row.
std::unique_ptr<ModalDialog> makeDialog(const QString& form)
{
    if (form == "HelpForm1")
        return std::make_unique<THelpForm1>();
    if (form == "Warning")
        return std::make_unique<TWarning>();
    if (form == "AboutCO2")
        return std::make_unique<TAboutCO2>();
    if (form == "AboutLight")
        return std::make_unique<TAboutLight>();
    if (form == "AboutTemp")
        return std::make_unique<TAboutTemp>();
    if (form == "Zelbo")
        return std::make_unique<TZelbo>();
    if (form == "Twit")
        return std::make_unique<TTwit>();
    if (form == "AboutBox")
        return std::make_unique<TAboutBox>();
    // qFatal ends the program, so a misspelt form name stops the whole run here and no value has
    // to be returned.
    qFatal("no dialog named %s", qPrintable(form));
}

// The one button each dialog closes with.
QString buttonOf(const QString& form)
{
    // Forms not named here fall through to OKButton. A new dialog whose button is called something
    // else needs its own case, or the tests will find no button to click.
    if (form == "HelpForm1" || form == "Twit")
        return QStringLiteral("BitBtn1");
    if (form == "Warning")
        return QStringLiteral("OKBtn");
    return QStringLiteral("OKButton");
}

// The rows for reopening, closing by click, and focus are generated from this list, so a form
// added here gets all three tests. It must also be known to makeDialog(), which stops the program
// on an unknown name.
const QStringList AllForms{"HelpForm1", "Warning", "AboutCO2", "AboutLight",
                           "AboutTemp", "Zelbo",   "Twit",     "AboutBox"};

// Shows the dialog modally and runs inside() in its own event loop; returns
// once the dialog has closed. A dialog that inside() leaves open is closed a
// few seconds later so that a failing row cannot hang the run; the result is
// then false.
bool runModal(ModalDialog* dialog, std::function<void(QWidget*)> inside)
{
    // Set by the watchdog while showModal() is still running below; capturing it by reference is
    // fine because this function does not return before the dialog has closed.
    bool leftOpen = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The dialog is the context object of the connection, so the lambda cannot run once the dialog
    // has been destroyed.
    QObject::connect(&watchdog, &QTimer::timeout, dialog, [&] {
        if (dialog->isVisible()) {
            leftOpen = true;
            // done() ends the modal loop, which lets showModal() return and the row report its
            // failure.
            dialog->done(QDialog::Rejected);
        }
    });
    // Both the timer and inside() have to be set up before showModal(), which blocks until the
    // dialog closes. The timer fires from the dialog's own event loop; if the dialog closes
    // sooner, the timer is destroyed on return without firing.
    watchdog.start(5000);
    whenModal(std::move(inside));
    dialog->showModal();
    return !leftOpen;
}

// Null if the dialog has no button of that name.
QAbstractButton* button(QWidget* dialog, const QString& name)
{
    return dialog->findChild<QAbstractButton*>(name);
}

// Closes the dialog as the pupil does, with a click on its button.
void clickButton(QWidget* dialog, const QString& name)
{
    // With no such button nothing is clicked and the dialog stays open. The watchdog in runModal()
    // then closes it, and the row fails on the false result.
    if (QAbstractButton* b = button(dialog, name))
        QTest::mouseClick(b, Qt::LeftButton);
}

// QWidget::grab() takes the client area without the window frame, so the pixel coordinates used
// below are client coordinates. The fixed format matters for comparisons with ==, which also
// depend on the format: pictures_data() converts its expected images to the same one.
QImage grabbed(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The point must lie inside the image, since QImage::pixel() has no meaningful answer outside it.
QColor at(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

} // namespace

// Qt Test runs each slot as a test and takes its rows from the slot of the same name ending in
// _data. QFETCH finds a column by the name of the variable, so column names and the variables in
// the test must agree.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every row, including one that failed and returned early, so that a
    // window still open does not get in the way of the next row.
    void cleanup();

    void captionAndClientSize_data();
    void captionAndClientSize();
    void titleBarButtons_data();
    void titleBarButtons();
    void firstPosition_data();
    void firstPosition();
    void reopensWhereLeft_data();
    void reopensWhereLeft();
    void helpOpensAtItsOuterSizeAndKeepsTheSizeLeft();
    void keys_data();
    void keys();
    void buttonClickCloses_data();
    void buttonClickCloses();
    void windowManagerClose_data();
    void windowManagerClose();
    void focusAndLookOnEveryShowing_data();
    void focusAndLookOnEveryShowing();
    void texts_data();
    void texts();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void labelBackgrounds_data();
    void labelBackgrounds();
    void panelBevels_data();
    void panelBevels();
    void pictures_data();
    void pictures();
};

void TestDialogs::cleanup()
{
    closeStrayModals();
}

void TestDialogs::captionAndClientSize_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize"); // invalid: sizeable, see its own test
    // QSize() is -1 by -1 and therefore invalid, which sends this row to the sizeable branch of
    // the test.
    QTest::newRow("help") << "HelpForm1" << "HelpForm1" << QSize();
    QTest::newRow("carbon dioxide topic, leading blank") << "AboutCO2" << " About Carbon Dioxide" << QSize(298, 242);
    QTest::newRow("temperature topic") << "AboutTemp" << "About Temperature" << QSize(298, 237);
    QTest::newRow("light topic") << "AboutLight" << "About" << QSize(385, 224);
    QTest::newRow("warning") << "Warning" << "Warning" << QSize(349, 104);
    QTest::newRow("plant died") << "Zelbo" << "Zelbo" << QSize(449, 271);
    QTest::newRow("not enough points") << "Twit" << "Twit" << QSize(200, 104);
    QTest::newRow("about box") << "AboutBox" << "About" << QSize(340, 378);
}

void TestDialogs::captionAndClientSize()
{
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    auto dialog = makeDialog(form);
    // The values are only collected while the dialog is open and are compared after it has closed.
    // A failing QCOMPARE inside the lambda would return from the lambda alone, skip the click and
    // leave the dialog to the watchdog.
    QString shownCaption;
    QSize size, minimum, maximum;
    QVERIFY(runModal(dialog.get(), [&](QWidget* w) {
        shownCaption = w->windowTitle();
        size = w->size();
        minimum = w->minimumSize();
        maximum = w->maximumSize();
        clickButton(w, buttonOf(form));
    }));
    QCOMPARE(shownCaption, caption);
    // For a fixed dialog the size, the minimum and the maximum must all be the same, for example
    // 349 by 104 for the warning.
    if (clientSize.isValid()) {
        QCOMPARE(size, clientSize);
        // Fixed: the pupil cannot resize it.
        QCOMPARE(minimum, clientSize);
        QCOMPARE(maximum, clientSize);
    } else {
        // A sizeable dialog has no exact client size to compare here, because its frame takes a
        // share of the designed size. It is enough that there is room to grow in both directions.
        QVERIFY(maximum.width() > size.width() && maximum.height() > size.height());
    }
}

void TestDialogs::titleBarButtons_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("systemMenu");
    QTest::addColumn<bool>("minMax");
    QTest::newRow("warning has none") << "Warning" << false << false << false;
    // A close box comes with the system menu that holds the same command.
    QTest::newRow("topic dialog has a close box only") << "AboutCO2" << true << true << false;
    QTest::newRow("not enough points has a close box only") << "Twit" << true << true << false;
    QTest::newRow("help has a close box, never minimise or maximise") << "HelpForm1" << true << true << false;
}

void TestDialogs::titleBarButtons()
{
    QFETCH(QString, form);
    QFETCH(bool, closeBox);
    QFETCH(bool, systemMenu);
    QFETCH(bool, minMax);
    // The flags are read from the dialog as constructed; it need not be shown for this.
    auto dialog = makeDialog(form);
    const Qt::WindowFlags flags = dialog->windowFlags();
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), systemMenu);
    // The two buttons share one column, so a row with false demands that both are absent.
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint) || flags.testFlag(Qt::WindowMaximizeButtonHint), minMax);
}

void TestDialogs::firstPosition_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QPoint>("designPosition"); // null: centred on the screen
    QTest::newRow("help at its design position") << "HelpForm1" << QPoint(229, 130);
    QTest::newRow("not enough points at its design position") << "Twit" << QPoint(249, 174);
    // QPoint() is (0, 0), and isNull() is true for exactly that point. It serves as the mark for
    // "centred", so a design position of (0, 0) could not be written in this table.
    for (const char* form : {"Warning", "AboutCO2", "AboutLight", "AboutTemp", "Zelbo", "AboutBox"})
        QTest::newRow(qPrintable(QStringLiteral("%1 centred").arg(form))) << QString(form) << QPoint();
}

void TestDialogs::firstPosition()
{
    QFETCH(QString, form);
    QFETCH(QPoint, designPosition);
    auto dialog = makeDialog(form);
    QRect frame;
    QVERIFY(runModal(dialog.get(), [&](QWidget* w) {
        // Taken while the dialog is open, since the position is settled by showing it. The frame
        // is measured because both the design position and the centring refer to the whole window.
        frame = w->frameGeometry();
        clickButton(w, buttonOf(form));
    }));
    if (!designPosition.isNull()) {
        QCOMPARE(frame.topLeft(), designPosition);
        return;
    }
    // The whole window, frame included, stands in the middle of the screen
    // (to a pixel, halves rounded down).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Subtracting the screen's own corner keeps this right for a primary screen that does not
    // start at 0. With a screen 800 wide and a frame 301 wide, the left edge belongs at (800 -
    // 301) / 2 = 249.
    QCOMPARE(frame.left() - screen.left(), (screen.width() - frame.width()) / 2);
    QCOMPARE(frame.top() - screen.top(), (screen.height() - frame.height()) / 2);
}

void TestDialogs::reopensWhereLeft_data()
{
    QTest::addColumn<QString>("form");
    for (const QString& form : AllForms)
        QTest::newRow(qPrintable(form)) << form;
}

void TestDialogs::reopensWhereLeft()
{
    QFETCH(QString, form);
    auto dialog = makeDialog(form);
    // Differs from both design positions in firstPosition_data(), so a dialog that went back to
    // one of them would be noticed.
    const QPoint movedTo(37, 51);
    QVERIFY(runModal(dialog.get(), [&](QWidget* w) {
        // For a window, move() places the corner of the frame, which is why the position is read
        // back through frameGeometry() and not geometry().
        w->move(movedTo); // as the pupil drags it by its caption
        clickButton(w, buttonOf(form));
    }));
    // Not centred again, nor back at its design position.
    for (int showing = 2; showing <= 3; ++showing) {
        // The dialog is not moved again in these showings. The third one proves that the place
        // survives a showing in which the pupil left it alone.
        QPoint reopenedAt;
        QVERIFY(runModal(dialog.get(), [&](QWidget* w) {
            reopenedAt = w->frameGeometry().topLeft();
            clickButton(w, buttonOf(form));
        }));
        QCOMPARE(reopenedAt, movedTo);
    }
}

void TestDialogs::helpOpensAtItsOuterSizeAndKeepsTheSizeLeft()
{
    auto dialog = makeDialog("HelpForm1");
    QRect frame, client;
    QVERIFY(runModal(dialog.get(), [&](QWidget* w) {
        // Both rectangles are recorded before the resize below, as they describe the first
        // opening.
        frame = w->frameGeometry();
        client = w->geometry();
        // resize() sets the client area without the frame, while move() places the frame. The
        // second showing therefore reads size() for the one and the frame's corner for the other.
        w->resize(400, 300); // the pupil drags its border
        w->move(12, 20);
        // The key goes to the control with the focus, so the dialog must have given the focus to
        // one when it opened.
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    }));
    // Designed as a 340 x 281 window: the frame takes its share and the
    // client area gets the rest.
    QCOMPARE(frame.topLeft(), QPoint(229, 130));
    // The 340 by 281 includes the frame, unlike the client sizes in captionAndClientSize_data().
    QCOMPARE(frame.size(), QSize(340, 281));
    QVERIFY(frame.contains(client));
    // Everything on it is inside the client area.
    const QRect button = dialog->findChild<QAbstractButton*>("BitBtn1")->geometry();
    // The client rectangle is in screen coordinates and the button's is not, so only the client's
    // size is used, laid at the origin.
    QVERIFY2(QRect(QPoint(0, 0), client.size()).contains(button), "Cancel is cut off");

    QSize reopenedSize;
    QPoint reopenedAt;
    QVERIFY(runModal(dialog.get(), [&](QWidget* w) {
        reopenedSize = w->size();
        reopenedAt = w->frameGeometry().topLeft();
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    }));
    // 400 by 300 is the client size set above. Getting 340 by 281 or anything derived from it
    // would mean that the first opening's sizing had been applied again.
    QCOMPARE(reopenedSize, QSize(400, 300));
    QCOMPARE(reopenedAt, QPoint(12, 20));
}

void TestDialogs::keys_data()
{
    QTest::addColumn<QString>("form");
    // The keys are stored as int, and the rows convert them explicitly, because the type streamed
    // into a row must match the type of its column.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Esc closes help") << "HelpForm1" << int(Qt::Key_Escape) << true;
    QTest::newRow("Esc closes not enough points") << "Twit" << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter closes carbon dioxide topic") << "AboutCO2" << int(Qt::Key_Return) << true;
    QTest::newRow("Enter closes temperature topic") << "AboutTemp" << int(Qt::Key_Return) << true;
    QTest::newRow("Enter closes light topic") << "AboutLight" << int(Qt::Key_Return) << true;
    QTest::newRow("Enter closes warning") << "Warning" << int(Qt::Key_Return) << true;
    // Qt::Key_Enter is the key on the keypad and Qt::Key_Return the one on the main keyboard; they
    // are separate codes, so each needs a row.
    QTest::newRow("keypad Enter closes warning") << "Warning" << int(Qt::Key_Enter) << true;
    QTest::newRow("Enter closes plant died") << "Zelbo" << int(Qt::Key_Return) << true;
    QTest::newRow("Enter closes about box") << "AboutBox" << int(Qt::Key_Return) << true;
    QTest::newRow("Esc does not close warning") << "Warning" << int(Qt::Key_Escape) << false;
    QTest::newRow("Esc does not close plant died") << "Zelbo" << int(Qt::Key_Escape) << false;
    QTest::newRow("Esc does not close about box") << "AboutBox" << int(Qt::Key_Escape) << false;
    QTest::newRow("Esc does not close carbon dioxide topic") << "AboutCO2" << int(Qt::Key_Escape) << false;
    QTest::newRow("Esc does not close light topic") << "AboutLight" << int(Qt::Key_Escape) << false;
}

void TestDialogs::keys()
{
    QFETCH(QString, form);
    QFETCH(int, key);
    QFETCH(bool, closes);
    // The clock outlives the dialog: the timers the dialog makes as it opens
    // keep to the clock they were made on until they go with it.
    ManualClock clock;
    TimerClock::install(&clock);
    auto dialog = makeDialog(form);
    // The spy is connected before the dialog opens, so it counts every click of the button,
    // whether caused by the key or by the test itself.
    QSignalSpy pressed(dialog->findChild<QAbstractButton*>(buttonOf(form)), &QAbstractButton::clicked);
    bool openAfterKey = false;
    QString heard;
    QVERIFY(runModal(dialog.get(), [&](QWidget* w) {
        pressKey(w, key);
        // Lets anything the key has queued take effect before the dialog is judged to be open or
        // closed.
        QCoreApplication::processEvents();
        openAfterKey = w->isVisible();
        if (openAfterKey) {
            // A screen reader hears how the box closes, from the control with the focus.
            clock.advance(News::QuietMs);
            // With the focus nowhere, the text stays empty and the comparison at the end fails,
            // which is the right result for a dialog that could tell the pupil nothing.
            if (QWidget* focus = QApplication::focusWidget())
                heard = QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Description);
            // This click keeps the count of one meaningful in both cases. If the key closed the
            // dialog, the single click came from the key; if it did not, the single click is this
            // one, and the key cannot have pressed the button as well.
            clickButton(w, buttonOf(form));
        }
    }));
    TimerClock::install(nullptr);
    QCOMPARE(!openAfterKey, closes);
    // The key works by pressing the dialog's button.
    QCOMPARE(pressed.count(), 1);
    if (!closes)
        QCOMPARE(heard, QStringLiteral("Esc does not close this box. Press Enter to close it."));
}

void TestDialogs::buttonClickCloses_data()
{
    QTest::addColumn<QString>("form");
    for (const QString& form : AllForms)
        QTest::newRow(qPrintable(form)) << form;
}

void TestDialogs::buttonClickCloses()
{
    QFETCH(QString, form);
    auto dialog = makeDialog(form);
    // QDialog emits finished each time it is closed through done(), so a count of one means that a
    // single click closed the dialog exactly once.
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    // A true result also rules out the watchdog, which would otherwise close the dialog and
    // produce the same single signal.
    QVERIFY(runModal(dialog.get(), [&](QWidget* w) { clickButton(w, buttonOf(form)); }));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(finished.count(), 1);
}

void TestDialogs::windowManagerClose_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("closes");
    // The warning is also the form whose title bar has no close box in titleBarButtons_data(). A
    // window manager can still send the request by other means, so the refusal is tested
    // separately.
    QTest::newRow("warning refuses it") << "Warning" << false;
    QTest::newRow("help closes") << "HelpForm1" << true;
    QTest::newRow("topic dialog closes") << "AboutTemp" << true;
    QTest::newRow("not enough points closes") << "Twit" << true;
}

void TestDialogs::windowManagerClose()
{
    QFETCH(QString, form);
    QFETCH(bool, closes);
    auto dialog = makeDialog(form);
    bool openAfterRequest = false;
    QVERIFY(runModal(dialog.get(), [&](QWidget* w) {
        // What the platform delivers when the title bar's close box (or the
        // window manager's close command) is used.
        QCloseEvent request;
        // Sent to the window handle, not to the widget, so that the request takes the route of one
        // from the platform. The handle exists because the dialog is on screen by now.
        QCoreApplication::sendEvent(w->windowHandle(), &request);
        QCoreApplication::processEvents();
        openAfterRequest = w->isVisible();
        // A dialog that refused the request still has to be closed, or the watchdog would step in
        // and fail the row before the comparison below.
        if (openAfterRequest)
            clickButton(w, buttonOf(form));
    }));
    QCOMPARE(!openAfterRequest, closes);
}

void TestDialogs::focusAndLookOnEveryShowing_data()
{
    QTest::addColumn<QString>("form");
    for (const QString& form : AllForms)
        QTest::newRow(qPrintable(form)) << form;
}

void TestDialogs::focusAndLookOnEveryShowing()
{
    QFETCH(QString, form);
    auto dialog = makeDialog(form);
    const QString name = buttonOf(form);
    QString firstFocus, secondFocus;
    QImage firstLook, secondLook;
    // The focus is in a window only once it is active, as a pupil sees it:
    // the first window of a run takes longest to become so.
    QVERIFY(runModal(dialog.get(), [&](QWidget* w) {
        QVERIFY(QTest::qWaitForWindowActive(w));
        firstFocus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        firstLook = grabbed(w);
        // Leave it with the focus nowhere.
        button(w, name)->clearFocus();
        button(w, name)->click();
    }));
    QVERIFY(runModal(dialog.get(), [&](QWidget* w) {
        QVERIFY(QTest::qWaitForWindowActive(w));
        secondFocus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        secondLook = grabbed(w);
        clickButton(w, name);
    }));
    QCOMPARE(firstFocus, name);
    QCOMPARE(secondFocus, name);
    QVERIFY2(firstLook == secondLook, "the second showing looks different");
}

void TestDialogs::texts_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // The texts are compared character for character, including double blanks after full stops.
    // Where a text runs over several literals, the compiler joins them without adding anything, so
    // a blank at a break must stand inside the quotes.
    QTest::newRow("help Label1") << "HelpForm1" << "Label1"
                                 << "Vodrin - a simulation for the Canadian pondweed photosynthesis experiment.";
    QTest::newRow("help Label2") << "HelpForm1" << "Label2"
                                 << "Change the settings to see the effect on oxygen production from the pond weed.  "
                                    "Controls are up-down click buttons and the slide bar";
    QTest::newRow("help Label3") << "HelpForm1" << "Label3"
                                 << "If you point the mouse pointer at something, you  will get a help message.";
    QTest::newRow("help Label4") << "HelpForm1" << "Label4"
                                 << "The graph display is behind the main window, click on it to bring it on and "
                                    "change the values.  There are 4 types of graph, depending on what you change.";
    QTest::newRow("help Cancel") << "HelpForm1" << "BitBtn1" << "Cancel";
    QTest::newRow("carbon dioxide Comment")
        << "AboutCO2" << "Comment"
        << "Plants use up carbon dioxide from the air or water around them.  Adding more should help the plant to "
           "live and create oxygen, but too much can damage the plant.";
    QTest::newRow("carbon dioxide OK") << "AboutCO2" << "OKButton" << "OK";
    QTest::newRow("temperature Label1")
        << "AboutTemp" << "Label1"
        << "Many chemical reactions \"go\" faster at higher temperatures.  This is generally true for "
           "photosynthesis, but not always.  Some bright light sources will also heat up the water.";
    QTest::newRow("temperature OK") << "AboutTemp" << "OKButton" << "OK";
    QTest::newRow("light Comment")
        << "AboutLight" << "Comment"
        << "Light that falls on the leaf gives the plant energy.  This is a chemical reaction, as shown below, so it "
           "should work better with more light, until it reaches a limit.  Some light sources are more energetic "
           "than others.....";
    QTest::newRow("light OK") << "AboutLight" << "OKButton" << "OK";
    QTest::newRow("warning Label1") << "Warning" << "Label1"
                                    << "Warning, High levels of added carbon dioxide will damage the plant.";
    QTest::newRow("warning OK") << "Warning" << "OKBtn" << "OK";
    QTest::newRow("plant died Comments, with its runs of blanks")
        << "Zelbo" << "Comments"
        << "Your plant has died!   You were warned about the high carbon dioxide level, but you did nothing and now "
           "you've killed it.              You will have to start the experiment again.";
    QTest::newRow("plant died Sorry") << "Zelbo" << "OKButton" << "Sorry";
    QTest::newRow("not enough points Label1") << "Twit" << "Label1" << "You do not have enough points to print";
    QTest::newRow("not enough points Cancel") << "Twit" << "BitBtn1" << "Cancel";
    QTest::newRow("about ProductName") << "AboutBox" << "ProductName" << "Vodrin simulator program";
    // The label must exist and be empty; a missing label would fail earlier, at the search for the
    // control.
    QTest::newRow("about Version, empty") << "AboutBox" << "Version" << "";
    QTest::newRow("about OK") << "AboutBox" << "OKButton" << "OK";
}

void TestDialogs::texts()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, text);
    auto dialog = makeDialog(form);
    // Looked up as a plain QWidget because a row may name a label or a button; the casts below
    // then decide how its text is read.
    QWidget* w = dialog->findChild<QWidget*>(control);
    QVERIFY2(w, "no such control");
    if (auto* label = qobject_cast<QLabel*>(w))
        QCOMPARE(label->text(), text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QCOMPARE(b->text(), text);
        // Each button named in the table must carry an icon as well as its text. An icon that
        // failed to load would leave the text right, so it is checked separately.
        QVERIFY2(!b->icon().isNull(), "the button has no glyph");
    } else
        QFAIL("neither a label nor a button");
}

void TestDialogs::textsFitTheirLabels_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::newRow("help Label1") << "HelpForm1" << "Label1";
    QTest::newRow("help Label2") << "HelpForm1" << "Label2";
    QTest::newRow("help Label3, the narrowest") << "HelpForm1" << "Label3";
    QTest::newRow("help Label4") << "HelpForm1" << "Label4";
    QTest::newRow("carbon dioxide Comment") << "AboutCO2" << "Comment";
    QTest::newRow("temperature Label1") << "AboutTemp" << "Label1";
    QTest::newRow("light Comment") << "AboutLight" << "Comment";
    QTest::newRow("warning Label1") << "Warning" << "Label1";
    QTest::newRow("plant died Comments") << "Zelbo" << "Comments";
    QTest::newRow("not enough points Label1") << "Twit" << "Label1";
    QTest::newRow("about ProductName") << "AboutBox" << "ProductName";
    // For these five the wording is not compared; they have to be non-empty and fit. The Version
    // label is not in this table because its text is empty, which the test rejects.
    for (const char* label : {"Copyright", "Contact", "Terms", "Warranty", "Maker"})
        QTest::newRow(qPrintable(QStringLiteral("about %1").arg(label))) << "AboutBox" << QString(label);
}

void TestDialogs::textsFitTheirLabels()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    auto dialog = makeDialog(form);
    // As the pupil sees it: some labels take their size at the first showing.
    dialog->show();
    // The dialog is shown without its modal loop, so it can be hidden at once; the sizes the
    // labels took on stay with them.
    dialog->hide();
    auto* label = dialog->findChild<QLabel*>(control);
    QVERIFY(label);
    QVERIFY(!label->text().isEmpty());
    // Laid out in the label's own width: no word sticks out at the side and
    // no line falls off the bottom.
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // The height of 100000 is just ample room, so the result tells how much height the wrapped
    // text really needs. For example, Label3 of the help is 69 wide and 112 high: its text is
    // wrapped at 69 pixels, and the lines together may take up to 112.
    const QRect needed = QFontMetrics(label->font()).boundingRect(QRect(0, 0, label->width(), 100000), flags,
                                                                  label->text());
    // Wrapping breaks only between words, so a single word wider than the label makes the needed
    // width exceed the label's.
    QVERIFY2(needed.width() <= label->width(),
             qPrintable(QStringLiteral("needs %1 px of %2").arg(needed.width()).arg(label->width())));
    QVERIFY2(needed.height() <= label->height(),
             qPrintable(QStringLiteral("needs %1 px of %2").arg(needed.height()).arg(label->height())));
}

void TestDialogs::labelBackgrounds_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QRect>("place"); // in the client area
    QTest::addColumn<QColor>("colour");
    const QColor yellow(255, 255, 0), white(255, 255, 255);
    QTest::newRow("help Label1 yellow") << "HelpForm1" << QRect(8, 8, 193, 57) << yellow;
    QTest::newRow("help Label2 yellow") << "HelpForm1" << QRect(9, 80, 109, 144) << yellow;
    QTest::newRow("help Label3 yellow") << "HelpForm1" << QRect(137, 80, 69, 112) << yellow;
    QTest::newRow("help Label4 yellow") << "HelpForm1" << QRect(217, 8, 104, 193) << yellow;
    QTest::newRow("warning Label1 white") << "Warning" << QRect(16, 8, 313, 41) << white;
}

void TestDialogs::labelBackgrounds()
{
    QFETCH(QString, form);
    QFETCH(QRect, place);
    QFETCH(QColor, colour);
    auto dialog = makeDialog(form);
    QImage look;
    QVERIFY(runModal(dialog.get(), [&](QWidget* w) {
        // Grabbed before the click, while the dialog is still showing.
        look = grabbed(w);
        clickButton(w, buttonOf(form));
    }));
    // All four corners are the label's colour; the face just outside is not.
    QCOMPARE(at(look, place.left(), place.top()), colour);
    QCOMPARE(at(look, place.right(), place.top()), colour);
    QCOMPARE(at(look, place.left(), place.bottom()), colour);
    QCOMPARE(at(look, place.right(), place.bottom()), colour);
    // QRect's right() and bottom() are the last pixels inside. For the help's Label1, at (8, 8)
    // and 193 by 57, they are 200 and 64, so the three points tested outside are (7, 8), (201, 64)
    // and (8, 65).
    QVERIFY(at(look, place.left() - 1, place.top()) != colour);
    QVERIFY(at(look, place.right() + 1, place.bottom()) != colour);
    QVERIFY(at(look, place.left(), place.bottom() + 1) != colour);
}

void TestDialogs::panelBevels_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QRect>("place"); // in the client area
    QTest::addColumn<bool>("groove"); // lowered outer and raised inner bevel; else one raised bevel
    QTest::newRow("carbon dioxide topic") << "AboutCO2" << QRect(8, 8, 281, 177) << true;
    QTest::newRow("temperature topic") << "AboutTemp" << QRect(8, 8, 281, 185) << true;
    QTest::newRow("light topic") << "AboutLight" << QRect(8, 8, 369, 169) << true;
    QTest::newRow("plant died") << "Zelbo" << QRect(8, 8, 433, 209) << true;
    QTest::newRow("about box") << "AboutBox" << QRect(8, 8, 321, 297) << false;
}

void TestDialogs::panelBevels()
{
    QFETCH(QString, form);
    QFETCH(QRect, place);
    QFETCH(bool, groove);
    auto dialog = makeDialog(form);
    QImage look;
    QVERIFY(runModal(dialog.get(), [&](QWidget* w) {
        look = grabbed(w);
        clickButton(w, buttonOf(form));
    }));
    // The reference is the dialog's face just outside the panel's upper left corner, which is (7,
    // 7) for the panels in the table.
    const int face = at(look, place.left() - 1, place.top() - 1).lightness();
    // Light and dark are judged against the face and not against fixed colours, so the test does
    // not depend on the exact shades of the palette.
    auto lighter = [&](int x, int y) { return at(look, x, y).lightness() > face; };
    auto darker = [&](int x, int y) { return at(look, x, y).lightness() < face; };
    // The edges are sampled at their middles, away from the corners where light and dark lines
    // meet.
    const int midX = place.center().x(), midY = place.center().y();
    if (groove) {
        // Outer edge: dark at the top and left, light at the bottom and right;
        // one pixel inside, the other way round.
        QVERIFY(darker(midX, place.top()) && lighter(midX, place.top() + 1));
        QVERIFY(darker(place.left(), midY) && lighter(place.left() + 1, midY));
        // For the carbon dioxide topic, bottom() is 8 + 177 - 1 = 184, so row 184 must be light
        // and row 183 dark.
        QVERIFY(lighter(midX, place.bottom()) && darker(midX, place.bottom() - 1));
        QVERIFY(lighter(place.right(), midY) && darker(place.right() - 1, midY));
    } else {
        // A single raised bevel is light at the top and left and dark at the bottom and right, the
        // reverse of the groove's outer edge.
        QVERIFY(lighter(midX, place.top()) && lighter(place.left(), midY));
        QVERIFY(darker(midX, place.bottom()) && darker(place.right(), midY));
        // One row further in, the panel already has the face's lightness. This shows that the
        // bevel is one pixel wide and has no second one inside it.
        QCOMPARE(at(look, midX, place.top() + 1).lightness(), face);
    }
}

void TestDialogs::pictures_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QRect>("place"); // in the client area
    QTest::addColumn<QImage>("picture");
    // Brings the expected picture into the format that grabbed() uses. The pixmaps are fetched
    // here and not in a static table like AllForms because a QPixmap needs the application object
    // to exist first.
    auto image = [](const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB32); };
    // The comparison is exact, so the scaling mode is part of the expectation: the same 81 by 113
    // picture scaled without smoothing would have other pixels.
    QTest::newRow("carbon dioxide topic: apparatus stretched to fit")
        << "AboutCO2" << QRect(16, 16, 81, 113)
        << image(Pictures::get(Pictures::Apparatus).scaled(81, 113, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QTest::newRow("temperature topic: thermometer at 20 C")
        << "AboutTemp" << QRect(16, 16, 31, 169) << image(Pictures::thermometer(3));
    // The cut is taken from the upper left corner, so the top 49 rows remain. Its size has to
    // equal that of the place, since images of different sizes are unequal.
    QTest::newRow("light topic: equation unscaled, lowest rows cut off")
        << "AboutLight" << QRect(16, 120, 353, 49) << image(Pictures::get(Pictures::WordEquation)).copy(0, 0, 353, 49);
    QTest::newRow("plant died: apparatus at its own size")
        << "Zelbo" << QRect(16, 16, 136, 192) << image(Pictures::get(Pictures::Apparatus));
    QTest::newRow("about box: application icon")
        << "AboutBox" << QRect(16, 16, 32, 32) << image(Pictures::get(Pictures::AppIcon));
}

void TestDialogs::pictures()
{
    QFETCH(QString, form);
    QFETCH(QRect, place);
    QFETCH(QImage, picture);
    auto dialog = makeDialog(form);
    QImage look;
    QVERIFY(runModal(dialog.get(), [&](QWidget* w) {
        look = grabbed(w);
        clickButton(w, buttonOf(form));
    }));
    // Cuts the picture's place out of the grab, so a picture that is shifted by even one pixel
    // fails.
    QVERIFY2(look.copy(place) == picture, "the picture is not shown as it should be");
    // Nothing of it beyond its place.
    const QColor panelFace = at(look, place.right() + 2, place.bottom() + 2);
    QCOMPARE(at(look, place.left(), place.bottom() + 1), panelFace);
}

VODRIN_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
