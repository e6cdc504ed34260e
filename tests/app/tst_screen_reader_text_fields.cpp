#include "app/app_window_fixture.h"
#include "app/screen_reader_rows.h"
#include "login/login_page_fixture.h"

#include "l10n/s.h"
#include "stock_management/pages/stateful_stock_management_page.h"
#include "support/registered_test.h"
#include "support/screen_reader.h"
#include "support/window_system_keys.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/tab_controls.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// How long the reader may take to be told, with the program sanitized beside other work: a
// freshly built window sends it many events before the one awaited.
constexpr int kPatience = 30000;

enum class FieldOnPage { customerNumber, password, stockSearch };

// A window with the field in it, kept alive with whatever built it.
struct FieldInWindow {
    std::shared_ptr<void> owner;
    QWidget *window = nullptr;
    QPointer<InputField> field;
};

FieldInWindow fieldInWindow(FieldOnPage which, const QString &locale)
{
    if (which == FieldOnPage::stockSearch) {
        auto app = std::make_shared<test::AppWindowFixture>(locale);
        if (!app->show({1280, 800}))
            return {};
        app->tabs->tapTab(0);
        auto *page = app->window.findChild<StatefulStockManagementPage *>();
        return {app, &app->window, page ? page->searchField() : nullptr};
    }
    auto login = std::make_shared<test::LoginPageFixture>();
    LoginPage *page = login->loginPage();
    InputField *field = which == FieldOnPage::customerNumber ? page->customerNumberField()->input()
                                                             : page->passwordField()->input();
    return {login, &login->window, field};
}

} // namespace

Q_DECLARE_METATYPE(FieldOnPage)

// A screen reader's user tabbing into a text field for the first time: the reader hears of
// the keys arriving in the field before it hears of the field's caret (a reader that hears of
// the caret of a field with the keys first, as orca does, moves there without a word), and
// the field, named as what it is, is the last thing it is told of. The selection, which Qt
// tells of first on every visit of any line edit, moves no reader.
class TestScreenReaderTextFields : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::startWithScreenReader(m_reader); }

    void firstVisitIsTold_data();
    void firstVisitIsTold();

private:
    test::ScreenReader m_reader;
    quint64 m_time = 1000;
};

void TestScreenReaderTextFields::firstVisitIsTold_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<FieldOnPage>("which");
    QTest::addColumn<QString>("name"); // "" where any name does
    for (const auto &[language, locale] : {std::pair{"English", "en"}, std::pair{"German", "de_DE"}}) {
        S::load(QString::fromLatin1(locale));
        QTest::addRow("%s, log-in's customer number", language)
            << QString::fromLatin1(locale) << FieldOnPage::customerNumber << QString();
        QTest::addRow("%s, log-in's password", language)
            << QString::fromLatin1(locale) << FieldOnPage::password << QString();
        QTest::addRow("%s, stock search", language)
            << QString::fromLatin1(locale) << FieldOnPage::stockSearch << S::search_hint();
    }
    S::load(u"en"_s);
}

void TestScreenReaderTextFields::firstVisitIsTold()
{
    QFETCH(QString, locale);
    QFETCH(FieldOnPage, which);
    QFETCH(QString, name);
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    const FieldInWindow in = fieldInWindow(which, locale);
    QVERIFY(in.field);
    in.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(in.window));
    QTRY_VERIFY(in.field->isVisible());
    if (!name.isEmpty())
        QCOMPARE(in.field->accessibleName(), name);

    // The keys on the stop before the field, from where Tab brings them to it; what the
    // reader was told before, of the field being made among it, has reached it once it is
    // told of that stop.
    const QList<QWidget *> stops = tabControlsIn(in.window);
    const qsizetype at = stops.indexOf(in.field.data());
    QVERIFY(at > 0);
    QWidget *before = stops.at(at - 1);
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    const qsizetype earlier = m_reader.events().size();
    before->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(before->hasFocus());
    const QString beforeName = QAccessible::queryAccessibleInterface(before)->text(QAccessible::Name);
    QVERIFY(m_reader.waitForEvent(
        earlier,
        [&beforeName](const QJsonObject &event) {
            return event.value(u"event"_s) == u"focus"_s && event.value(u"name"_s).toString() == beforeName;
        },
        kPatience));
    QWindow *window = in.window->windowHandle();
    QVERIFY(test::ScreenReader::waitUntilItTakesTheKeys(window));
    const qsizetype seen = m_reader.events().size();
    test::queueKey(window, QEvent::KeyPress, Qt::Key_Tab, m_time += 100);
    test::queueKey(window, QEvent::KeyRelease, Qt::Key_Tab, m_time += 50);
    QVERIFY(test::waitForKeysDelivered(window, m_time += 100));
    QVERIFY(in.field->hasFocus());

    const QString told = in.field->accessibleName();
    const auto isOfField = [&told](const QJsonObject &event) {
        return event.value(u"name"_s).toString() == told
               && event.value(u"role"_s).toString().endsWith(QLatin1String("text"));
    };
    QVERIFY2(m_reader.waitForEvent(
                 seen,
                 [&isOfField](const QJsonObject &event) {
                     return event.value(u"event"_s) == u"focus"_s && isOfField(event);
                 },
                 kPatience),
             qPrintable(u"not told of the field \""_s + told + u'"'));
    for (const QJsonObject &event : m_reader.events().mid(seen)) {
        const QString type = event.value(u"event"_s).toString();
        if (type == u"focus"_s && isOfField(event))
            break;
        QVERIFY2(!(isOfField(event) && type == u"object:text-caret-moved"_s),
                 "told of the caret before the keys arrived");
    }
    QCOMPARE(m_reader.focusEvents().constLast().value(u"name"_s).toString(), told);
}

KESTRIO_TEST_MAIN(TestScreenReaderTextFields)
#include "tst_screen_reader_text_fields.moc"
