/*
 * Checks what the accessibility tree tells a screen reader about the main window, its settings
 * dialog and the cart confirmation page. A recursive walk gathers every visible accessible node
 * and flags each interactive one that has no name or no real role. The tests then check roles,
 * selection states, names and actions on each of the four tabs, and press actions through the
 * accessibility action interface the way a reader would. The confirmation test runs per locale and
 * cart type, and checks that exactly one node reports focus.
 */
#include "app/app_window_fixture.h"

#include "app/widgets/bottom_navigation_bar.h"
#include "app/widgets/main_app_bar.h"
#include "app/widgets/main_tab_navigation.h"
#include "app/widgets/tab_item_widget.h"
#include "cart/pages/stateless_confirm_page.h"
#include "l10n/s.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "settings/pages/settings_dialog.h"
#include "stock_management/notifier/stock_management_notifier.h"
#include "stock_management/pages/stateful_stock_management_page.h"
#include "stock_management/widgets/stock_list_view.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "support/run_queued.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/navigator.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// Builds a one-line label for failure messages: the class of the backing QObject, or "(item)" for
// nodes without one such as painted child items, then the accessible name in quotes and the
// numeric role.
QString describe(QAccessibleInterface *iface)
{
    const QObject *object = iface->object();
    return u"%1 \"%2\" role %3"_s
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : u"(item)"_s,
             iface->text(QAccessible::Name))
        .arg(int(iface->role()));
}

// A node counts as interactive if it can take focus or offers any action besides setFocus. A node
// whose only action is taking focus is therefore not checked as a control.
bool isInteractive(QAccessibleInterface *iface)
{
    if (iface->state().focusable)
        return true;
    if (QAccessibleActionInterface *actions = iface->actionInterface()) {
        QStringList names = actions->actionNames();
        names.removeAll(QAccessibleActionInterface::setFocusAction());
        return !names.isEmpty();
    }
    return false;
}

// Every shown control that a user can reach or act on, with what is wrong with it.
void walk(QAccessibleInterface *iface, QStringList &faults, QList<QAccessibleInterface *> &all, int depth = 0)
{
    // Null or invalid interfaces end the branch, and the depth cap of 60 bounds the recursion.
    if (!iface || !iface->isValid() || depth > 60)
        return;
    const QAccessible::State state = iface->state();
    // An invisible node is skipped with its whole subtree, so hidden pages of other tabs are
    // neither collected nor checked.
    if (state.invisible)
        return;
    // all ends up holding every visible node in depth-first order. The tests search it later by
    // role and name.
    all.append(iface);
    if (isInteractive(iface)) {
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            faults.append(u"nameless: "_s + describe(iface));
        // NoRole and Client are both treated as a missing role, since neither tells a reader what
        // the control does.
        if (iface->role() == QAccessible::NoRole || iface->role() == QAccessible::Client)
            faults.append(u"no role: "_s + describe(iface));
    }
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), faults, all, depth + 1);
}

} // namespace

