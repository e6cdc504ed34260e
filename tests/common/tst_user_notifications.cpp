/*
 * Tests how user notifications become text and how they travel from the handler to the screen.
 * textRule checks UserNotificationsToaster::textFor over every task and error combination. The
 * handler test checks that subscribers get notifications after the add call returns, and that ones
 * added before anyone subscribes are lost. The toaster tests wrap a UserNotificationsToaster in a
 * ScaffoldMessenger and check the text and colour of the snack bars it shows. The last test checks
 * that the stream still delivers when the toaster has no messenger.
 */
#include "common/user_notification.h"
#include "common/user_notifications_handler.h"
#include "common/widgets/user_notifications_toaster.h"
#include "l10n/s.h"
#include "platform/state/provider_container.h"
#include "support/registered_test.h"
#include "theme/apply_theme.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/scaffold_messenger.h"
#include "widgets/foundation/snack_bar_view.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;

// Registered so these optionals can be used as QTest data columns.
Q_DECLARE_METATYPE(std::optional<kestrio::UserTaskType>)
Q_DECLARE_METATYPE(std::optional<kestrio::UserApiErrorType>)

namespace {

// Prefix expected before the error text when the task is updateBarcodeStatus.
const QString filling = QStringLiteral("Could not change filling status.");
const QString network = QStringLiteral("Network error. Check your internet connection.");

} // namespace

