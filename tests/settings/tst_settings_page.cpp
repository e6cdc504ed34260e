/*
 * Tests the settings page and its dialog. It covers where the controls sit in the narrow and wide
 * layouts, what each control calls, the two-segment switch, and how the provider-bound page
 * follows the settings notifier. It also covers the ship-to filter dialog and the information
 * links. Widgets sit in a window with a dialog host and a layout state, and the link service is
 * replaced by one that never reaches the web and records the addresses it opens. Layout checks
 * compare positions in window coordinates and mostly wait with QTRY, because layouts settle only
 * after the window is shown.
 */
#include "settings_fixture.h"

#include "l10n/s.h"
#include "links/provider/link_service_provider.h"
#include "links/repository/default_link_collection.h"
#include "links/widgets/information_widget.h"
#include "links/widgets/link_widget.h"
#include "platform/files/recording_url_opener.h"
#include "settings/pages/settings_dialog.h"
#include "settings/pages/settings_page.h"
#include "settings/pages/stateful_settings_page.h"
#include "settings/widgets/settings_information_label.h"
#include "settings/widgets/settings_switch.h"
#include "settings/widgets/switch_button.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "theme/apply_theme.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/header_widget.h"
#include "widgets/controls/line_divider.h"
#include "widgets/controls/multi_select_form.h"
#include "widgets/controls/selection_widget.h"
#include "widgets/controls/ship_by_party_filter_dialog.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"

#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

// Lets QTest columns and QVariant hold an optional user, as shipToChoices_data needs.
Q_DECLARE_METATYPE(std::optional<UserData>)

namespace {

// A window with a layout class and a dialog host around the widget.
struct SettingsWindow {
    // Declared first so it is destroyed last. The layout below makes the dialog host its child,
    // and the host and the layout state nest the content inside it.
    QWidget window;
    DialogHost *dialogs = new DialogHost;
    LayoutState *layoutState = new LayoutState;

    SettingsWindow(QWidget *content, int width)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(dialogs);
        dialogs->setContent(layoutState);
        layoutState->setContent(content);
        // The height is always 900; tests that need another height resize again afterwards.
        window.resize(width, 900);
        window.show();
    }
};

int top(QWidget *w)
{
    // Mapped to the top-level window so that widgets under different parents can be compared.
    return w->mapTo(w->window(), QPoint(0, 0)).y();
}

int left(QWidget *w)
{
    return w->mapTo(w->window(), QPoint(0, 0)).x();
}

// Link service without network: the built-in links, opened into a recorder.
std::shared_ptr<RecordingUrlOpener> useRecordedLinks(ProviderContainer &container, const QString &folder)
{
    auto opener = std::make_shared<RecordingUrlOpener>();
    container.overrideWith(linkServiceProvider, [opener, folder](ProviderRef &) {
        // A web source that always fails, leaving the repository its file source over the given
        // folder.
        struct NoWeb : LinkDataSource {
            QCoro::Task<LinkCollectionResponse> getLinks() override
            {
                co_return LinkCollectionResponse::failed();
            }
        };
        auto repository = std::make_unique<LinkRepository>(
            std::make_unique<NoWeb>(), std::make_unique<FileLinkDataSource>(folder),
            LinkRefreshIntervals{std::chrono::hours(1), std::chrono::hours(1), std::chrono::hours(1)});
        // The language function always answers en, which informationLinkOpensAddress sees in the
        // opened address.
        return std::make_shared<LinkService>(LinkService::VkOrgSource(), std::move(repository),
                                             LinkLauncher(opener), [] { return u"en"_s; });
    });
    // Returned so the test can read the addresses recorded on clicks.
    return opener;
}

} // namespace

class TestSettingsPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }
    void narrowAndWideForms();
    void showsValuesAndEmptyName();
    void controlsCallTheirActions();
    void switchTogglesFromEitherSegment();
    void switchLabelsSitInTheMiddle_data();
    void switchLabelsSitInTheMiddle();
    void shipToChoices_data();
    void shipToChoices();
    void boundPageFollowsSwitch();
    void switchCustomerClosesAtOnceAndLogsOut();
    void logoutClosesAfterLoggingOut();
    void dialogFitsWithoutABandBelowTheButtons();
    void narrowDialogKeepsRowsInside_data();
    void narrowDialogKeepsRowsInside();
    void editFiltersSavesAndApplies();
    void editFiltersWithoutParties();
    void informationLinksByLayout();
    void informationLinkOpensAddress();
};

