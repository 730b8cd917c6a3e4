// The windows in every language: a pseudo-language made here, with every
// text longer and accented, shows a text left in English (it has plain
// letters) and a text too long for its control; each real catalogue is then
// held to the same fit. The language follows the desktop's own list.

#include "testsupport.h"

#include "canvas.h"
#include "chartstext.h"
#include "eventtimer.h"
#include "fonts.h"
#include "language.h"
#include "program.h"
#include "startup.h"
#include "taboutbox.h"
#include "taboutco2.h"
#include "taboutlight.h"
#include "tabouttemp.h"
#include "tdisplay.h"
#include "textfit.h"
#include "tgform.h"
#include "thelpform1.h"
#include "tsetit.h"
#include "ttwit.h"
#include "twarning.h"
#include "tzelbo.h"
#include "forms.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTranslator>

#include <cmath>

namespace {

// Every letter accented and every word 40 % longer (its vowels doubled, or
// a letter added); blanks, arguments (%1) and file patterns (*.png) kept.
QString pseudo(const QString& english)
{
    static const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    static const QString accented = QStringLiteral("áƀçðéƒĝĥíĵķĺɱñóþʠŕšţúṽŵẋýž");
    auto accent = [](QChar c) {
        const qsizetype at = plain.indexOf(c.toLower());
        if (at < 0)
            return c;
        return c.isUpper() ? accented[at].toUpper() : accented[at];
    };
    static const QRegularExpression token(QStringLiteral("(%\\d|\\(\\*\\.[a-z]+\\)|[^\\s%(]+|\\S)"));
    QString out;
    qsizetype last = 0;
    for (auto match = token.globalMatch(english); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        out += english.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString word = m.captured();
        if (word.startsWith(u'%') || word.startsWith(QLatin1String("(*"))) {
            out += word;
            continue;
        }
        const qsizetype target = qsizetype(std::ceil(word.size() * 1.4));
        QString longer;
        qsizetype extra = target - word.size();
        for (QChar c : word) {
            longer += accent(c);
            if (extra > 0 && QStringLiteral("aeiouAEIOU").contains(c)) {
                longer += accent(c.toLower());
                --extra;
            }
        }
        while (extra-- > 0)
            longer += QChar(0x1E8B); // ẋ
        out += longer;
    }
    return out + english.mid(last);
}

class PseudoLanguage : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return pseudo(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

QList<QWidget*> allWindows()
{
    using namespace Forms;
    return {Forms::Display, HelpForm1, Warning, AboutCO2, AboutLight, AboutTemp, Zelbo, GForm, Twit, Setit, AboutBox};
}

// Everything a pupil reads or hears of a window: its title, its controls'
// texts, tabs, hints and menus, and what a screen reader says of each.
QStringList textsOf(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto* menu = qobject_cast<QMenu*>(w))
            for (QAction* action : menu->actions())
                texts << action->text();
        texts << w->toolTip();
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
            texts << a->text(QAccessible::Name) << a->text(QAccessible::Description);
    }
    return texts;
}

// The texts with a plain letter left: none passed through the catalogue.
QStringList plainEnglish(const QStringList& texts)
{
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    QStringList found;
    for (QString text : texts) {
        text.remove(QRegularExpression(QStringLiteral("\\(\\*\\.[a-z]+\\)")));
        if (text.contains(letter))
            found << text;
    }
    return found;
}

// A tab strip's tabs must all lie within it.
QStringList clippedTabs(QWidget* window)
{
    QStringList clipped;
    for (QTabBar* tabs : window->findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabRect(i).right() >= tabs->width())
                clipped << tabs->tabText(i);
    return clipped;
}

// Fails with the window's name and the texts found.
#define expectNone(found, window, what)                                                                                \
    do {                                                                                                               \
        const QStringList list = (found);                                                                              \
        QVERIFY2(list.isEmpty(),                                                                                       \
                 qPrintable((window)->objectName() + QStringLiteral(": ") + QStringLiteral(what) +                     \
                            QStringLiteral(": ") + list.join(QStringLiteral(" | "))));                                 \
    } while (false)