// What a screen reader is told about each tab.
class TestAccessibilityTree : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode keeps QStandardPaths away from the user's real locations. Turning animations off
    // lets page switches finish without waiting.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
        test::applyProgramTheme();
    }

    // Shows the whole app at 1300×800. For each tab it taps the tab, lets queued work run, walks
    // the full window tree and checks that tab's own expectations.
    void everyControlHasARoleAndAName()
    {
        test::AppWindowFixture app;
        QVERIFY(app.show({1300, 800}));
        ProviderContainer &container = app.container;
        QWidget &window = app.window;
        MainTabNavigation *tabs = app.tabs;

        QAccessibleInterface *top = QAccessible::queryAccessibleInterface(&window);
        QVERIFY(top);
        // The loop assumes exactly four tabs, and the bottom bar items are checked with the same
        // count.
        for (int tab = 0; tab < 4; ++tab) {
            tabs->tapTab(tab);
            // Lets the work queued by the tap run before the tree is walked.
            test::runQueued();
            QStringList faults;
            QList<QAccessibleInterface *> all;
            walk(top, faults, all);
            QVERIFY2(faults.isEmpty(), qPrintable(u"tab %1:\n"_s.arg(tab) + faults.join(u'\n')));

            // The tabs are page tabs of one tab list, the shown one selected.
            QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(tabs->bottomBar());
            QCOMPARE(bar->role(), QAccessible::PageTabList);
            for (int i = 0; i < 4; ++i) {
                QAccessibleInterface *entry =
                    QAccessible::queryAccessibleInterface(tabs->bottomBar()->item(i));
                QCOMPARE(entry->role(), QAccessible::PageTab);
                // Only the tapped entry may be selected. On tab 2, for example, entries 0, 1 and 3
                // must report not selected.
                QCOMPARE(bool(entry->state().selected), i == tab);
                QVERIFY(entry->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()));
            }
            // Looks through the collected nodes for a Button inside the app bar's action widget.
            // It must be reachable on every tab.
            bool profileButton = false;
            for (QAccessibleInterface *iface : std::as_const(all))
                profileButton =
                    profileButton
                    || (iface->role() == QAccessible::Button && iface->object()
                        && tabs->appBar()->action()->isAncestorOf(static_cast<QWidget *>(iface->object())));
            QVERIFY(profileButton);

            // The stock cards are list items. Each name joins the material name, its number and
            // the total, and each action is named "VERB: material name".
            if (tab == 0) {
                // The painted cards: their texts with the counts, their buttons as actions.
                QStringList texts;
                QStringList actions;
                for (QAccessibleInterface *iface : std::as_const(all)) {
                    if (iface->role() != QAccessible::ListItem)
                        continue;
                    texts.append(iface->text(QAccessible::Name));
                    if (QAccessibleActionInterface *a = iface->actionInterface())
                        actions += a->actionNames();
                }
                QVERIFY2(texts.contains(u"Accredited calibration gas, 8940, TOTAL 1"_s),
                         qPrintable(texts.join(u'|')));
                QVERIFY2(texts.contains(u"Helium 4.6, 102532101, TOTAL 2"_s), qPrintable(texts.join(u'|')));
                QVERIFY(actions.contains(u"DETAILS: Helium 4.6"_s));
                QVERIFY(actions.contains(u"REORDER: Helium 4.6"_s));
                QVERIFY(actions.contains(u"DETAILS: Accredited calibration gas"_s));

                // Pressing DETAILS through the reader opens the card.
                auto *page = tabs->navigatorAt(0)->findChild<StatefulStockManagementPage *>();
                QVERIFY(page);
                QAccessibleInterface *cards = QAccessible::queryAccessibleInterface(page->cardView());
                for (int i = 0; i < cards->childCount(); ++i) {
                    QAccessibleActionInterface *a = cards->child(i)->actionInterface();
                    if (a && a->actionNames().contains(u"DETAILS: Helium 4.6"_s)) {
                        a->doAction(u"DETAILS: Helium 4.6"_s);
                        break;
                    }
                }
                const auto notifier = container.read(stockManagementNotifierProvider);
                bool opened = false;
                // materialGroups is dereferenced, so the state must hold the group list by this
                // point.
                for (const StockManagementMaterialGroup &group : *notifier->state().materialGroups)
                    opened = opened || (group.materialNumber == u"102532101"_s && group.expanded);
                QVERIFY(opened);
            }
            if (tab == 1) {
                // History rows that say nothing (the gaps) are no items to read.
                for (QAccessibleInterface *iface : std::as_const(all)) {
                    // Every list item on the history tab needs a name, so rows without text must
                    // not appear as items at all.
                    if (iface->role() == QAccessible::ListItem)
                        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
                }
            }
            if (tab == 3) {
                // The drop-downs of the returned empties are named by their labels.
                QStringList names;
                for (QAccessibleInterface *iface : std::as_const(all)) {
                    // qobject_cast limits the check to real QComboBox widgets, not other nodes
                    // that report the ComboBox role.
                    if (iface->role() == QAccessible::ComboBox && qobject_cast<QComboBox *>(iface->object()))
                        names.append(iface->text(QAccessible::Name));
                }
                for (const QString &label :
                     {S::cart_emptiesReturned_cylinders_label(), S::cart_emptiesReturned_bundles_label(),
                      S::cart_emptiesReturned_pallets_label()})
                    QVERIFY2(names.contains(label), qPrintable(names.join(u'|')));
            }
        }

        // The settings, opened through the reader from the profile button: the close
        // picture is a button too.
        QStringList faults;
        QList<QAccessibleInterface *> all;
        // After the tab loop, the subtree of the app bar's action is walked only to find its first
        // Button.
        walk(QAccessible::queryAccessibleInterface(tabs->appBar()->action()), faults, all);
        const auto profile = std::find_if(all.cbegin(), all.cend(), [](QAccessibleInterface *iface) {
            return iface->role() == QAccessible::Button;
        });
        QVERIFY(profile != all.cend());
        (*profile)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // QTRY_VERIFY waits until the dialog exists, because the press may open it asynchronously.
        QTRY_VERIFY(window.findChild<SettingsDialog *>());
        auto *settings = window.findChild<SettingsDialog *>();
        // The walk skips invisible nodes, so the close button must be shown before the dialog tree
        // is checked.
        QTRY_VERIFY(settings->closeButton()->isVisible());
        faults.clear();
        all.clear();
        walk(QAccessible::queryAccessibleInterface(settings), faults, all);
        QVERIFY2(faults.isEmpty(), qPrintable(u"settings:\n"_s + faults.join(u'\n')));
        QCOMPARE(QAccessible::queryAccessibleInterface(settings->closeButton())->role(), QAccessible::Button);
    }

    // Each row gives a locale, whether the cart is a request (the labLine cart type) or a normal
    // reorder, and the expected accessible name of the summary.
    void confirmationSummaryIsNamedByItsQuestion_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("request");
        QTest::addColumn<QString>("name");
        QTest::newRow("English reorder") << u"en"_s << false
                                         << u"Do you want to reorder the following products?"_s;
        QTest::newRow("English request") << u"en"_s << true
                                         << u"Do you want to request the following products?"_s;
        QTest::newRow("German reorder") << u"de_DE"_s << false
                                        << u"Möchten Sie die folgenden Produkte nachbestellen?"_s;
        QTest::newRow("German request") << u"de_DE"_s << true
                                        << u"Möchten Sie die folgenden Produkte anfragen?"_s;
    }

    // The summary takes the keys as the confirmation opens: it alone reports the focus, and
    // it is named by the question above the order, not by the tab it lies on.
    void confirmationSummaryIsNamedByItsQuestion()
    {
        QFETCH(QString, locale);
        QFETCH(bool, request);
        QFETCH(QString, name);
        S::load(locale);
        // The guard restores English strings even when a check returns early, so later tests
        // comparing English texts are not affected.
        const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });

        // Builds a minimal host without the app fixture: a LayoutState filling the window, with a
        // Navigator as its content.
        QWidget window;
        auto *layoutState = new LayoutState;
        auto *navigator = new Navigator(new QWidget);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(layoutState);
        layoutState->setContent(navigator);
        window.resize(1300, 800);
        window.show();
        // The window must be active before keyboard focus can land on the summary.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *page = new StatelessConfirmPage({.type = request ? CartType::labLine : CartType::normal});
        // The push is started detached, so the test goes on while the page is shown. The focus
        // check below waits for the result.
        startDetached(navigator->push(page), u"confirmation page"_s);
        auto *summary = page->findChild<QScrollArea *>(u"cartScroll"_s);
        QVERIFY(summary);
        // QTRY_COMPARE keeps polling until the cartScroll scroll area holds the application focus.
        QTRY_COMPARE(QApplication::focusWidget(), summary);

        QAccessibleInterface *summaryIface = QAccessible::queryAccessibleInterface(summary);
        QCOMPARE(summaryIface->text(QAccessible::Name), name);
        QCOMPARE(summaryIface->role(), QAccessible::Pane);
        QAccessibleInterface *top = QAccessible::queryAccessibleInterface(&window);
        // The window's focus child must be the summary's interface itself.
        QCOMPARE(top->focusChild(), summaryIface);
        QStringList faults;
        QList<QAccessibleInterface *> all;
        walk(top, faults, all);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // Gathers every node that says it is focused, plus any focus child other than the summary.
        // The joined list must equal the summary's description alone, so a second focused node or
        // a stray focus child fails.
        QStringList focused;
        for (QAccessibleInterface *iface : std::as_const(all)) {
            if (iface->state().focused)
                focused.append(describe(iface));
            if (QAccessibleInterface *child = iface->focusChild(); child && child != summaryIface)
                focused.append(u"focus child of "_s + describe(iface) + u": "_s + describe(child));
        }
        QCOMPARE(focused.join(u" | "_s), describe(summaryIface));
    }
};

KESTRIO_TEST_MAIN(TestAccessibilityTree)
#include "tst_accessibility_tree.moc"