void TestSettingsPage::narrowAndWideForms()
{
    ProviderContainer container;
    QTemporaryDir dir;
    useRecordedLinks(container, dir.path());
    const SettingsNotifierState values{u"a@b.c"_s, u"Name"_s, u"42"_s, false};

    auto *narrow = new SettingsPage(container, values, {});
    SettingsWindow small(narrow, 400);
    QCOMPARE(toString(narrow->variant()), toString(LayoutVariant::small));
    // QTRY because positions mean something only once the layout has run after show.
    QTRY_VERIFY(top(narrow->numberLabel()) > top(narrow->emailLabel()));
    // One column: data, Switch Customer, demo mode, filter, Logout, links.
    QVERIFY(top(narrow->switchCustomerButton()) > top(narrow->numberLabel()));
    // The order is checked pairwise, top to bottom, matching the one-column sequence above.
    QVERIFY(top(narrow->demoModeSwitch()) > top(narrow->switchCustomerButton()));
    QVERIFY(top(narrow->editFiltersButton()) > top(narrow->demoModeSwitch()));
    QVERIFY(top(narrow->logoutButton()) > top(narrow->editFiltersButton()));
    QVERIFY(top(narrow->findChild<InformationWidget *>()) > top(narrow->logoutButton()));
    QVERIFY(!narrow->findChild<LineDivider *>());

    auto *wide = new SettingsPage(container, values, {});
    SettingsWindow big(wide, 900);
    QCOMPARE(toString(wide->variant()), toString(LayoutVariant::wide));
    // The data at the left, the two buttons at the right, then the divider and the rest.
    QTRY_VERIFY(left(wide->switchCustomerButton())
                > left(wide->emailLabel()) + wide->emailLabel()->width() / 2);
    QCOMPARE(left(wide->logoutButton()), left(wide->switchCustomerButton()));
    QVERIFY(top(wide->logoutButton()) > top(wide->switchCustomerButton()));
    // Top-aligned with the first data row.
    QCOMPARE(top(wide->switchCustomerButton()), top(wide->emailLabel()));
    auto *divider = wide->findChild<LineDivider *>();
    QVERIFY(divider);
    // The divider uses the theme's secondary colour.
    QCOMPARE(divider->color(), currentTheme().colorScheme.secondary);
    QVERIFY(top(divider) > top(wide->logoutButton()));
    QVERIFY(top(wide->demoModeSwitch()) > top(divider));
    QVERIFY(top(wide->editFiltersButton()) > top(wide->demoModeSwitch()));

    // The form follows the window.
    big.window.resize(400, 900);
    QTRY_COMPARE(toString(wide->variant()), toString(LayoutVariant::small));
    QVERIFY(!wide->findChild<LineDivider *>());
}

void TestSettingsPage::showsValuesAndEmptyName()
{
    ProviderContainer container;
    QTemporaryDir dir;
    useRecordedLinks(container, dir.path());
    // A missing customer name shows as an empty value.
    auto *page = new SettingsPage(container, {u"a@b.c"_s, std::nullopt, u"42"_s, true}, {});
    SettingsWindow window(page, 400);
    QCOMPARE(page->emailLabel()->label(), S::settings_email_label());
    QCOMPARE(page->emailLabel()->value(), u"a@b.c"_s);
    QCOMPARE(page->nameLabel()->label(), S::settings_customer_name_label());
    QCOMPARE(page->nameLabel()->value(), QString());
    QCOMPARE(page->numberLabel()->value(), u"42"_s);
    QVERIFY(page->demoModeSwitch()->value());
    QVERIFY(page->demoModeSwitch()->onButton()->isActive());
    QVERIFY(!page->demoModeSwitch()->offButton()->isActive());
    QCOMPARE(page->demoModeSwitch()->offButton()->text(), u"OFF"_s);
    QCOMPARE(page->demoModeSwitch()->onButton()->text(), u"ON"_s);
    QCOMPARE(page->switchCustomerButton()->params().label, u"Switch Customer"_s);
    QCOMPARE(page->logoutButton()->params().label, u"Logout"_s);
    QCOMPARE(page->logoutButton()->backgroundColor(), QColor::fromRgba(0xFFE3312A));
    QCOMPARE(page->editFiltersButton()->params().label, u"Edit Filters"_s);
    QCOMPARE(page->editFiltersButton()->params().fontSize, 16.0);

    // Outside text stays plain.
    page->setValues({u"<b>x</b>"_s, u"<i>n</i>"_s, u"1"_s, false});
    QCOMPARE(page->emailLabel()->value(), u"<b>x</b>"_s);
    // setValues also updates the switch, here to off.
    QVERIFY(!page->demoModeSwitch()->value());
}

