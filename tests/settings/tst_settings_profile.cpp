/*
 * Tests the profile entry in the settings bar. It checks that the entry shows the logged-in
 * customer's name and number and follows changes to the user data. It checks that a tap opens a
 * settings dialog filled from a snapshot of the user. It also checks the plain entry's layout,
 * fonts and Return key. Each test places its widget in a shown window that nests it inside a
 * DialogHost and a LayoutState, then drives it with QTest mouse and key events.
 */
#include "settings_fixture.h"

#include "settings/pages/settings_dialog.h"
#include "settings/pages/settings_page.h"
#include "settings/pages/stateful_settings_page.h"
#include "settings/widgets/settings_information_label.h"
#include "settings/widgets/settings_switch.h"
#include "settings/widgets/stateful_profile_information_widget.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/header_widget.h"
#include "widgets/controls/profile_information_widget.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"

#include <QVBoxLayout>
#include <QtTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

namespace {

// Gives the content a shown window in which a DialogHost wraps a LayoutState wrapping the content,
// so a dialog opened from the content has a host to appear in and be counted by.
struct ProfileWindow {
    QWidget window;
    DialogHost *dialogs = new DialogHost;
    LayoutState *layoutState = new LayoutState;

    explicit ProfileWindow(QWidget *content)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(dialogs);
        dialogs->setContent(layoutState);
        layoutState->setContent(content);
        // A fixed window size gives the entry a definite width for the layout checks.
        window.resize(900, 800);
        window.show();
    }
};

} // namespace

class TestSettingsProfile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations, so the tests do not read or write the
        // real user's files.
        QStandardPaths::setTestModeEnabled(true);
        // Animations are turned off so dialogs and widgets reach their final state without
        // animated transitions.
        AnimationSettings::setEnabled(false);
        test::applyProgramTheme();
    }
    void showsCurrentCustomer();
    void tapOpensSettingsWithSnapshot();
    void entryLayout();
};

void TestSettingsProfile::showsCurrentCustomer()
{
    SettingsFixture f;
    auto *profile = new StatefulProfileInformationWidget(f.container);
    ProfileWindow window(profile);
    // Nobody logged in: two empty lines.
    QCOMPARE(profile->entry()->name(), QString());
    QCOMPARE(profile->entry()->number(), QString());

    f.logIn();
    QCOMPARE(profile->entry()->name(), u"Example Gases Ltd"_s);
    QCOMPARE(profile->entry()->number(), u"100200"_s);

    // Dropping only the customer name and pushing the user through the notifier checks that the
    // entry updates live, blanking the name while keeping the number.
    UserData nameless = SettingsFixture::sampleUser();
    nameless.customerName.reset();
    f.container.read(userDataNotifierProvider)->setUserData(nameless);
    QCOMPARE(profile->entry()->name(), QString());
    QCOMPARE(profile->entry()->number(), u"100200"_s);
}

void TestSettingsProfile::tapOpensSettingsWithSnapshot()
{
    SettingsFixture f;
    UserData user = SettingsFixture::sampleUser();
    user.customerName.reset();
    user.prohibitOrder = true;
    f.logIn(user);
    auto *profile = new StatefulProfileInformationWidget(f.container);
    ProfileWindow window(profile);
    QSignalSpy opened(profile, &StatefulProfileInformationWidget::settingsOpened);

    // Waits until the entry is actually shown before clicking it.
    QTRY_VERIFY(profile->entry()->isVisible());
    QTest::mouseClick(profile->entry(), Qt::LeftButton);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(window.dialogs->dialogCount(), 1);
    // The settingsOpened signal carries the opened dialog as its first argument, as a QWidget
    // pointer.
    auto *dialog = qobject_cast<SettingsDialog *>(opened.first().first().value<QWidget *>());
    QVERIFY(dialog);
    QCOMPARE(dialog->titleWidget()->text(), u"Settings"_s);

    // The snapshot holds the email, no name because it was reset, number 100200, and a true fourth
    // field for this user with prohibitOrder set, which the page's demo mode switch also shows.
    const auto settings = f.container.read(settingNotifierProvider);
    QCOMPARE(settings->state(),
             std::optional(SettingsNotifierState{u"anna@example.com"_s, std::nullopt, u"100200"_s, true}));
    SettingsPage *page = dialog->settingsPage()->page();
    QCOMPARE(page->nameLabel()->value(), QString());
    QCOMPARE(page->numberLabel()->value(), u"100200"_s);
    QVERIFY(page->demoModeSwitch()->value());

    // The close picture closes it.
    auto *close = dialog->closeButton();
    QVERIFY(close);
    QTRY_VERIFY(close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_COMPARE(window.dialogs->dialogCount(), 0);

    // The next tap takes a fresh snapshot of the user.
    settings->setState(SettingsNotifierState{});
    QTest::mouseClick(profile->entry(), Qt::LeftButton);
    QCOMPARE(settings->state()->costumerNumber, u"100200"_s);
}

void TestSettingsProfile::entryLayout()
{
    int taps = 0;
    // The long name cannot fit, so the label must be limited to one line; the callback counts
    // activations.
    auto *entry = new ProfileInformationWidget(
        u"A very long customer name that cannot fit in the bar at all"_s, u"100200"_s, [&taps] { ++taps; });
    ProfileWindow window(entry);
    // Waits until the layout has given the entry a width.
    QTRY_VERIFY(entry->width() > 0);
    QVERIFY(entry->width() <= ProfileInformationWidget::kMaxWidth);
    QCOMPARE(entry->nameLabel()->maxLines(), 1);
    QCOMPARE(entry->nameLabel()->textFont().weight(), QFont::Bold);
    QCOMPARE(entry->nameLabel()->textFont().pixelSize(), 14);
    QCOMPARE(entry->numberLabel()->textFont().pixelSize(), 14);
    QVERIFY(entry->nameLabel()->alignment() & Qt::AlignRight);
    // Return activates the entry like a tap, so the callback runs exactly once.
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(taps, 1);
}

KESTRIO_TEST_MAIN(TestSettingsProfile)
#include "tst_settings_profile.moc"