void removeTranslators()
{
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pseudoTexts();
    void pseudoLanguage();
    void englishAsDesigned();
    void fitAsPainted_data();
    void fitAsPainted();
    void fitBesideCover_data();
    void fitBesideCover();
    void catalogueFits_data();
    void catalogueFits();
    void stackedAxisCaption_data();
    void stackedAxisCaption();
    void axisCaptionWhole_data();
    void axisCaptionWhole();
    void noEnglishWords_data();
    void noEnglishWords();
    void chosenLanguage_data();
    void chosenLanguage();

private:
    ManualClock clock;
};

void TestLanguage::initTestCase()
{
    TimerClock::install(&clock);
    setProgramEnder([] {});
}

void TestLanguage::cleanup()
{
    destroyWindows();
    removeTranslators();
}

void TestLanguage::pseudoTexts()
{
    // The pseudo-language itself: longer, accented, arguments and patterns kept.
    QCOMPARE(pseudo(QStringLiteral("Oxygen rate at %1 cm")), QStringLiteral("Óóẋýĝééñẋ ŕááţéé ááţ %1 çɱẋ"));
    QCOMPARE(pseudo(QStringLiteral("PNG picture (*.png)")), QStringLiteral("ÞÑĜẋẋ þííçţúúŕéé (*.png)"));
    QCOMPARE(pseudo(QStringLiteral(" About")), QStringLiteral(" Ááƀóóúţ"));
}

void TestLanguage::pseudoLanguage()
{
    qApp->installTranslator(new PseudoLanguage(qApp));
    createWindows();
    for (QWidget* window : allWindows()) {
        expectNone(plainEnglish(textsOf(window)), window, "left in English");
        expectNone(clippedTexts(window), window, "not wholly visible");
        expectNone(clippedTabs(window), window, "tabs outside their strip");
    }
}

void TestLanguage::englishAsDesigned()
{
    // English is not fitted: its texts must fit the design's controls as they are.
    createWindows();
    for (QWidget* window : allWindows()) {
        expectNone(clippedTexts(window), window, "not wholly visible");
        expectNone(clippedTabs(window), window, "tabs outside their strip");
    }
}

void TestLanguage::fitAsPainted_data()
{
    // Word-wrapped labels as the chart window's Tab hint (121 pixels wide,
    // 16-pixel text) and the main window's gauge caption (98 wide, 19 bold),
    // with texts whose words are narrower than the label: here only the
    // label's height cuts a text off.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("English Tab hint") << "Use TAB key to jump to next box when entering data" << 121 << 16 << false;
    QTest::newRow("Welsh Tab hint that lost its last word")
        << "Defnyddiwch y fysell TAB i neidio i’r blwch nesaf wrth roi data" << 121 << 16 << false;
    QTest::newRow("Polish Tab hint") << "Klawiszem TAB przejdziesz do następnego pola" << 121 << 16 << false;
    QTest::newRow("Welsh gauge caption") << "Cyfradd ocsigen" << 98 << 19 << true;
    QTest::newRow("German gauge caption, broken at a soft hyphen")
        << "Sauer\u00adstoff\u00adbildung" << 98 << 19 << true;
}

void TestLanguage::fitAsPainted()
{
    // The fit check says a text fits exactly when the label paints all of
    // it, at every height around the text's own: the label is painted as
    // wide but twice as high, and the text is cut off at a height where that
    // painting has letters below it.
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QLabel label;
    label.setFont(uiFont(Face::MsSansSerif, pixels, bold));
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.setText(text);
    for (int height = 20; height <= 120; ++height) {
        label.resize(width, 2 * height);
        const QImage painted = label.grab().toImage();
        bool cutOff = false;
        for (int y = height; y < painted.height() && !cutOff; ++y)
            for (int x = 0; x < painted.width() && !cutOff; ++x)
                cutOff = qGray(painted.pixel(x, y)) < 255;
        label.resize(width, height);
        QVERIFY2(textFits(&label, text) == !cutOff,
                 qPrintable(QStringLiteral("%1 pixels high: the label %2 it all, the check says it %3")
                                .arg(height)
                                .arg(cutOff ? QStringLiteral("does not show") : QStringLiteral("shows"))
                                .arg(textFits(&label, text) ? QStringLiteral("fits") : QStringLiteral("does not"))));
    }
}

