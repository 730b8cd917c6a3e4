// Saving a file whole or not at all, when the disk fills up part way (a file
// size limit stands for the full disk): Qt's QSaveFile alone puts a cut-off
// file in place of a good one; saveWholeFile keeps the good one.

#include "testsupport.h"

#include "errortypes.h"
#include "savefile.h"

#include <QSaveFile>
#include <QTemporaryDir>

class TestSaveFile : public QObject {
    Q_OBJECT
private slots:
    void fullDisk_data();
    void fullDisk();
    void savesWhenThereIsRoom();
};

void TestSaveFile::fullDisk_data()
{
    QTest::addColumn<bool>("plainQSaveFile");
    QTest::addColumn<int>("size");
    // Smaller than QFile's write buffer, and larger, written in one go.
    QTest::newRow("QSaveFile, small file: commits it cut off") << true << 1000;
    QTest::newRow("QSaveFile, large file: commits it cut off") << true << 100000;
    QTest::newRow("saveWholeFile, small file: keeps the old one") << false << 1000;
    QTest::newRow("saveWholeFile, large file: keeps the old one") << false << 100000;
}

void TestSaveFile::fullDisk()
{
    QFETCH(bool, plainQSaveFile);
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("readings.csv"));
    const QByteArray good = "the good file";
    {
        QFile old(name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(good);
    }
    const QByteArray bytes(size, 'x');

    QString error;
    bool committed = false;
    {
        FileSizeLimit full(500);
        if (plainQSaveFile) {
            QSaveFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            committed = file.commit();
        } else {
            try {
                saveWholeFile(name, bytes, QStringLiteral("The readings"));
                committed = true;
            } catch (const PlatformError& e) {
                error = e.message();
            }
        }
    }

    QFile saved(name);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray now = saved.readAll();
    if (plainQSaveFile) {
        // What the program must not do: a commit that reports success over a
        // file cut off at the limit.
        QVERIFY(committed);
        QCOMPARE(now.size(), 500);
    } else {
        QVERIFY(!committed);
        QCOMPARE(now, good);
        QCOMPARE(error, QStringLiteral("The readings could not be saved as %1: File too large").arg(name));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"readings.csv"}); // no leftovers
    }
}

void TestSaveFile::savesWhenThereIsRoom()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("chart.png"));
    const QByteArray bytes(100000, 'y');
    saveWholeFile(name, bytes, QStringLiteral("The chart"));
    QFile saved(name);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), bytes);
}

VODRIN_TEST_MAIN(TestSaveFile)
#include "tst_savefile.moc"
