// Typing readings into the grids, key by key as a pupil does: what is
// stored, what the message area says, which error boxes appear, and what the
// chart shows afterwards.

#include "testsupport.h"

#include "canvas.h"
#include "readings.h"
#include "screencharts.h"
#include "tgform.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>

#include <memory>

namespace {

// The message Label49 shows when a number is read but lies outside the accepted range; text that
// can't be read as a number brings up an error box instead.
const QString ValueError = QStringLiteral("Error in value");

// The box quotes the whole text of the edit as it stood at that keystroke, so typing "ab" is
// expected to bring up two boxes, for 'a' and then for 'ab'.
QString notANumber(const QString& text)
{
    return QStringLiteral("'%1' is not a valid floating point value.").arg(text);
}

// Presses the keys for text one by one into the widget with the focus,
// closing every error box that a keystroke brings up; returns their texts.
QStringList pressKeys(QWidget* target, const QString& text)
{
    return errorBoxesDuring([&] {
        // toLatin1 gives 0 for a character outside Latin-1, so such text can't be typed this way;
        // pastedText brings it in through the clipboard.
        for (QChar c : text)
            QTest::keyClick(target, c.toLatin1());
    });
}

} // namespace

class TestEntry : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readingRule_data();
    void readingRule();
    void pastedText_data();
    void pastedText();
    void emptyingSetsTheReadingToZero_data();
    void emptyingSetsTheReadingToZero();
    void eachEditWritesItsOwnRow_data();
    void eachEditWritesItsOwnRow();
    void otherLightReadingsAreStoredAgain();
    void rejectedLightValueKeepsItsMessage();
    void textThatIsNoNumberStopsTheLightRule();
    void messageClearedByTheNextChange();
    void commaLocale();
    void pasteTakesTheFirstLine_data();
    void pasteTakesTheFirstLine();
    void altKeyTypesNothing();

private:
    // The lookup is by object name and case matters: the carbon dioxide edits, for instance,
    // include both C1 and c11.
    QLineEdit* edit(const QString& name) const { return form->findChild<QLineEdit*>(name); }
    QStringList typeInto(const QString& name, const QString& text);
    QImage chart(const char* name) const
    {
        // The image is returned by value, so a test can keep one picture and compare it with a
        // later one.
        return form->findChild<ImageControl*>(QString::fromLatin1(name))->canvas().image();
    }

    std::unique_ptr<TGForm> form;
};

void TestEntry::init()
{
    form = std::make_unique<TGForm>();
    form->FormCreate(form.get());
    form->show();
    QApplication::setActiveWindow(form.get());
    // Keyboard focus takes effect only in an active window, so typeInto relies on this wait. If it
    // fails, Qt Test does not run the test function.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestEntry::cleanup()
{
    form.reset();
    // commaLocale changes the default locale. It is restored here because a failing QCOMPARE
    // returns from the test at once and would skip a reset at its end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

QStringList TestEntry::typeInto(const QString& name, const QString& text)
{
    QLineEdit* e = edit(name);
    // Coming in by the Tab key selects the whole text.
    e->clearFocus();
    // Without the clearFocus before it, setFocus on an edit that already has the focus would
    // change nothing and select nothing: in readingRule, "100" typed after "7" would become
    // "7100".
    e->setFocus(Qt::TabFocusReason);
    return pressKeys(e, text);
}

void TestEntry::readingRule_data()
{
    // Each row starts with "7" accepted in Temp3, then types the text over it.
    QTest::addColumn<QString>("typed");
    // The value left after the last key. Each key is a change of its own, so a refused text leaves
    // whatever its last accepted beginning stored.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("100") << "100" << 100 << "" << QStringList{};
    // The keys give 1, 10 and 101: the first two are stored in turn, the third is out of range and
    // leaves 10.
    QTest::newRow("101 keeps the 10 typed on the way") << "101" << 10 << ValueError << QStringList{};
    QTest::newRow("100.9 truncates to 100") << "100.9" << 100 << "" << QStringList{};
    QTest::newRow("0.99 truncates to 0") << "0.99" << 0 << "" << QStringList{};
    QTest::newRow("-0.5 truncates toward zero") << "-0.5" << 0 << "" << QStringList{notANumber("-")};
    // Neither "-" nor "-1" is accepted, so the 7 from before survives; "-" brings up a box, while
    // "-1" is a number and only sets the message.
    QTest::newRow("-1 is refused") << "-1" << 7 << ValueError << QStringList{notANumber("-")};
    // The text passes through 5, which is stored, and "5e", which is no number yet, before it
    // reads as 50.
    QTest::newRow("5e1 is 50") << "5e1" << 50 << "" << QStringList{notANumber("5e")};
    QTest::newRow("250 keeps 25") << "250" << 25 << ValueError << QStringList{};
    QTest::newRow("letters") << "ab" << 7 << "" << QStringList{notANumber("a"), notANumber("ab")};
    QTest::newRow("blank") << " " << 7 << "" << QStringList{notANumber(" ")};
    // On the way, "1e4" is 10000, a readable number out of range, so it brings up no box and
    // leaves the 1. The last key then ends in a box and an empty message area.
    QTest::newRow("exponent past 64 bits")
        << "1e40" << 1 << ""
        << QStringList{notANumber("1e"), QStringLiteral("'1e40' is too large a number.")};
}

void TestEntry::readingRule()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, message);
    QFETCH(QStringList, boxes);
    form->Tab2->setCurrentIndex(2);
    QCOMPARE(typeInto("Temp3", QStringLiteral("7")), QStringList{});
    QCOMPARE(TempReadings[2], 7);

    QCOMPARE(typeInto("Temp3", typed), boxes);
    QCOMPARE(TempReadings[2], stored);
    QCOMPARE(form->Label49->text(), message);
    // The edit keeps what was typed, refused or not.
    QCOMPARE(edit("Temp3")->text(), typed);
    // The chart shows the stored reading.
    const QImage image = chart("PB3");
    // tempX counts its points from 1, while the array counts from 0. The pixel lies two to the
    // left of and two above the point's centre, and the mask drops the alpha byte, leaving pure
    // blue.
    QCOMPARE(image.pixel(tempX(3) - 2, rateY(stored) - 2) & 0xffffff, 0x0000ffu);
}

