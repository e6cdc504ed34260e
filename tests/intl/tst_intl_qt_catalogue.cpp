#include "l10n/qt_catalogue.h"
#include "support/registered_test.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace kestrio;

// Qt's catalogue follows the program's language; in English, Qt's own, none is read at all,
// and the one of the language before is gone.
class TestIntlQtCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { QtCatalogue::load(u"en"_s); }

    void englishTakesNone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << u"en"_s;
        // Qt has no file of its own for these; the English one would be taken for them.
        QTest::newRow("British English") << u"en_GB"_s;
        QTest::newRow("American English") << u"en_US"_s;
    }

    void englishTakesNone()
    {
        QFETCH(QString, locale);
        QVERIFY(QtCatalogue::load(u"de_DE"_s));
        QCOMPARE(QCoreApplication::translate("QMdiSubWindow", "Close"), u"Schließen"_s);

        QVERIFY(!QtCatalogue::load(locale));
        QCOMPARE(QCoreApplication::translate("QMdiSubWindow", "Close"), u"Close"_s);
    }
};

KESTRIO_TEST_GUILESS_MAIN(TestIntlQtCatalogue)
#include "tst_intl_qt_catalogue.moc"