class TestUserNotifications : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
        // English strings are loaded so the expected texts below match.
        S::load(QStringLiteral("en"));
    }

    void textRule_data()
    {
        QTest::addColumn<std::optional<UserTaskType>>("task");
        QTest::addColumn<std::optional<UserApiErrorType>>("error");
        QTest::addColumn<QString>("expected");

        // Each error type paired with the English text the toaster must show for it.
        const QList<std::pair<UserApiErrorType, QString>> errors = {
            {UserApiErrorType::network, network},
            {UserApiErrorType::server, QStringLiteral("Server error.")},
            {UserApiErrorType::userInput, QStringLiteral("Invalid credentials.")},
            {UserApiErrorType::unknown, QStringLiteral("Unexpected Error.")},
            {UserApiErrorType::forbidden, QStringLiteral("Task Forbidden.")},
            {UserApiErrorType::missingAuthData, QStringLiteral("Authorization missing.")},
            {UserApiErrorType::notFound, QStringLiteral("Not found.")},
        };
        // std::nullopt covers a notification that carries no task at all.
        const QList<std::optional<UserTaskType>> tasks = {
            std::nullopt, UserTaskType::none, UserTaskType::cart, UserTaskType::updateBarcodeStatus};
        for (const std::optional<UserTaskType> &task : tasks) {
            const QString taskName = task ? toString(*task) : QStringLiteral("no task");
            // Without an error text the message is shown whatever the task.
            QTest::addRow("%s, no error", qPrintable(taskName))
                << task << std::optional<UserApiErrorType>() << QStringLiteral("own message");
            // UserApiErrorType::none behaves like no error type: the own message is shown.
            QTest::addRow("%s, none", qPrintable(taskName))
                << task << std::optional<UserApiErrorType>(UserApiErrorType::none)
                << QStringLiteral("own message");
            for (const auto &[error, text] : errors) {
                // Only updateBarcodeStatus adds the prefix. For example, that task with network
                // gives the filling text, a space, then the network text. Every other task gives
                // the error text alone, never the own message.
                const QString expected =
                    task == UserTaskType::updateBarcodeStatus ? filling % u' ' % text : text;
                QTest::addRow("%s, %s", qPrintable(taskName), qPrintable(toString(error)))
                    << task << std::optional<UserApiErrorType>(error) << expected;
            }
        }
    }

    void textRule()
    {
        QFETCH(std::optional<UserTaskType>, task);
        QFETCH(std::optional<UserApiErrorType>, error);
        QFETCH(QString, expected);
        // The message is always "own message", so any other result must come from the error type.
        const UserNotification notification{QStringLiteral("own message"), UserNotificationType::error, task,
                                            error};
        QCOMPARE(UserNotificationsToaster::textFor(notification), expected);
    }

    void errorTypeNamesMatchTheApiOnes()
    {
        // Names carry the type name as a prefix. Lookup takes the bare member name and is
        // case-sensitive, so "NotFound" finds nothing.
        QCOMPARE(toString(UserApiErrorType::missingAuthData),
                 QStringLiteral("UserApiErrorType.missingAuthData"));
        QVERIFY(userApiErrorTypeFromName(QStringLiteral("notFound")) == UserApiErrorType::notFound);
        QVERIFY(!userApiErrorTypeFromName(QStringLiteral("NotFound")));
        QCOMPARE(toString(UserTaskType::updateBarcodeStatus),
                 QStringLiteral("UserTaskType.updateBarcodeStatus"));
    }

    void handlerDeliversLaterAndEachTime()
    {
        ProviderContainer container;
        auto handler = container.read(userNotificationsHandlerProvider);
        // Each read of the provider returns the same handler.
        QCOMPARE(container.read(userNotificationsHandlerProvider), handler);
        // Nobody listens yet: lost.
        handler->addErrorMessage(QStringLiteral("lost"));
        QObject context;
        QList<UserNotification> received;
        handler->userNotificationStream().subscribe(
            &context, [&](const UserNotification &notification) { received.append(notification); });
        handler->addErrorMessage(QStringLiteral("failed"));
        handler->addErrorWithTaskTypeAndErrorType(QString(), UserTaskType::cart, UserApiErrorType::network);
        // Nothing arrives during the add calls themselves; delivery happens later in the event
        // loop.
        QCOMPARE(received.size(), 0);
        QTRY_COMPARE(received.size(), 2);
        // Further event processing brings nothing more: "lost" stays lost, and nothing is
        // delivered twice.
        QCoreApplication::processEvents();
        QCOMPARE(received.size(), 2);
        const UserNotification first = received.at(0);
        QCOMPARE(first.message, QStringLiteral("failed"));
        // A plain error message carries neither a task type nor an error type.
        QVERIFY(!first.taskType);
        QVERIFY(!first.errorType);
        const UserNotification second = received.at(1);
        QVERIFY(second.taskType == UserTaskType::cart);
        QVERIFY(second.errorType == UserApiErrorType::network);
    }

    void toasterShowsRedSnackBars_data()
    {
        QTest::addColumn<bool>("withExtras");
        QTest::newRow("theme extras") << true;
        QTest::newRow("no theme extras") << false;
    }

    void toasterShowsRedSnackBars()
    {
        QFETCH(bool, withExtras);
        const Theme saved = currentTheme();
        Theme theme = saved;
        // Without extras, the snack bar must use a different fallback colour.
        if (!withExtras)
            theme.extras.reset();
        setCurrentTheme(theme);

        auto handler = std::make_shared<UserNotificationsHandler>();
        ScaffoldMessenger messenger;
        auto *page = new QLabel(QStringLiteral("page"));
        auto *toaster = new UserNotificationsToaster(handler, page);
        messenger.setContent(toaster);
        messenger.resize(500, 400);
        messenger.show();
        // The toaster shows the page it was given as its content.
        QCOMPARE(toaster->content(), page);

        // The "ignored" message is replaced by the built text, because an error type is given.
        handler->addErrorWithTaskTypeAndErrorType(
            QStringLiteral("ignored"), UserTaskType::updateBarcodeStatus, UserApiErrorType::network);
        QTRY_VERIFY(messenger.currentSnackBar());
        QPointer<SnackBarView> first = messenger.currentSnackBar();
        QCOMPARE(first->snackBar().text, filling % u' ' % network);
        QCOMPARE(first->snackBar().backgroundColor,
                 withExtras ? QColor::fromRgba(0xFFE3312A) : QColor::fromRgba(0xFFF44336));

        // The same failure again is shown again, replacing the bar on screen.
        handler->addErrorWithTaskTypeAndErrorType(
            QStringLiteral("ignored"), UserTaskType::updateBarcodeStatus, UserApiErrorType::network);
        // An identical notification is not merged. A new bar replaces the first, which is either
        // closed or already deleted.
        QTRY_VERIFY(messenger.currentSnackBar() && messenger.currentSnackBar() != first);
        QVERIFY(!first || first->isClosed());

        // With no error type, the message text is shown unchanged.
        handler->addErrorMessage(QStringLiteral("Invalid credentials."));
        QTRY_COMPARE(messenger.currentSnackBar()->snackBar().text, QStringLiteral("Invalid credentials."));
        // Restores the saved theme so later tests see the original one.
        setCurrentTheme(saved);
    }

    void toasterWithoutMessengerShowsNothing()
    {
        auto handler = std::make_shared<UserNotificationsHandler>();
        // No messenger surrounds this toaster.
        UserNotificationsToaster toaster(handler, new QLabel);
        QObject context;
        int delivered = 0;
        handler->userNotificationStream().subscribe(&context, [&](const UserNotification &) { ++delivered; });
        handler->addErrorMessage(QStringLiteral("x"));
        // Other subscribers still receive the notification even though the toaster has no
        // messenger to show it in.
        QTRY_COMPARE(delivered, 1);
    }
};

KESTRIO_TEST_MAIN(TestUserNotifications)
#include "tst_user_notifications.moc"
