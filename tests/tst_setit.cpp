// The printer set-up dialog, used as a pupil uses it: the Setup button, clicks
// on the radio buttons, OK and Cancel, Enter and Esc. What counts afterwards
// is the print scale, the digit in the chart window's message area and the
// choice the dialog shows when it opens again.

#include "simfixture.h"

#include "controls.h"
#include "readings.h"
#include "tgform.h"
#include "tsetit.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

class TestSetit : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.start(); }
    void cleanup() { fixture.stop(); }

    void layout_data();
    void layout();
    void choices_data();
    void choices();
    void opensAtItsPlaceAndReopensWhereLeft();
    void focusStartsOnTheChoiceSet();

private:
    // Opens the dialog with Setup and runs the actions in it: a control's
    // name clicks it, "Enter", "Esc" and "Down" press those keys. Returns the
    // choice the dialog showed as it opened.
    QString session(const QStringList& actions);
    static QString checkedRadio();

    SimFixture fixture;
};

QString TestSetit::checkedRadio()
{
    for (QRadioButton* r : {Forms::Setit->Radio1, Forms::Setit->Radio2, Forms::Setit->Radio3})
        if (r->isChecked())
            return r->objectName();
    return QStringLiteral("none");
}

QString TestSetit::session(const QStringList& actions)
{
    QString shown;
    bool closed = false;
    whenModal([&](QWidget* modal) {
        if (modal != static_cast<QWidget*>(Forms::Setit)) {
            shown = QStringLiteral("wrong dialog ") + modal->objectName();
            modal->hide();
            return;
        }
        shown = checkedRadio();
        // The arrows move among the radio buttons only in the active window,
        // as for a pupil: keys wait until the dialog is active.
        QVERIFY(QTest::qWaitForWindowActive(modal));
        for (const QString& action : actions) {
            QWidget* focus = modal->focusWidget() ? modal->focusWidget() : modal;
            if (action == QLatin1String("Enter"))
                QTest::keyClick(focus, Qt::Key_Return);
            else if (action == QLatin1String("Esc"))
                QTest::keyClick(focus, Qt::Key_Escape);
            else if (action == QLatin1String("Down"))
                QTest::keyClick(focus, Qt::Key_Down);
            else if (auto* button = modal->findChild<QAbstractButton*>(action))
                // On the radio button's circle, where a click surely lands.
                QTest::mouseClick(button, Qt::LeftButton, {},
                                  qobject_cast<QRadioButton*>(button) ? QPoint(6, 8) : button->rect().center());
            else
                qWarning("no control %s", qPrintable(action));
        }
        closed = !modal->isVisible();
        if (!closed)
            modal->hide();
    });
    QTest::mouseClick(Forms::GForm->Setup, Qt::LeftButton);
    if (!closed)
        return QStringLiteral("still open after ") + actions.join(QLatin1Char(' '));
    return shown;
}

void TestSetit::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << "Label1" << QRect(16, 0, 145, 33) << "Click the right button to suit your printer";
    QTest::newRow("okdone") << "okdone" << QRect(192, 8, 73, 25) << "OK";
    QTest::newRow("Done") << "Done" << QRect(192, 40, 73, 25) << "Cancel";
    QTest::newRow("Radio1") << "Radio1" << QRect(16, 40, 113, 17) << "300 DPI";
    QTest::newRow("Radio2") << "Radio2" << QRect(16, 64, 113, 17) << "600 DPI";
    QTest::newRow("Radio3") << "Radio3" << QRect(16, 88, 113, 17) << "720+ DPI";
}

void TestSetit::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    TSetit* dialog = Forms::Setit;
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Printer setup"));
    QCOMPARE(dialog->size(), QSize(276, 123));
    QWidget* control = dialog->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), rect);
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QAbstractButton*>(control)->text(), text);

    // Something is drawn there: a control's rectangle is not all one colour.
    const QImage image = dialog->grab(rect).toImage();
    const QRgb first = image.pixel(0, image.height() / 2);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; ++y)
        for (int x = 0; x < image.width() && !varied; ++x)
            varied = image.pixel(x, y) != first;
    QVERIFY2(varied, "the control's place is blank");
}

