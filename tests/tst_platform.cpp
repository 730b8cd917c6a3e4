#include "testsupport.h"

#include "errorreport.h"

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void errorBoxText_data();
    void errorBoxText();
};

void TestPlatform::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ends in a letter") << "Range check error" << "Range check error.";
    QTest::newRow("ends in a digit") << "value 5" << "value 5.";
    QTest::newRow("ends in a quote") << "bad value 'x'"
                                     << "bad value 'x'";
    QTest::newRow("ends in a stop") << "Done." << "Done.";
    QTest::newRow("empty") << "" << "";
}

void TestPlatform::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(::errorBoxText(message), shown);
}

VODRIN_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
