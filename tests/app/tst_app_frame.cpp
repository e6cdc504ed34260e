/*
 * Tests the app frame. This covers the page switcher that clamps indexes and reuses built pages,
 * how the OstrelApp window follows AppStateNotifier through a delayed start-up decision, the fixed
 * texts and drawing of the start-up pages, the orientation rule and lazy licence collection.
 * DecisionGate holds the start-up coroutine until the test emits decide, so a test controls when
 * the decision ends relative to other state changes.
 */
#include "app/app_state_notifier.h"
#include "app/licence_registry.h"
#include "app/preferred_orientations.h"
#include "app/widgets/loading_page.h"
#include "app/widgets/ostrel_app.h"
#include "app/widgets/state_switch_widget.h"
#include "app/widgets/storage_error_page.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_ref.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "support/run_queued.h"
#include "theme/app_gradient.h"
#include "theme/application_fonts.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/foundation/animation_settings.h"

#include <QCoroSignal>
#include <QLabel>
#include <QStandardPaths>
#include <QSvgWidget>
#include <QtTest>

#include <cmath>

using namespace kestrio;

namespace {

// A start-up decision that the test ends by emitting `decide`.
class DecisionGate : public QObject {
    Q_OBJECT
public:
    // The state the decision returns. It may be set at any time before decide is emitted.
    AppState result = AppState::loggedOut;
    QCoro::Task<AppState> wait()
    {
        // Suspends until decide fires, and only then reads result.
        co_await qCoro(this, &DecisionGate::decide);
        co_return AppState(result);
    }
Q_SIGNALS:
    void decide();
};

// Searches the whole subtree by object name, not only direct children.
QLabel *labelNamed(QWidget *root, const QString &name)
{
    return root->findChild<QLabel *>(name);
}

} // namespace

class AppFrameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
        registerApplicationFonts();
        setCurrentTheme(ThemeProviderImpl().baseTheme());
    }

    // With three pages, indexes outside the range clamp to the nearest end: -5 shows page 0 and 9
    // shows page 2.
    void switcherClampsAndReplacesPages_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shown");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("last") << 2 << 2;
        QTest::newRow("below range") << -5 << 0;
        QTest::newRow("above range") << 9 << 2;
    }
    void switcherClampsAndReplacesPages()
    {
        QFETCH(int, index);
        QFETCH(int, shown);
        // Each builder names its page by its index, so the shown content reveals which builder
        // ran.
        QList<StateSwitchWidget::PageBuilder> builders;
        for (int i = 0; i < 3; ++i)
            builders.append([i](QWidget *parent) {
                auto *page = new QWidget(parent);
                page->setObjectName(QString::number(i));
                return page;
            });
        StateSwitchWidget switcher(builders);
        switcher.setIndex(index);
        QCOMPARE(switcher.index(), shown);
        QCOMPARE(switcher.content()->objectName(), QString::number(shown));
    }

    // With a single builder, setIndex(4) clamps to 0, the page already shown. The builder must not
    // run again, so built stays 1 and the same widget remains.
    void switcherKeepsThePageForTheSamePosition()
    {
        int built = 0;
        StateSwitchWidget switcher({[&built](QWidget *parent) {
            ++built;
            return new QWidget(parent);
        }});
        switcher.setIndex(0);
        // QPointer would become null if the first page were deleted, which makes the identity
        // check below meaningful.
        QPointer<QWidget> first = switcher.content();
        switcher.setIndex(4); // clamps to the same page
        QCOMPARE(built, 1);
        QCOMPARE(switcher.content(), first.data());
    }

    void windowFollowsTheApplicationState()
    {
        ProviderContainer container;
        DecisionGate gate;
        gate.result = AppState::storageError;
        // Replaces the real start-up decision with one that waits at the gate and then yields
        // storageError.
        container.overrideWith(appStateProvider, [&gate](ProviderRef &) {
            return std::make_shared<AppStateNotifier>([&gate] { return gate.wait(); });
        });
        OstrelApp app(container);
        QCOMPARE(app.windowTitle(), QStringLiteral("Kestrio"));
        // Loading until the decision ends.
        QVERIFY(qobject_cast<LoadingPage *>(app.pageSwitcher()->content()));
        test::runQueued(); // the decision starts and waits at the gate
        QVERIFY(qobject_cast<LoadingPage *>(app.pageSwitcher()->content()));
        Q_EMIT gate.decide();
        // QTRY_VERIFY waits for the page change that follows the resumed coroutine.
        QTRY_VERIFY(qobject_cast<StorageErrorPage *>(app.pageSwitcher()->content()));

        container.read(appStateProvider)->setAppState(AppState::loading);
        // A direct state change swaps the page at once, with no waiting.
        QVERIFY(qobject_cast<LoadingPage *>(app.pageSwitcher()->content()));
    }

    // A state set while the decision is still pending must survive it. The decision finishes with
    // loggedOut, but loggedIn stays.
    void decisionDoesNotOverrideALaterChange()
    {
        DecisionGate gate;
        gate.result = AppState::loggedOut;
        AppStateNotifier notifier([&gate] { return gate.wait(); });
        test::runQueued(); // the decision starts and waits at the gate
        notifier.setAppState(AppState::loggedIn);
        Q_EMIT gate.decide();
        test::runQueued(); // the decision ends; it signals nothing to wait for
        QCOMPARE(notifier.state(), AppState::loggedIn);
    }

    void stateNames()
    {
        QCOMPARE(appStateName(AppState::loading), QStringLiteral("AppState.loading"));
        QCOMPARE(appStateName(AppState::storageError), QStringLiteral("AppState.storageError"));
    }

    void storageErrorPageShowsItsFixedTexts()
    {
        StorageErrorPage page;
        QCOMPARE(labelNamed(&page, QStringLiteral("storageErrorTitle"))->text(), QStringLiteral("App Error"));
        const QString message = labelNamed(&page, QStringLiteral("storageErrorMessage"))->text();
        QVERIFY(
            message.startsWith(QStringLiteral("The app is currently experiencing issues.\n\nPlease stop")));
        QVERIFY(message.contains(QStringLiteral("resolve the issue.\n\n\nIf the issue persists")));
        QVERIFY(message.endsWith(QStringLiteral("We apologize for the inconvenience.")));
    }

    void loadingPageDrawsLogoOnTheGradient()
    {
        LoadingPage page;
        page.resize(800, 600);
        const QImage image = page.grab().toImage();
        // Top of the gradient is the band colour, the bottom white.
        QCOMPARE(QColor(image.pixel(5, 0)).name(), QStringLiteral("#e1ebf6"));
        QCOMPARE(QColor(image.pixel(5, image.height() - 1)).name(), QStringLiteral("#ffffff"));
        auto *logo = page.findChild<QSvgWidget *>(QStringLiteral("loadingLogo"));
        QVERIFY(logo);
        QVERIFY(logo->width() > 0);
    }

    void orientationRule_data()
    {
        QTest::addColumn<double>("shortestSide");
        QTest::addColumn<int>("allowed");
        // A shortest side below 600 allows 2 orientations and 600 allows 4. NaN also yields 4.
        QTest::newRow("599") << 599.0 << 2;
        QTest::newRow("600") << 600.0 << 4;
        QTest::newRow("not a number") << std::nan("") << 4;
    }
    void orientationRule()
    {
        QFETCH(double, shortestSide);
        QFETCH(int, allowed);
        QCOMPARE(preferredOrientations(shortestSide).size(), allowed);
    }

    // Registering a collector must not run it. The first licences() call runs it once, and a
    // second call does not run it again.
    void licenceIsLoadedOnlyWhenAskedFor()
    {
        LicenceRegistry registry;
        int runs = 0;
        registry.addCollector([&runs] {
            ++runs;
            return LicenceRegistry::sourceSansLicence();
        });
        QCOMPARE(runs, 0);
        const auto licences = registry.licences();
        QCOMPARE(runs, 1);
        QCOMPARE(licences.size(), 1);
        QVERIFY(licences.first().text.contains(QStringLiteral("SIL Open Font License")));
        registry.licences();
        QCOMPARE(runs, 1);
    }
};

KESTRIO_TEST_MAIN(AppFrameTest)
#include "tst_app_frame.moc"