void TestSetit::choices_data()
{
    // Each session opens the dialog with Setup and does its actions in it.
    QTest::addColumn<QList<QStringList>>("sessions");
    QTest::addColumn<QStringList>("shownAtOpening"); // the choice each session found
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("message");

    using S = QList<QStringList>;
    QTest::newRow("300 DPI, OK") << S{{"Radio1", "okdone"}} << QStringList{"Radio2"} << 1 << "1";
    QTest::newRow("720+ DPI, Enter") << S{{"Radio3", "Enter"}} << QStringList{"Radio2"} << 3 << "3";
    QTest::newRow("OK untouched shows the scale all the same")
        << S{{"okdone"}} << QStringList{"Radio2"} << 2 << "2";
    QTest::newRow("720+ DPI, Cancel restores 600") << S{{"Radio3", "Done"}} << QStringList{"Radio2"} << 2 << "2";
    QTest::newRow("300 DPI, Esc restores 600") << S{{"Radio1", "Esc"}} << QStringList{"Radio2"} << 2 << "2";
    QTest::newRow("arrow key to 720+, Enter") << S{{"Radio2", "Down", "Enter"}} << QStringList{"Radio2"} << 3 << "3";
    QTest::newRow("reopens with 300; 720+ cancelled keeps 300")
        << S{{"Radio1", "okdone"}, {"Radio3", "Esc"}} << QStringList{"Radio2", "Radio1"} << 1 << "1";
    QTest::newRow("reopens with 720+; OK keeps it")
        << S{{"Radio3", "Enter"}, {"okdone"}} << QStringList{"Radio2", "Radio3"} << 3 << "3";
    QTest::newRow("cancel restores the choice of the last OK, not the start")
        << S{{"Radio3", "okdone"}, {"Radio1", "Done"}, {"okdone"}} << QStringList{"Radio2", "Radio3", "Radio3"} << 3
        << "3";
}

void TestSetit::choices()
{
    QFETCH(QList<QStringList>, sessions);
    QFETCH(QStringList, shownAtOpening);
    QFETCH(int, scale);
    QFETCH(QString, message);

    QCOMPARE(PrintScale, 2);
    QStringList shown;
    for (const QStringList& actions : sessions) {
        // The digit stays until something clears the message area.
        Forms::GForm->Label49->clear();
        shown << session(actions);
    }
    QCOMPARE(shown, shownAtOpening);
    QCOMPARE(PrintScale, scale);
    QCOMPARE(Forms::GForm->Label49->text(), message);
    QCOMPARE(checkedRadio(), QStringLiteral("Radio%1").arg(scale));
}

void TestSetit::opensAtItsPlaceAndReopensWhereLeft()
{
    QPoint first;
    whenModal([&first](QWidget* modal) {
        first = modal->pos();
        modal->move(100, 120);
        QTest::mouseClick(Forms::Setit->okdone, Qt::LeftButton);
    });
    QTest::mouseClick(Forms::GForm->Setup, Qt::LeftButton);
    QCOMPARE(first, QPoint(23, 315));

    QPoint second;
    whenModal([&second](QWidget* modal) {
        second = modal->pos();
        QTest::mouseClick(Forms::Setit->okdone, Qt::LeftButton);
    });
    QTest::mouseClick(Forms::GForm->Setup, Qt::LeftButton);
    QCOMPARE(second, QPoint(100, 120));
}

// The dialog opens with the focus on the resolution that is set, which a
// screen reader reads as selected; Tab walks on to OK and Cancel and back,
// and the arrow keys choose another.
void TestSetit::focusStartsOnTheChoiceSet()
{
    QStringList walked;
    auto walk = [&walked](QWidget* modal) {
        walked.clear();
        for (int i = 0; i < 4; ++i) {
            QWidget* focus = modal->focusWidget();
            walked << (focus ? focus->objectName() : QStringLiteral("nothing"));
            if (i < 3)
                QTest::keyClick(focus ? focus : modal, Qt::Key_Tab);
        }
    };
    whenModal([&](QWidget* modal) {
        QVERIFY(QTest::qWaitForWindowActive(modal));
        walk(modal);
        QTest::keyClick(modal->focusWidget(), Qt::Key_Down);
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(Forms::GForm->Setup, Qt::LeftButton);
    QCOMPARE(walked, (QStringList{"Radio2", "okdone", "Done", "Radio2"}));
    QCOMPARE(PrintScale, 3);

    whenModal([&](QWidget* modal) {
        QVERIFY(QTest::qWaitForWindowActive(modal));
        walk(modal);
        QTest::keyClick(modal->focusWidget(), Qt::Key_Up);
        QCOMPARE(modal->focusWidget()->objectName(), QStringLiteral("Radio2"));
        QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
    });
    QTest::mouseClick(Forms::GForm->Setup, Qt::LeftButton);
    QCOMPARE(walked, (QStringList{"Radio3", "okdone", "Done", "Radio3"}));
    QCOMPARE(PrintScale, 3);
    QCOMPARE(QAccessible::queryAccessibleInterface(Forms::Setit->Radio3)->state().checked, true);
}

VODRIN_TEST_MAIN(TestSetit)
#include "tst_setit.moc"