void TestLanguage::fitBesideCover_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("fits");
    QTest::newRow("English") << "Lamp distance (cm):" << true;
    QTest::newRow("Spanish, short") << "Distancia lámpara (cm):" << true;
    QTest::newRow("Spanish, under the number") << "Distancia de la lámpara (cm):" << false;
}

void TestLanguage::fitBesideCover()
{
    // The lamp distance's caption, centred on its grey strip, and the
    // distance written over the strip's right end: a caption that runs
    // under the number does not fit, however wide its strip.
    QFETCH(QString, caption);
    QFETCH(bool, fits);
    QWidget window;
    auto* strip = new QLabel(caption, &window);
    strip->setGeometry(129, 249, 405, 26);
    strip->setFont(uiFont(Face::MsSansSerif, 21, true));
    strip->setAlignment(Qt::AlignCenter);
    auto* number = new QLabel(QStringLiteral("200"), &window);
    number->setGeometry(460, 251, 57, 23);
    number->setAutoFillBackground(true);
    QCOMPARE(textFits(strip, caption), fits);
    number->hide();
    QVERIFY(textFits(strip, caption));
}

void TestLanguage::catalogueFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Welsh") << "cy";
    QTest::newRow("Polish") << "pl";
    QTest::newRow("Spanish") << "es";
    QTest::newRow("French") << "fr";
    QTest::newRow("German") << "de";
}

void TestLanguage::catalogueFits()
{
    QFETCH(QString, language);
    QVERIFY(spokenLanguages().contains(language));
    installLanguage(*qApp, language);
    // Both catalogues are in: ours and Qt's own (a message box's Cancel, an
    // edit's menu), Welsh from our copy.
    QCOMPARE(qApp->findChildren<QTranslator*>().size(), 2);
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel");
    QVERIFY(QCoreApplication::translate("QLineEdit", "Select All") != u"Select All");
    createWindows();
    for (QWidget* window : allWindows()) {
        expectNone(clippedTexts(window), window, "not wholly visible");
        expectNone(clippedTabs(window), window, "tabs outside their strip");
    }
    // The texts are those of the catalogue, not English.
    QVERIFY(Forms::GForm->windowTitle().trimmed() != u"Graph Form");
}

void TestLanguage::stackedAxisCaption_data()
{
    // The vertical axis's caption is two lines, one above the other, which
    // read from the top as the language says the quantity: the head word
    // first (not "Tlen" over "Tempo %" for "Oxygen" over "Rate %"), in the
    // language's word for it (the gas as its formula where the line has no
    // room for more).
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::newRow("English") << "en" << "Oxygen" << "Rate %";
    QTest::newRow("Welsh") << "cy" << "Cyfradd" << "ocsigen %";
    QTest::newRow("Polish") << "pl" << "Wydzielanie" << "tlenu %";
    QTest::newRow("Spanish") << "es" << "Producción" << "de O₂ %";
    QTest::newRow("French") << "fr" << "Production" << "d’O₂ %";
    QTest::newRow("German") << "de" << "O₂-Rate" << "in %";
}

void TestLanguage::stackedAxisCaption()
{
    QFETCH(QString, language);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    if (language != u"en")
        installLanguage(*qApp, language);
    QCOMPARE(Charts::tr("Oxygen"), top);
    QCOMPARE(Charts::tr("Rate %"), bottom);
}