void TestEntry::pastedText_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("box");

    // The box quotes just the first 47 characters, followed by dots. A QLineEdit holds 32767
    // characters by default, so the later check of the whole text also requires a higher limit.
    QTest::newRow("long paste of digits") << QString(100000, QLatin1Char('9'))
                                          << QStringLiteral("'%1...' is too large a number.")
                                                 .arg(QString(47, QLatin1Char('9')));
    QTest::newRow("both separators") << "1.000,5" << notANumber("1.000,5");
    // One more than the largest 32-bit int, 2147483647. A number this large gets a box and no
    // message, unlike 250 in readingRule, which gets the message and no box.
    QTest::newRow("just past 32 bits")
        << "2147483648" << QStringLiteral("'2147483648' is out of range (-2147483648 to 2147483647)");
    // These are the Arabic-Indic digits for 50, a value that would be in range, so it is the
    // script that is refused.
    QTest::newRow("other script digits") << QString::fromUtf8("\u0665\u0660") << notANumber(QString::fromUtf8("\u0665\u0660"));
    QTest::newRow("lone separator") << "." << notANumber(".");
}

void TestEntry::pastedText()
{
    // A paste over an accepted reading is one change: one error box, the
    // reading kept, the whole text still in the edit.
    QFETCH(QString, pasted);
    QFETCH(QString, box);
    form->Tab2->setCurrentIndex(3);
    typeInto("d7", QStringLiteral("33"));
    QApplication::clipboard()->setText(pasted);
    QLineEdit* e = edit("d7");
    // The paste must replace the 33, not be added to it.
    e->selectAll();
    const QStringList boxes = errorBoxesDuring([e] { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); });
    QCOMPARE(boxes, QStringList{box});
    QCOMPARE(e->text(), pasted);
    QCOMPARE(DistReadings[6], 33);
    QCOMPARE(form->Label49->text(), QString());
}

void TestEntry::emptyingSetsTheReadingToZero_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("editName");

    QTest::newRow("Temp1") << 2 << "Temp1";
    QTest::newRow("Temp5") << 2 << "Temp5";
    QTest::newRow("C1") << 1 << "C1";
    QTest::newRow("c11") << 1 << "c11";
    QTest::newRow("d12") << 3 << "d12";
    QTest::newRow("Source") << 0 << "Source";
    QTest::newRow("Edit2") << 0 << "Edit2";
}