void TestSettingsPage::controlsCallTheirActions()
{
    ProviderContainer container;
    QTemporaryDir dir;
    useRecordedLinks(container, dir.path());
    QStringList calls;
    SettingsPageActions actions;
    actions.switchCustomer = [&] { calls << u"switch"_s; };
    actions.logout = [&] { calls << u"logout"_s; };
    actions.editFilters = [&] { calls << u"filters"_s; };
    // The demo switch reports the value it asks for.
    actions.demoModeChanged = [&](bool v) { calls << (v ? u"demo on"_s : u"demo off"_s); };
    // An empty state, so the switch starts off and the click asks for on.
    auto *page = new SettingsPage(container, {}, actions);
    SettingsWindow window(page, 400);
    QTRY_VERIFY(page->logoutButton()->isVisible());
    page->switchCustomerButton()->click();
    page->editFiltersButton()->click();
    QTest::mouseClick(page->demoModeSwitch(), Qt::LeftButton);
    page->logoutButton()->click();
    // Each control calls only its own action, in click order.
    QCOMPARE(calls, (QStringList{u"switch"_s, u"filters"_s, u"demo on"_s, u"logout"_s}));
}

void TestSettingsPage::switchTogglesFromEitherSegment()
{
    QList<bool> asked;
    // Starts on. The callback only records the request; nothing sets the switch's value.
    SettingsSwitch on(true, [&](bool v) { asked.append(v); });
    on.resize(on.sizeHint());
    on.show();
    // A tap on the segment that is already active switches as well.
    QTest::mouseClick(&on, Qt::LeftButton, {}, on.onButton()->geometry().center());
    QTest::mouseClick(&on, Qt::LeftButton, {}, on.offButton()->geometry().center());
    // Both taps ask for off. The first tap does not flip the switch, so it still shows on when the
    // off segment is tapped: the control waits for its owner to change the value.
    QCOMPARE(asked, (QList<bool>{false, false}));
    QCOMPARE(on.onButton()->textColor(), QColor(Qt::white));
    QCOMPARE(on.onButton()->textFont().weight(), QFont::Weight(900));
    // The active segment is drawn at weight 900, the inactive one at 500.
    QCOMPARE(on.offButton()->textFont().weight(), QFont::Weight(500));
}

void TestSettingsPage::switchLabelsSitInTheMiddle_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << u"en"_s;
    QTest::newRow("German") << u"de_DE"_s;
    QTest::newRow("French for Belgium") << u"fr_BE"_s;
    QTest::newRow("French for France") << u"fr_FR"_s;
}

// The white label of the active segment is centred in its pill, whichever segment is active.
void TestSettingsPage::switchLabelsSitInTheMiddle()
{
    QFETCH(QString, locale);
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    // Both values, so each segment is checked as the active one.
    for (const bool value : {false, true}) {
        SettingsSwitch control(value, {});
        control.resize(control.sizeHint());
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        SwitchButton *active = value ? control.onButton() : control.offButton();
        const QImage image = active->grab().toImage();
        // The label's ink: the light pixels on the primary fill, away from the rounded
        // corners, where the surface under the pill shows.
        const int corner = 8;
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = corner; x < image.width() - corner; ++x)
                if (image.pixelColor(x, y).lightness() > 200 && image.pixelColor(x, y).alpha() == 255)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        const QString where =
            u"%1 in %2 wide, %3 high"_s.arg(active->text()).arg(image.width()).arg(image.height());
        // Accents and letters without descenders leave the ink a little above the middle.
        const int slack = QFontMetrics(active->textFont()).height() / 4;
        // Compares the space above the ink with the space below it. For example, in a 32-pixel
        // image with ink on rows 10 to 21, both gaps are 10.
        QVERIFY2(std::abs(ink.top() - (image.height() - 1 - ink.bottom())) <= slack,
                 qPrintable(u"%1: ink from %2 to %3"_s.arg(where).arg(ink.top()).arg(ink.bottom())));
        // Horizontally, the text must be centred within 2 pixels.
        QVERIFY2(std::abs(ink.left() - (image.width() - 1 - ink.right())) <= 2,
                 qPrintable(u"%1: ink from %2 to %3"_s.arg(where).arg(ink.left()).arg(ink.right())));
    }
}

