#include "app/widgets/back_button.h"
#include "l10n/s.h"
#include "platform/state/provider_container.h"
#include "scan/pages/barcode_scanner_page.h"
#include "scan/widgets/camera_frame_source.h"
#include "scan/widgets/scanner_preview.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/controls/default_dialog.h"

#include <QLabel>
#include <QStandardPaths>
#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

// The controls that show a picture and no text (a page's back arrow, a dialog's close
// cross, the scanner's camera picture) are named for a screen reader in the user's
// language: the program's catalogue has no text for them, Qt's has.
class TestPictureButtonNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        test::applyProgramTheme();
    }
    void cleanup() { S::load(u"en"_s); }

    void namedInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("preview");
        QTest::newRow("German") << u"de_DE"_s << u"Zurück"_s << u"Schließen"_s << u"Vorschau"_s;
        QTest::newRow("German of a country Qt has no file for")
            << u"de_AT"_s << u"Zurück"_s << u"Schließen"_s << u"Vorschau"_s;
        QTest::newRow("French") << u"fr_FR"_s << u"Précédent"_s << u"Fermer"_s << u"Aperçu"_s;
        QTest::newRow("Slovak") << u"sk"_s << u"Späť"_s << u"Zavrieť"_s << u"Náhľad"_s;
        // A language Qt has no catalogue for: Qt's English, not the language loaded before.
        QTest::newRow("Romanian") << u"ro"_s << u"Back"_s << u"Close"_s << u"Preview"_s;
        QTest::newRow("English") << u"en"_s << u"Back"_s << u"Close"_s << u"Preview"_s;
    }

    void namedInTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, back);
        QFETCH(QString, close);
        QFETCH(QString, preview);
        S::load(u"de_DE"_s);
        S::load(locale);

        BackButton backButton;
        QCOMPARE(backButton.accessibleName(), back);

        DefaultDialog dialog(u"Filter"_s, new QLabel(u"content"_s));
        QCOMPARE(dialog.closeButton()->accessibleName(), close);

        ProviderContainer container;
        container.overrideWithValue<FrameSourceFactory>(frameSourceFactoryProvider,
                                                        []() -> FrameSource * { return nullptr; });
        BarcodeScannerPage scanner(container);
        auto *picture = scanner.findChild<ScannerPreview *>();
        QVERIFY(picture);
        QCOMPARE(picture->accessibleName(), preview);
    }
};

KESTRIO_TEST_MAIN(TestPictureButtonNames)
#include "tst_picture_button_names.moc"