void TestEntry::emptyingSetsTheReadingToZero()
{
    // A deleted reading must not stay on the chart or count towards printing.
    QFETCH(int, tab);
    QFETCH(QString, editName);
    form->Tab2->setCurrentIndex(tab);
    QCOMPARE(typeInto(editName, QStringLiteral("40")), QStringList{});
    QLineEdit* e = edit(editName);
    // End drops any selection, so the two Backspaces take "40" through "4" to empty, two separate
    // changes.
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(e->text(), QString());
    QCOMPARE(form->Label49->text(), QString());

    if (tab == 0) {
        // Source is the first light reading and Edit2 the fifth.
        const int k = editName == QLatin1String("Source") ? 0 : 4;
        QCOMPARE(LightReadings[k], 0);
        // The upper five entries hold the value before the latest change, here the 4 left by the
        // first Backspace, not the 40.
        QCOMPARE(LightReadings[k + 5], 4); // the bar of 4 was painted out
        // The bars start 60 pixels apart: 90 for the first, 90 + 4 * 60 = 330 for the fifth.
        const int left = k == 0 ? 90 : 330;
        const QImage image = chart("PB1");
        // Checks the column from the top of the old bar of 40 down, so a remnant of either the 40
        // or the 4 would show.
        for (int y = rateY(40); y < 260; ++y)
            QCOMPARE(image.pixel(left + 10, y) & 0xffffff, 0xffffffu);
        return;
    }
    // Takes the number from the first digit on and makes it an array index: "c11" gives 11, so row
    // 10.
    const int row = editName.mid(editName.indexOf(QRegularExpression(QStringLiteral("\\d")))).toInt() - 1;
    if (tab == 1) {
        QCOMPARE(Co2Readings[row], 0);
        // The three position functions take different arguments: co2X the index from 0, tempX the
        // number from 1, distX the distance itself.
        QCOMPARE(chart("PB2").pixel(co2X(row) - 2, 258) & 0xffffff, 0x0000ffu);
    } else if (tab == 2) {
        QCOMPARE(TempReadings[row], 0);
        QCOMPARE(chart("PB3").pixel(tempX(row + 1) - 2, 258) & 0xffffff, 0x0000ffu);
    } else {
        QCOMPARE(DistReadings[row], 0);
        QCOMPARE(chart("PB4").pixel(distX(DistSteps[row]) - 2, 258) & 0xffffff, 0xff0000u);
    }
}

void TestEntry::eachEditWritesItsOwnRow_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("edits");

    QTest::newRow("light source") << 0 << QStringList{"Source", "Edit23", "Edit24", "Edit1", "Edit2"};
    QTest::newRow("carbon dioxide") << 1 << QStringList{"C1", "C2", "C3", "C4", "c5", "c6",
                                                        "c7", "c8", "c9", "c10", "c11"};
    QTest::newRow("temperature") << 2 << QStringList{"Temp1", "Temp2", "Temp3", "Temp4", "Temp5",
                                                     "Temp6", "Temp7", "Temp8", "Temp9"};
    QTest::newRow("distance") << 3 << QStringList{"d1", "d2", "d3", "d4", "d5", "d6",
                                                  "d7", "d8", "d9", "d10", "d11", "d12"};
}

void TestEntry::eachEditWritesItsOwnRow()
{
    // Every edit, typed into by its name, stores its own row and no other.
    QFETCH(int, tab);
    QFETCH(QStringList, edits);
    const Chart shown = chartOnTab(tab);
    form->Tab2->setCurrentIndex(tab);
    QCOMPARE(edits.size(), rowCount(shown));
    for (int r = 0; r < edits.size(); ++r) {
        QCOMPARE(typeInto(edits[r], QString::number(20 + r)), QStringList{});
        for (int k = 0; k < edits.size(); ++k)
            QCOMPARE(reading(shown, k), k <= r ? 20 + k : 0);
    }
}

void TestEntry::otherLightReadingsAreStoredAgain()
{
    typeInto("Source", QStringLiteral("30"));
    typeInto("Edit24", QStringLiteral("60"));
    QCOMPARE(LightReadings[0], 30);
    QCOMPARE(LightReadings[5], 30); // unchanged, so its old bar is not painted out
    QCOMPARE(LightReadings[2], 60);
    // Typing "60" passes through 6, which became the previous value at the second key.
    QCOMPARE(LightReadings[7], 6);
    const QImage image = chart("PB1");
    QCOMPARE(image.pixel(100, rateY(30)) & 0xffffff, 0x000000u);
    QCOMPARE(image.pixel(100, 200) & 0xffffff, 0xffff00u);
    QCOMPARE(image.pixel(230, 200) & 0xffffff, 0x008000u);
}

void TestEntry::rejectedLightValueKeepsItsMessage()
{
    typeInto("Source", QStringLiteral("150"));
    QCOMPARE(LightReadings[0], 15);
    QCOMPARE(form->Label49->text(), ValueError);
    // Every change rereads Source: the message stays while later edits are stored.
    typeInto("Edit1", QStringLiteral("20"));
    QCOMPARE(form->Label49->text(), ValueError);
    // A number out of range does not stop the reading of the edits after it, unlike text that is
    // no number, which the next test covers.
    QCOMPARE(LightReadings[3], 20);
    QCOMPARE(LightReadings[0], 15);
}

void TestEntry::textThatIsNoNumberStopsTheLightRule()
{
    typeInto("Edit2", QStringLiteral("40"));
    QCOMPARE(LightReadings[4], 40);
    QCOMPARE(LightReadings[9], 4);
    const QImage before = chart("PB1");
    QCOMPARE(typeInto("Source", QStringLiteral("x")), QStringList{notANumber("x")});
    // Red was not read again (its previous value would now be 40), and
    // the bars were not redrawn.
    QCOMPARE(LightReadings[9], 4);
    QCOMPARE(chart("PB1"), before);
    QCOMPARE(form->Label49->text(), QString());
}