void TestSettingsPage::shipToChoices_data()
{
    QTest::addColumn<std::optional<UserData>>("user");
    QTest::addColumn<QStringList>("choices");
    // No user gives no choices.
    QTest::newRow("nobody") << std::optional<UserData>() << QStringList();
    UserData user = SettingsFixture::sampleUser();
    // Numbered parties in order; the one without a number is dropped.
    QTest::newRow("numbers in order, gaps left out")
        << std::optional(user) << QStringList{u"5001"_s, u"5002"_s, u"5003"_s};
    // Each following row changes the same user further: an empty list, then no list, then no
    // organisation.
    user.organisation->shipToParties = QList<ShipToParty>();
    QTest::newRow("no parties") << std::optional(user) << QStringList();
    user.organisation->shipToParties.reset();
    QTest::newRow("no party list") << std::optional(user) << QStringList();
    user.organisation.reset();
    QTest::newRow("no organisation") << std::optional(user) << QStringList();
}

void TestSettingsPage::shipToChoices()
{
    QFETCH(std::optional<UserData>, user);
    QFETCH(QStringList, choices);
    QCOMPARE(StatefulSettingsPage::shipToChoices(user), choices);
}

void TestSettingsPage::boundPageFollowsSwitch()
{
    SettingsFixture f;
    useRecordedLinks(f.container, f.dir.path());
    f.logIn();
    auto settings = f.container.read(settingNotifierProvider);
    // The state is set before the page is built, so the page starts from the logged-in user's
    // values.
    settings->setState(SettingsNotifier::stateFromUser(f.container.read(userDataNotifierProvider)->state()));
    auto *bound = new StatefulSettingsPage(f.container);
    SettingsWindow window(bound, 400);
    QCOMPARE(bound->page()->numberLabel()->value(), u"100200"_s);
    // The sample user's prohibitOrder is false, so the switch starts off.
    QVERIFY(!bound->page()->demoModeSwitch()->value());

    QTest::mouseClick(bound->page()->demoModeSwitch(), Qt::LeftButton);
    // The click updates the settings state at once; the user data may follow later.
    QVERIFY(settings->state()->prohibitOrder);
    QVERIFY(bound->page()->demoModeSwitch()->value());
    QTRY_VERIFY(f.container.read(userDataNotifierProvider)->state()->prohibitOrder);
}

void TestSettingsPage::switchCustomerClosesAtOnceAndLogsOut()
{
    SettingsFixture f;
    useRecordedLinks(f.container, f.dir.path());
    f.logIn();
    // Placeholder content; the bound page is shown as a dialog over it.
    auto *content = new QWidget;
    SettingsWindow window(content, 900);
    auto *bound = new StatefulSettingsPage(f.container);
    window.dialogs->openDialog(bound);
    QCOMPARE(window.dialogs->dialogCount(), 1);
    // The store answers later than the click: the dialog must be gone before.
    bound->page()->switchCustomerButton()->click();
    // Closed during the click itself, before logout has finished.
    QCOMPARE(window.dialogs->dialogCount(), 0);
    // Logout then completes on its own, and its effects are awaited.
    QTRY_COMPARE(f.container.read(appStateProvider)->state(), AppState::loggedOut);
    QVERIFY(!f.store->entries().contains(u"dIDKey"_s));
    QVERIFY(!QFileInfo::exists(f.sessionPath));
    QVERIFY(!f.container.read(userDataNotifierProvider)->state());
}

