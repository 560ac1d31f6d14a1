// Which catalogues the program installs for the languages the desktop asks for: Varnel's and
// Qt's own for the first language Varnel has one for, nothing when English comes first or no
// language has one. Both come out of the program itself, so this also shows them embedded.

#include "app/catalogues.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

class CataloguesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void chosenLanguage_data();
    void chosenLanguage();
};

void CataloguesTest::cleanup()
{
    // A translator leaves the application as it is deleted.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
}

void CataloguesTest::chosenLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("catalogue");
    // The window's start caption and Qt's standard Cancel button in the language installed.
    QTest::addColumn<QString>("startCaption");
    QTest::addColumn<QString>("cancel");

    QTest::newRow("German") << QStringList{"de-DE"} << "varnel_de"
                            << " Scan starten"
                            << "Abbrechen";
    QTest::newRow("Spanish") << QStringList{"es-ES"} << "varnel_es"
                             << " Iniciar escaneo"
                             << "Cancelar";
    QTest::newRow("French") << QStringList{"fr-FR"} << "varnel_fr"
                            << " Lancer le scan"
                            << "Annuler";
    QTest::newRow("Italian") << QStringList{"it-IT"} << "varnel_it"
                             << " Avvia scansione"
                             << "Annulla";
    QTest::newRow("Polish") << QStringList{"pl-PL"} << "varnel_pl"
                            << " Rozpocznij skanowanie"
                            << "Anuluj";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "varnel_pt_BR"
                                          << " Iniciar varredura"
                                          << "Cancelar";
    QTest::newRow("Russian") << QStringList{"ru-RU"} << "varnel_ru"
                             << " Начать сканирование"
                             << "Отмена";
    QTest::newRow("Turkish") << QStringList{"tr-TR"} << "varnel_tr"
                             << " Taramayı Başlat"
                             << "İptal";
    QTest::newRow("Simplified Chinese") << QStringList{"zh-CN"} << "varnel_zh_CN"
                                        << " 开始扫描"
                                        << "取消";
    QTest::newRow("Chinese named by its script") << QStringList{"zh-Hans-CN"} << "varnel_zh_CN"
                                                 << " 开始扫描"
                                                 << "取消";
    // A country without a catalogue of its own takes its language's.
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << "varnel_de"
                                       << " Scan starten"
                                       << "Abbrechen";
    QTest::newRow("language alone") << QStringList{"fr"} << "varnel_fr"
                                    << " Lancer le scan"
                                    << "Annuler";
    // Qt has Dutch; the window would be half Dutch, half English: the next language is taken,
    // Qt's catalogue with it.
    QTest::newRow("first language without catalogue")
        << QStringList{"nl-NL", "de-DE"} << "varnel_de"
        << " Scan starten"
        << "Abbrechen";
    // English is what the texts are written in: the later languages are never reached.
    QTest::newRow("English first") << QStringList{"en-US", "de-DE"} << ""
                                   << " Start Scan"
                                   << "Cancel";
    QTest::newRow("British English first") << QStringList{"en-GB", "fr-FR"} << ""
                                           << " Start Scan"
                                           << "Cancel";
    QTest::newRow("Traditional Chinese") << QStringList{"zh-TW"} << ""
                                         << " Start Scan"
                                         << "Cancel";
    QTest::newRow("no language with a catalogue") << QStringList{"nl-NL", "ja-JP"} << ""
                                                  << " Start Scan"
                                                  << "Cancel";
    QTest::newRow("C locale") << QStringList{"C"} << ""
                              << " Start Scan"
                              << "Cancel";
    QTest::newRow("none asked") << QStringList{} << ""
                                << " Start Scan"
                                << "Cancel";
}

void CataloguesTest::chosenLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, catalogue);
    QFETCH(QString, startCaption);
    QFETCH(QString, cancel);

    QCOMPARE(installCatalogues(QCoreApplication::instance(), uiLanguages), catalogue);
    QCOMPARE(QCoreApplication::translate("MainWindow", " Start Scan"), startCaption);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator *>().size(),
             catalogue.isEmpty() ? 0 : 2);
}

QTEST_GUILESS_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