void TestLanguage::axisCaptionWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    for (const QString& language : spokenLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguage::axisCaptionWhole()
{
    // The axis's numbers are written after the caption, each on a white box
    // of its own: a caption line that reaches under the number 60 loses the
    // letters the box covers. Every letter of the caption, written alone
    // where the chart writes it (5 pixels from the left, 2 on the distance
    // chart), must still be on each chart.
    QFETCH(QString, language);
    if (language != u"en")
        installLanguage(*qApp, language);
    createWindows();
    const std::pair<const char*, int> charts[] = {{"PB1", 5}, {"PB2", 5}, {"PB3", 5}, {"PB4", 2}};
    for (const auto& [name, x] : charts) {
        auto* chart = Forms::GForm->findChild<ImageControl*>(QLatin1String(name));
        QVERIFY(chart);
        const QImage& drawn = chart->canvas().image();
        Canvas alone(drawn.size());
        alone.textOut(x, 100, Charts::tr("Oxygen"));
        alone.textOut(x, 120, Charts::tr("Rate %"));
        int lost = 0;
        for (int py = 95; py < 140; ++py)
            for (int px = 0; px < drawn.width(); ++px)
                if (alone.image().pixel(px, py) != drawn.pixel(px, py) && qGray(alone.image().pixel(px, py)) < 128)
                    ++lost;
        QVERIFY2(lost == 0, qPrintable(QStringLiteral("%1: %2 pixels of \"%3\" over \"%4\" are gone")
                                           .arg(QLatin1String(name))
                                           .arg(lost)
                                           .arg(Charts::tr("Oxygen"), Charts::tr("Rate %"))));
    }
}

void TestLanguage::noEnglishWords_data()
{
    // English words that are no words of the language, so that a control
    // showing or speaking one kept the English where the language has its
    // own (Welsh "Help" for "Cymorth"). Words the two languages share are
    // left out: Welsh "lamp" and "data", French "distance" and "source",
    // Polish and German "Info", the key "Tab", "OK".
    const QStringList everywhere = {"About", "Cancel", "Chart", "Click", "Copy", "Exit", "Graph", "Help",
                                    "Hide", "Oxygen", "Print", "Printing", "Readings", "Save", "Setup",
                                    "Show", "Sorry", "Warning"};
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("english");
    QTest::newRow("Welsh") << "cy" << everywhere + QStringList{"Info", "Form", "Rate"};
    QTest::newRow("Polish") << "pl" << everywhere + QStringList{"Rate"};
    QTest::newRow("Spanish") << "es" << everywhere + QStringList{"Info", "Rate"};
    QTest::newRow("French") << "fr" << everywhere;
    QTest::newRow("German") << "de" << everywhere;
}

void TestLanguage::noEnglishWords()
{
    QFETCH(QString, language);
    QFETCH(QStringList, english);
    installLanguage(*qApp, language);
    createWindows();
    const QRegularExpression word(QStringLiteral("\\b(%1)\\b").arg(english.join(u'|')),
                                  QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::UseUnicodePropertiesOption);
    for (QWidget* window : allWindows()) {
        QStringList found;
        for (const QString& text : textsOf(window))
            if (text.contains(word))
                found << text;
        found.removeDuplicates();
        expectNone(found, window, "English words");
    }
}

void TestLanguage::chosenLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("Welsh desktop") << QStringList{"cy-GB"} << "cy";
    QTest::newRow("Polish desktop") << QStringList{"pl-PL", "pl"} << "pl";
    QTest::newRow("no catalogue, then Spanish") << QStringList{"it-IT", "es-ES"} << "es";
    QTest::newRow("English before French") << QStringList{"en-GB", "fr-FR"} << "en";
    QTest::newRow("German before English") << QStringList{"de-AT", "en-US"} << "de";
    QTest::newRow("no language spoken") << QStringList{"ja-JP"} << "en";
    QTest::newRow("C locale") << QStringList{"C"} << "en";
    QTest::newRow("nothing set") << QStringList{} << "en";
}

void TestLanguage::chosenLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(::chosenLanguage(uiLanguages), chosen);
}

VODRIN_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
