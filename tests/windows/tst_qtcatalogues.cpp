// Qt's own texts in the pupil's language on Windows: the Qt the Windows
// program is built with has no folder of catalogues on the pupil's machine,
// so its catalogues are compiled into the program. This test is built for
// Windows and runs under Wine, where a catalogue looked for in a folder is
// never found.
#include "language.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

class TestQtCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void qtTextsTranslated_data();
    void qtTextsTranslated();
};

void TestQtCatalogues::cleanup()
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestQtCatalogues::qtTextsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("cut");
    QTest::newRow("German") << "de" << "Abbrechen" << "&Ausschneiden";
    QTest::newRow("Polish") << "pl" << "Anuluj" << "W&ytnij";
    QTest::newRow("French") << "fr" << "Annuler" << "Co&uper";
    QTest::newRow("Spanish") << "es" << "Cancelar" << "Cor&tar";
    QTest::newRow("Welsh, our own copy") << "cy" << "Canslo" << "&Torri";
}

void TestQtCatalogues::qtTextsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, cut);
    QVERIFY(spokenLanguages().contains(language));
    installLanguage(*qApp, language);
    // A message box's button and an edit's context menu.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Cu&t"), cut);
}

QTEST_GUILESS_MAIN(TestQtCatalogues)
#include "tst_qtcatalogues.moc"
