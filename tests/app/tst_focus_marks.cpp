/*
 * Checks the keyboard focus marks of the program's controls. Each data row holds a Make factory,
 * registered as a metatype, that builds a widget with the given ProviderContainer and sets its
 * reference argument to the widget that should take focus. For a dialog that target is its close
 * button, not the returned dialog. Focus moves from a line edit to that target, and grabs taken
 * before and after are compared with clearlyChanged. The Tab test walks the focus chain and checks
 * that no scroll area becomes a stop.
 */
#include "app/widgets/back_button.h"
#include "app/widgets/tab_item_widget.h"
#include "l10n/s.h"
#include "links/widgets/link_widget.h"
#include "platform/state/provider_container.h"
#include "settings/widgets/settings_switch.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/controls/amount_drop_down.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/default_dialog.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/keyboard_scroll_area.h"
#include "widgets/controls/profile_information_widget.h"
#include "widgets/controls/side_description_widget_inside_scroll_for_right_side.h"
#include "widgets/foundation/animation_settings.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

using Make = std::function<QWidget *(ProviderContainer &, QWidget *&focusable)>;

// The press handler does nothing; background defaults to an invalid QColor and is passed on
// unchanged.
DefaultButton *button(const QString &label, QColor background = {}, bool shrink = false)
{
    DefaultButtonParams params;
    params.label = label;
    params.backgroundColor = background;
    params.shrink = shrink;
    params.onPressed = [] {};
    return new DefaultButton(params);
}

// The pixels that differ by more than a faint wash would.
int clearlyChanged(const QImage &before, const QImage &after)
{
    // A pixel counts when its largest channel difference is at least 96. Red 255 against 180 gives
    // 75 and is not counted; 255 against 150 gives 105 and is. Alpha is not compared, and after
    // must be at least the size of before.
    int count = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QColor a = before.pixelColor(x, y);
            const QColor b = after.pixelColor(x, y);
            const int diff = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                       std::abs(a.blue() - b.blue())});
            if (diff >= 96)
                ++count;
        }
    }
    return count;
}

} // namespace

Q_DECLARE_METATYPE(Make)