void TestEntry::messageClearedByTheNextChange()
{
    form->Tab2->setCurrentIndex(1);
    typeInto("C4", QStringLiteral("200"));
    QCOMPARE(form->Label49->text(), ValueError);
    // Any text will do here: the next accepted change must clear whatever stands in the label, not
    // just the error message.
    form->Label49->setText(QStringLiteral("Printing"));
    typeInto("c9", QStringLiteral("5"));
    // C4 still shows "200", yet the message goes: unlike the light edits, this tab does not reread
    // the other edits at each change.
    QCOMPARE(form->Label49->text(), QString());
    QCOMPARE(Co2Readings[3], 20);
    QCOMPARE(Co2Readings[8], 5);
}

void TestEntry::commaLocale()
{
    // The form was already built in init under another locale, so the test also needs the locale
    // to be looked up when the text is read.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    form->Tab2->setCurrentIndex(2);
    QCOMPARE(typeInto("Temp6", QStringLiteral("99,9")), QStringList{});
    QCOMPARE(TempReadings[5], 99);
    // A point is no decimal separator here.
    QCOMPARE(typeInto("Temp7", QStringLiteral("2.5")), (QStringList{notANumber("2."), notANumber("2.5")}));
    // The 2 was stored at the first key, before the point made the text unreadable.
    QCOMPARE(TempReadings[6], 2);
}

void TestEntry::pasteTakesTheFirstLine_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("spreadsheet cell") << "55\n" << "55" << 55 << QStringList();
    QTest::newRow("cell from a Windows spreadsheet") << "55\r\n" << "55" << 55 << QStringList();
    QTest::newRow("column of cells") << "55\n60\n65" << "55" << 55 << QStringList();
    // The 5 after the break is dropped, not tried in place of "ab", so the earlier 33 stays.
    QTest::newRow("no number before the break") << "ab\n5" << "ab" << 33 << QStringList{notANumber("ab")};
}

void TestEntry::pasteTakesTheFirstLine()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    QFETCH(QStringList, boxes);
    form->Tab2->setCurrentIndex(1);
    typeInto("c6", QStringLiteral("33"));
    QApplication::clipboard()->setText(pasted);
    QLineEdit* e = edit("c6");
    e->selectAll();
    QStringList seen;
    QTimer poll;
    poll.setInterval(1);
    // An error box runs its own event loop and keeps keyClick from returning. The timer fires
    // inside that loop, notes the text and presses Ok so that the test goes on.
    connect(&poll, &QTimer::timeout, [&seen] {
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen << b->text();
            b->button(QMessageBox::Ok)->click();
        }
    });
    poll.start();
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    poll.stop();
    QCOMPARE(seen, boxes);
    QCOMPARE(e->text(), shown);
    QCOMPARE(Co2Readings[5], stored);
}

void TestEntry::altKeyTypesNothing()
{
    // Once the grid button's caption has lost its Alt+H shortcut, Alt+H
    // reaches the edit with the focus, which types nothing for it.
    auto* button = form->findChild<QPushButton*>(QStringLiteral("GButton"));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    // In a Qt button caption, "&" before a letter makes an Alt shortcut; while it stood there,
    // Alt+H would go to the button.
    QVERIFY(!button->text().contains(QLatin1Char('&')));
    form->Tab2->setCurrentIndex(0);
    QCOMPARE(typeInto("Edit24", QStringLiteral("40")), QStringList());
    QLineEdit* e = edit("Edit24");
    QStringList boxes;
    QTimer poll;
    poll.setInterval(1);
    connect(&poll, &QTimer::timeout, [&boxes] {
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << b->text();
            b->button(QMessageBox::Ok)->click();
        }
    });
    poll.start();
    QTest::keyClick(e, Qt::Key_H, Qt::AltModifier);
    // This second press carries the text "h" itself and is sent straight to the edit. If it were
    // inserted, the edit would hold "40h" and an error box would appear.
    QKeyEvent withText(QEvent::KeyPress, Qt::Key_H, Qt::AltModifier, QStringLiteral("h"));
    QApplication::sendEvent(e, &withText);
    poll.stop();
    QCOMPARE(boxes, QStringList());
    QCOMPARE(e->text(), QStringLiteral("40"));
    QCOMPARE(LightReadings[2], 40);
    // The next reading in the grid is still taken.
    QCOMPARE(typeInto("Edit1", QStringLiteral("30")), QStringList());
    QCOMPARE(LightReadings[3], 30);
}

VODRIN_TEST_MAIN(TestEntry)
#include "tst_entry.moc"