void TestSettingsPage::logoutClosesAfterLoggingOut()
{
    SettingsFixture f;
    useRecordedLinks(f.container, f.dir.path());
    f.logIn(SettingsFixture::sampleUser(), true);
    auto *content = new QWidget;
    SettingsWindow window(content, 900);
    auto *bound = new StatefulSettingsPage(f.container);
    window.dialogs->openDialog(bound);
    QPointer<StatefulSettingsPage> alive(bound);
    bound->page()->logoutButton()->click();
    // The dialog closes only once logout has completed, so the checks below hold right after it.
    QTRY_COMPARE(window.dialogs->dialogCount(), 0);
    QCOMPARE(f.container.read(appStateProvider)->state(), AppState::loggedOut);
    QVERIFY(!f.store->entries().contains(u"dIDKey"_s));
    QVERIFY(!QFileInfo::exists(f.sessionPath));
    QVERIFY(!f.container.read(userDataNotifierProvider)->state());
    // Demo mode, switched on at login, is switched off by logout.
    QVERIFY(!f.container.read(apiNotifierProvider)->demoMode());
}

void TestSettingsPage::dialogFitsWithoutABandBelowTheButtons()
{
    // French for Belgium has longer labels. The guard restores English for the tests that follow.
    S::load(u"fr_BE"_s);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    SettingsFixture f;
    useRecordedLinks(f.container, f.dir.path());
    f.logIn();
    auto *content = new QWidget;
    SettingsWindow window(content, 1280);
    // Resized to 800 high, because the helper always uses 900.
    window.window.resize(1280, 800);
    SettingsDialog *dialog = SettingsDialog::open(f.container, content);
    QVERIFY(dialog);
    SettingsPage *page = dialog->settingsPage()->page();
    QTRY_COMPARE(toString(page->variant()), toString(LayoutVariant::wide));
    auto *divider = page->findChild<LineDivider *>();
    QVERIFY(divider);
    // Both must be shown before positions are compared.
    QTRY_VERIFY(dialog->isVisible() && divider->isVisible());
    // Below Logout only the gap before the divider (and what the taller
    // column of customer data adds), no band.
    const auto below = [&] {
        // The space between Logout's bottom edge and the divider's top.
        return top(divider) - (top(page->logoutButton()) + page->logoutButton()->height());
    };
    // Allowed: 16 pixels before the divider plus 24 from the taller data column, 40 in all.
    QTRY_VERIFY2(below() <= 16 + 24, qPrintable(QString::number(below())));
    // At 1280 by 800 the whole page shows without scrolling, in French too.
    auto *scroll = dialog->findChild<QScrollArea *>();
    QVERIFY(scroll);
    // A scroll range of 0 means the whole page fits in the viewport.
    QTRY_COMPARE(scroll->verticalScrollBar()->maximum(), 0);
}

void TestSettingsPage::narrowDialogKeepsRowsInside_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("windowWidth");
    // Long-label locales at narrow widths, where the small layout must still fit.
    QTest::newRow("Portuguese, 480") << u"pt"_s << 480;
    QTest::newRow("Spanish, 480") << u"es"_s << 480;
    QTest::newRow("Slovenian, 480") << u"sl_SI"_s << 480;
    QTest::newRow("Portuguese, 400") << u"pt"_s << 400;
}