class TestFocusMarks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
        S::load(u"en"_s);
    }

    void controlShowsClearMark_data()
    {
        QTest::addColumn<Make>("make");
        // Each lambda sets f and returns that same widget, except the dialog row, which returns
        // the dialog and points f at its close button.
        QTest::newRow("sign in, valid")
            << Make([](ProviderContainer &, QWidget *&f) { return f = button(u"Sign In"_s); });
        QTest::newRow("sign in, not valid") << Make([](ProviderContainer &, QWidget *&f) {
            return f = button(u"Sign In"_s, QColor::fromRgba(0xFF626262));
        });
        QTest::newRow("switch customer")
            << Make([](ProviderContainer &, QWidget *&f) { return f = button(u"Switch Customer"_s); });
        QTest::newRow("logout") << Make([](ProviderContainer &, QWidget *&f) {
            return f = button(u"Logout"_s, QColor::fromRgba(0xFFE3312A));
        });
        QTest::newRow("edit filters")
            << Make([](ProviderContainer &, QWidget *&f) { return f = button(u"Edit Filters"_s, {}, true); });
        QTest::newRow("link") << Make([](ProviderContainer &c, QWidget *&f) {
            return f = new LinkWidget(c, u"Data Policy"_s, LinkedAction::dataPrivacy);
        });
        QTest::newRow("dialog close") << Make([](ProviderContainer &, QWidget *&f) {
            auto *dialog = new DefaultDialog(u"Settings"_s, new QLabel(u"content"_s));
            f = dialog->closeButton();
            return dialog;
        });
        QTest::newRow("amount drop-down")
            << Make([](ProviderContainer &, QWidget *&f) { return f = new AmountDropDown(25); });
        QTest::newRow("back button") << Make(
            [](ProviderContainer &, QWidget *&f) { return f = new BackButton; });
        QTest::newRow("tab") << Make([](ProviderContainer &, QWidget *&f) {
            return f = TabItemWidget::ellipsized(true, u"Stock Management"_s, 0xE803);
        });
        QTest::newRow("demo mode switch") << Make(
            [](ProviderContainer &, QWidget *&f) { return f = new SettingsSwitch(false, [](bool) {}); });
        QTest::newRow("profile entry") << Make([](ProviderContainer &, QWidget *&f) {
            return f = new ProfileInformationWidget(u"Anna"_s, u"4711"_s, [] {});
        });
        QTest::newRow("confirmation summary") << Make([](ProviderContainer &, QWidget *&f) {
            // Here the scroll area itself is the focus target, named for assistive tools.
            auto *summary = new KeyboardScrollArea;
            summary->setWidgetResizable(true);
            summary->setWidget(new QLabel(u"2 × Argon 4.6"_s));
            summary->setAccessibleName(u"Confirm"_s);
            return f = summary;
        });
    }

    // Rendered with and without the focus, a control differs clearly (a faint wash does
    // not count) along a good part of its outline.
    void controlShowsClearMark()
    {
        QFETCH(Make, make);
        ProviderContainer container;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *elsewhere = new QLineEdit;
        layout->addWidget(elsewhere);
        // Set by make; every row of this data table fills it in.
        QWidget *control = nullptr;
        layout->addWidget(make(container, control));
        window.resize(420, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The target must be reachable by Tab and have a name, either an accessible name or a text
        // property.
        QVERIFY(control->focusPolicy() & Qt::TabFocus);
        QVERIFY(!control->accessibleName().isEmpty() || !control->property("text").toString().isEmpty());

        elsewhere->setFocus();
        QTRY_VERIFY(elsewhere->hasFocus());
        // Grabbed while the line edit holds focus and again after Tab-reason focus, so the focus
        // mark is the only change.
        const QImage before = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        const QImage after = control->grab().toImage();
        QCOMPARE(after.size(), before.size());
        const int changed = clearlyChanged(before, after);
        // Half the perimeter: a 100x40 button needs 140 clearly changed pixels, about a one-pixel
        // line along two of its sides.
        QVERIFY2(changed >= control->width() + control->height(),
                 qPrintable(u"%1 pixels changed clearly on %2x%3"_s.arg(changed)
                                .arg(control->width())
                                .arg(control->height())));
    }

    // The ring runs along the entry's edge, not through the customer's name beside it.
    void profileMarkLeavesTheNameClear()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *elsewhere = new QLineEdit;
        layout->addWidget(elsewhere);
        auto *entry = new ProfileInformationWidget(u"Example Qelvo User"_s, u"900001"_s, [] {});
        // Right-aligned, so the entry takes its size hint and not the full row width.
        layout->addWidget(entry, 0, Qt::AlignRight);
        window.resize(420, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        elsewhere->setFocus();
        QTRY_VERIFY(elsewhere->hasFocus());
        const QImage before = entry->grab().toImage();
        entry->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(entry->hasFocus());
        const QImage after = entry->grab().toImage();
        ElidedLabel *name = nullptr;
        // Grab coordinates match the label's geometry, since the grab covers the entry from its
        // own origin.
        for (ElidedLabel *label : entry->findChildren<ElidedLabel *>()) {
            if (label->text() == u"Example Qelvo User"_s)
                name = label;
        }
        QVERIFY(name);
        const QRect nameArea = name->geometry();
        QVERIFY(nameArea.width() > 0);
        // The name's rectangle must be pixel-identical with and without focus.
        QCOMPARE(after.copy(nameArea), before.copy(nameArea));
    }

    void scrollAreaIsNoStop_data()
    {
        QTest::addColumn<Make>("make");
        // Each row names the focusable child Tab must reach. The side description row leaves it
        // null, so only the no-scroll-area check applies there.
        QTest::newRow("page") << Make([](ProviderContainer &, QWidget *&f) {
            auto *area = new QScrollArea;
            area->setWidgetResizable(true);
            area->setWidget(f = button(u"Send"_s));
            return area;
        });
        QTest::newRow("dialog body") << Make([](ProviderContainer &, QWidget *&f) {
            auto *content = new QWidget;
            auto *column = new QVBoxLayout(content);
            column->addWidget(f = button(u"Apply"_s));
            auto *dialog = new DefaultDialog(u"Settings"_s, content);
            return dialog;
        });
        QTest::newRow("side description") << Make([](ProviderContainer &, QWidget *&) {
            return new SideDescriptionWidgetInsideScrollForRightSide(SideDescriptionType::stock);
        });
    }

    // A scroll area has no focus mark: Tab passes over it to the controls it holds.
    void scrollAreaIsNoStop()
    {
        QFETCH(Make, make);
        ProviderContainer container;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new QLineEdit;
        layout->addWidget(first);
        QWidget *inside = nullptr;
        layout->addWidget(make(container, inside));
        auto *last = new QLineEdit;
        layout->addWidget(last);
        window.resize(420, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(first->hasFocus());

        QList<QWidget *> stops;
        // At most 12 presses, stopping once the last line edit has focus, recording each widget
        // that took focus on the way.
        for (int i = 0; i < 12 && !last->hasFocus(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops.append(QApplication::focusWidget());
        }
        QVERIFY(last->hasFocus());
        // The class name of any scroll area that took focus appears as the failure message.
        for (QWidget *stop : std::as_const(stops))
            QVERIFY2(qobject_cast<QScrollArea *>(stop) == nullptr, stop->metaObject()->className());
        // When the row names a child inside, Tab must have stopped on it.
        if (inside != nullptr)
            QVERIFY(stops.contains(inside));
    }
};

KESTRIO_TEST_MAIN(TestFocusMarks)
#include "tst_focus_marks.moc"