void TestSettingsPage::narrowDialogKeepsRowsInside()
{
    QFETCH(QString, locale);
    QFETCH(int, windowWidth);
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    SettingsFixture f;
    useRecordedLinks(f.container, f.dir.path());
    f.logIn();
    auto *content = new QWidget;
    SettingsWindow window(content, windowWidth);
    window.window.resize(windowWidth, 800);
    SettingsDialog *dialog = SettingsDialog::open(f.container, content);
    QVERIFY(dialog);
    SettingsPage *page = dialog->settingsPage()->page();
    auto *scroll = dialog->findChild<QScrollArea *>();
    QVERIFY(scroll);
    QTRY_VERIFY(dialog->isVisible() && page->logoutButton()->isVisible());
    // Both widths give the small variant.
    QCOMPARE(toString(page->variant()), toString(LayoutVariant::small));

    const auto inWindow = [](QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
    // The text that shares a row with the control.
    const auto rowLabel = [](QWidget *control) {
        QLayout *row = control->parentWidget()->layout();
        // With exactly two items in the control's row, the first is taken as the label; otherwise
        // null.
        return row->count() == 2 ? row->itemAt(0)->widget() : nullptr;
    };
    QWidget *demoLabel = rowLabel(page->demoModeSwitch());
    QWidget *filterLabel = rowLabel(page->editFiltersButton());
    QVERIFY(demoLabel && filterLabel);

    // Every control inside the viewport, each label at least a small gap before its control.
    const QList<QWidget *> controls{page->demoModeSwitch(), page->editFiltersButton(),
                                    page->switchCustomerButton(), page->logoutButton()};
    const auto gapAfter = [&](QWidget *label, QWidget *control) {
        // QRect::right is left + width - 1, hence the + 1. A label over columns 10 to 109 and a
        // control starting at 118 leave a gap of 8.
        return inWindow(control).left() - (inWindow(label).right() + 1);
    };
    const auto fits = [&] {
        // Each control must lie wholly inside the scroll viewport.
        const QRect viewport = inWindow(scroll->viewport());
        for (QWidget *control : controls)
            if (!viewport.contains(inWindow(control)))
                return false;
        return gapAfter(demoLabel, page->demoModeSwitch()) >= 8
               && gapAfter(filterLabel, page->editFiltersButton()) >= 8;
    };
    const auto text = [](const QRect &r) { return u"%1..%2"_s.arg(r.left()).arg(r.right()); };
    // QTRY because wrapping and layout settle over several event rounds; on failure, the message
    // gives the edges.
    QTRY_VERIFY2(fits(),
                 qPrintable(u"viewport %1, demo label %2, switch %3, edit filters %4"_s.arg(
                     text(inWindow(scroll->viewport())), text(inWindow(demoLabel)),
                     text(inWindow(page->demoModeSwitch())), text(inWindow(page->editFiltersButton())))));
    // A label that does not fit beside its control shows whole, on more lines.
    for (QWidget *label : {demoLabel, filterLabel})
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
}

void TestSettingsPage::editFiltersSavesAndApplies()
{
    SettingsFixture f;
    useRecordedLinks(f.container, f.dir.path());
    UserData user = SettingsFixture::sampleUser();
    // 5002 starts selected, so the dialog opens with it ticked.
    user.selectedShipToParties = QStringList{u"5002"_s};
    f.logIn(user);
    auto settings = f.container.read(settingNotifierProvider);
    QSignalSpy applied(settings.get(), &SettingsNotifier::shipToFilterApplied);
    auto *bound = new StatefulSettingsPage(f.container);
    SettingsWindow window(bound, 900);
    QSignalSpy opened(bound, &StatefulSettingsPage::filterDialogOpened);

    const auto openDialog = [&]() -> ShipByPartyFilterDialog * {
        bound->page()->editFiltersButton()->click();
        // Null unless the click emitted filterDialogOpened and exactly one dialog is open.
        if (opened.isEmpty() || window.dialogs->dialogCount() != 1)
            return nullptr;
        // takeFirst empties the spy, so the second opening is judged afresh.
        return qobject_cast<ShipByPartyFilterDialog *>(opened.takeFirst().first().value<QWidget *>());
    };
    ShipByPartyFilterDialog *dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->titleWidget()->text(), u"Edit Filters"_s);
    // Each option holds a number, a label and a selected flag. Only numbered parties appear, in
    // order.
    QCOMPARE(dialog->form()->workingOptions(), (QList<SelectionOption>{{u"5001"_s, u"5001"_s, false},
                                                                       {u"5002"_s, u"5002"_s, true},
                                                                       {u"5003"_s, u"5003"_s, false}}));

    // Tick 5003, then 5001: the selection comes back in the offered order.
    QTRY_VERIFY(dialog->form()->optionWidgets().at(2)->isVisible());
    // Index 2 is 5003 and index 0 is 5001, ticked in that order.
    QTest::mouseClick(dialog->form()->optionWidgets().at(2), Qt::LeftButton);
    QTest::mouseClick(dialog->form()->optionWidgets().at(0), Qt::LeftButton);
    dialog->form()->applyButton()->click();
    QTRY_COMPARE(window.dialogs->dialogCount(), 0);
    QCOMPARE(applied.size(), 1);
    // Saved in the offered order, not in click order.
    const QStringList expected{u"5001"_s, u"5002"_s, u"5003"_s};
    QCOMPARE(f.container.read(userDataNotifierProvider)->state()->selectedShipToParties,
             std::optional(expected));
    QFile file(f.sessionPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The session file holds the same list.
    QCOMPARE(UserData::fromJsonText(file.readAll())->selectedShipToParties, std::optional(expected));

    // The same selection shows when the dialog opens again.
    dialog = openDialog();
    QVERIFY(dialog);
    // 5001, 5002 and 5003 all come back ticked.
    for (const SelectionOption &option : dialog->form()->workingOptions())
        QVERIFY(option.selected);
}

void TestSettingsPage::editFiltersWithoutParties()
{
    SettingsFixture f;
    useRecordedLinks(f.container, f.dir.path());
    UserData user = SettingsFixture::sampleUser();
    user.organisation->shipToParties = QList<ShipToParty>();
    f.logIn(user);
    auto *bound = new StatefulSettingsPage(f.container);
    SettingsWindow window(bound, 900);
    QSignalSpy opened(bound, &StatefulSettingsPage::filterDialogOpened);
    bound->page()->editFiltersButton()->click();
    // The dialog still opens, just with no options.
    QCOMPARE(opened.size(), 1);
    auto *dialog = qobject_cast<ShipByPartyFilterDialog *>(opened.first().first().value<QWidget *>());
    QVERIFY(dialog);
    QVERIFY(dialog->form()->workingOptions().isEmpty());
}

void TestSettingsPage::informationLinksByLayout()
{
    ProviderContainer container;
    QTemporaryDir dir;
    useRecordedLinks(container, dir.path());
    const auto texts = [](const QList<LinkWidget *> &links) {
        QStringList out;
        for (LinkWidget *link : links)
            out << link->text();
        return out;
    };

    auto *narrow = new InformationWidget(container);
    SettingsWindow small(narrow, 400);
    // Narrow: one column, in this order.
    QCOMPARE(texts(narrow->links()),
             (QStringList{u"Legal Informations"_s, u"Data Policy"_s, u"About Ostrel"_s, u"Contact"_s}));
    QList<LinkWidget *> column = narrow->links();
    QTRY_VERIFY(top(column.at(1)) > top(column.at(0)));
    QVERIFY(top(column.at(3)) > top(column.at(2)) && top(column.at(2)) > top(column.at(1)));

    auto *wide = new InformationWidget(container);
    SettingsWindow big(wide, 900);
    const QList<LinkWidget *> links = wide->links();
    // Read row by row: About and Contact, then Legal Informations and Data Policy.
    QCOMPARE(texts(links),
             (QStringList{u"About Ostrel"_s, u"Contact"_s, u"Legal Informations"_s, u"Data Policy"_s}));
    // Left column leans right against the gap, right column leans left.
    QTRY_VERIFY(left(links.at(1)) > left(links.at(0)));
    // The middle of the widget: the left link must end at or before it, and the right link start
    // at or after it.
    const int middle = left(wide) + wide->width() / 2;
    QVERIFY(left(links.at(0)) + links.at(0)->width() <= middle);
    QVERIFY(left(links.at(1)) >= middle);
    QVERIFY(top(links.at(2)) > top(links.at(0)));
    QCOMPARE(top(links.at(1)), top(links.at(0)));
    QCOMPARE(top(links.at(3)), top(links.at(2)));
    // A 16-pixel, underlined font.
    QCOMPARE(links.at(0)->font().pixelSize(), 16);
    QVERIFY(links.at(0)->font().underline());
}

void TestSettingsPage::informationLinkOpensAddress()
{
    ProviderContainer container;
    QTemporaryDir dir;
    auto opener = useRecordedLinks(container, dir.path());
    auto *info = new InformationWidget(container);
    SettingsWindow window(info, 400);
    QTRY_VERIFY(info->links().first()->isVisible());
    QTest::mouseClick(info->links().first(), Qt::LeftButton);
    // Recorded by the opener rather than opened.
    QTRY_COMPARE(opener->urls.size(), 1);
    // The first link in the narrow order opens the imprint path under the maker's site address.
    // The path is in English, following the link service's language function.
    QCOMPARE(opener->urls.first(), QUrl(kMakerSiteUrl + u"/en/imprint"_s));
}

KESTRIO_TEST_MAIN(TestSettingsPage)
#include "tst_settings_page.moc"
