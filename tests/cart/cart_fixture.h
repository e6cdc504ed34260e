/*
 * Builds a cart controller for tests over a product repository fed by a fake backend and over an
 * API facade whose strategy records what is sent. The constructor wires the backend into a
 * documents repository and a product repository that both read the fixture's `now`. It then sets a
 * user with two ship-to parties and builds the cart from that user's addresses and customer. Tests
 * call load to answer the repository's first delivery fetch, drive the cart's coroutine tasks with
 * run, and let queued cart messages and user notifications arrive with settle before reading them
 * from the collected lists.
 */
#pragma once

#include "api/facade/api.h"
#include "api/provider/provider.h"
#include "cart/controller/cart_controller.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "platform/state/provider_container.h"
#include "repo/fake_repository_api.h"
#include "repo/provider/provider.h"
#include "repo/repositories/product_repository.h"

#include <QTest>

#include <memory>

// A cart on a product repository over a fake backend and on an API facade
// whose strategy answers orders and requests as the test says.
namespace kestrio::test {

// Builds one delivery for ship-to 4711 whose other numbers derive from the material number, e.g.
// 18901234 gives cylinder C-18901234, barcode B-18901234, order O-18901234 and customer order
// PO-18901234. Only an item given a special-gas identifier gets a mixture name, "Mix " plus that
// identifier, e.g. "Mix SG7".
inline DeliveryElement item(QString materialNumber, QString name,
                            std::optional<QString> sgUnique = std::nullopt)
{
    DeliveryElement e;
    e.materialNumber = std::move(materialNumber);
    e.materialName = std::move(name);
    e.SG_UNIQUE = std::move(sgUnique);
    e.shipTo = QStringLiteral("4711");
    e.deliveryDate = QStringLiteral("20240105");
    e.cylinderNumber = QStringLiteral("C-") + e.materialNumber;
    e.orderNumber = QStringLiteral("O-") + e.materialNumber;
    e.customerOrderNumber = QStringLiteral("PO-") + e.materialNumber;
    e.deliverNoteNumber = QStringLiteral("N");
    e.barCode = QStringLiteral("B-") + e.materialNumber;
    e.direction = true;
    if (e.SG_UNIQUE)
        e.lablineMixtureName = QStringLiteral("Mix ") + *e.SG_UNIQUE;
    return e;
}

// Two standard products and two special gases ("89" and two digits at the
// first or second character).
inline QList<DeliveryElement> stock()
{
    // The cart tests name these four by material number; the last two carry the identifiers SG7
    // and SG9, which a look-up of them must match.
    return {item(QStringLiteral("102532101"), QStringLiteral("Argon 4.6")),
            item(QStringLiteral("200300400"), QStringLiteral("Oxygen 2.5")),
            item(QStringLiteral("18901234"), QStringLiteral("Test gas"), QStringLiteral("SG7")),
            item(QStringLiteral("89551234"), QStringLiteral("Cal gas"), QStringLiteral("SG9"))};
}

// Deliveries wait for the test; documents answer at once with none.
class CartBackend : public FakeRepositoryApi {
public:
    // Both document calls finish without waiting on the test, so document fetches answer on their
    // own and only deliveries need the test's answer.
    QCoro::Task<QelvoDocsResult> qelvoDocs(QString, QString) override
    {
        co_return QelvoDocsResult::ok(QelvoDocsData{});
    }
    QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QList<QelvoDocsIdentifier>) override
    {
        co_return QelvoDocsBatchResult::ok({});
    }
};

class FixedDid : public AccessIdentifierSource {
public:
    // The facade gets the same access identifier on every call.
    QCoro::Task<std::optional<QString>> getDID() override { co_return QStringLiteral("DID-1"); }
};

// Answers orders and requests with the prepared results; a held call answers
// only when the test releases it.
class SendingStrategy : public ApiStrategy {
public:
    // Each order and request is appended before any wait on the gate, so a test can see a call
    // under way while it is still held.
    QList<EOrder> orders;
    QList<RequestRequest> requests;
    // One entry per request call, in the same order as requests.
    QStringList emails;
    // Tests replace these before sending to choose success or failure; each call returns a copy,
    // so the prepared value stays for later calls.
    EOrderResult orderResult = EOrderResult::ok(EOrderConfirmation{QStringLiteral("Order 42 received")});
    RequestResult requestResult = RequestResult::ok();
    // When set, order and request wait until the test finishes it; when null they answer at once.
    std::shared_ptr<PendingUpdate> gate;

    QCoro::Task<LoginResult> login(QString, QString, QString) override
    {
        co_return LoginResult::ok(LoginData{});
    }
    QCoro::Task<DeliveryResult> deliveries(QString, std::optional<QString>, std::optional<QString>,
                                           QString) override
    {
        co_return DeliveryResult::ok(DeliveryData{});
    }
    QCoro::Task<BarcodeStatusResult> updateBarcodeStatus(QString, int, QString, int, QString,
                                                         QString) override
    {
        co_return BarcodeStatusResult::ok(BarcodeStatusData{});
    }
    QCoro::Task<QelvoDocsResult> qelvoDocs(QString, QString, QString) override
    {
        co_return QelvoDocsResult::ok(QelvoDocsData{});
    }
    QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QString, QList<QelvoDocsIdentifier>) override
    {
        co_return QelvoDocsBatchResult::ok({});
    }
    QCoro::Task<PdfDownloadResult> downloadPdf(QString, QString, QString localPath) override
    {
        co_return PdfDownloadResult::ok(localPath);
    }
    QCoro::Task<EOrderResult> order(QString, EOrder order) override
    {
        orders.append(order);
        // Copying the pointer keeps the gate alive through the wait even if the test resets the
        // field meanwhile.
        if (const auto held = gate)
            co_await held->untilFinished();
        co_return EOrderResult(orderResult);
    }
    QCoro::Task<RequestResult> request(QString email, RequestRequest request) override
    {
        emails.append(email);
        requests.append(request);
        if (const auto held = gate)
            co_await held->untilFinished();
        co_return RequestResult(requestResult);
    }
};

// Builds a ship-to party with house number 7 and post code 4020 whose name derives from the
// number, e.g. 4711 gives "Plant 4711".
inline ShipToParty party(QString shipTo, QString street, QString city = QStringLiteral("Linz"))
{
    ShipToParty p;
    p.name1 = QStringLiteral("Plant ") + shipTo;
    p.street = std::move(street);
    p.houseNumber = QStringLiteral("7");
    p.postCode = QStringLiteral("4020");
    p.city = std::move(city);
    p.shipTo = std::move(shipTo);
    return p;
}

// Customer 900001 in organisation AT01 with ship-to parties 4711 (Hafenstrasse) and 4712
// (Werkgasse), both in Linz; it carries no roles, and allowOrdering is where one is added.
inline UserData user(QString email = QStringLiteral("buyer@example.com"))
{
    UserData u;
    u.email = std::move(email);
    u.customerNumber = QStringLiteral("900001");
    Organisation organisation;
    organisation.name = QStringLiteral("AT01");
    organisation.shipToParties =
        QList<ShipToParty>{party(QStringLiteral("4711"), QStringLiteral("Hafenstrasse")),
                           party(QStringLiteral("4712"), QStringLiteral("Werkgasse"))};
    u.organisation = organisation;
    return u;
}

// Task and error type of one user notification; absent values are stored as none so tests compare
// plain enum values.
struct Notice {
    UserTaskType task;
    UserApiErrorType error;
};

// Each test builds its own fixture; the cart, its collaborators and the collected lists live as
// long as it does.
struct CartFixture {
    // Clock for both repositories through the lambdas below; a test advances it to make loaded
    // data count as too old.
    qint64 now = 1'000'000'000;
    std::shared_ptr<CartBackend> backend = std::make_shared<CartBackend>();
    std::shared_ptr<ProductRepository> repository;
    std::shared_ptr<SendingStrategy> strategy = std::make_shared<SendingStrategy>();
    std::shared_ptr<ApiNotifier> apiNotifier;
    std::shared_ptr<Api> api;
    std::shared_ptr<UserDataNotifier> userNotifier = std::make_shared<UserDataNotifier>(nullptr);
    std::shared_ptr<UserNotificationsHandler> notifications = std::make_shared<UserNotificationsHandler>();
    std::shared_ptr<CartController> cart;
    QList<Notice> notices;
    QList<CartMessage> messages;
    // Receiver of both subscriptions; declared last, so it is destroyed before the notifiers and
    // cart it listens to.
    QObject context;

    CartFixture()
    {
        auto docsTiming = RepositoryTiming::documents();
        // Both repositories read the fixture's clock, not the real one, so moving `now` ages their
        // data at once.
        docsTiming.now = [this] { return now; };
        auto documents = std::make_shared<DocumentsRepository>(backend, docsTiming);
        auto timing = RepositoryTiming::products();
        timing.now = [this] { return now; };
        repository = std::make_shared<ProductRepository>(
            backend, documents, [this](const QString &, UserTaskType, UserApiErrorType) {}, timing);
        // Both factories hand the facade the same SendingStrategy, so the calls it routes land on
        // the recording strategy.
        apiNotifier = std::make_shared<ApiNotifier>([this] { return strategy; }, [this] { return strategy; });
        api =
            std::make_shared<Api>(apiNotifier, ApiUserData{QStringLiteral("900001"), QStringLiteral("AT01")},
                                  std::make_shared<FixedDid>());
        // Set before the cart is built, since the cart takes its addresses and customer from this
        // state when it is constructed.
        userNotifier->setUserData(user());
        notifications->userNotificationStream().subscribe(&context, [this](const UserNotification &n) {
            notices.append(Notice{n.taskType.value_or(UserTaskType::none),
                                  n.errorType.value_or(UserApiErrorType::none)});
        });
        cart = std::make_shared<CartController>(CartController::addressesOf(userNotifier->state()), api,
                                                CartController::customerOf(userNotifier->state()), repository,
                                                userNotifier, notifications);
        // A fixed today makes the default delivery date predictable; the reorder test expects
        // 2024-03-09 when no date was chosen.
        cart->setToday([] { return QDate(2024, 3, 9); });
        cart->cartMessageStream().subscribe(&context, [this](const CartMessage &m) { messages.append(m); });
    }

    // One successful fetch of the given items.
    void load(QList<DeliveryElement> elements = stock())
    {
        // Reading the stream makes the repository fetch; the first wait checks that a delivery
        // call is pending and still unanswered, so the answer reaches this fetch, and the last
        // wait lasts until the data counts as fresh.
        const auto stream = repository->allStream();
        QTRY_VERIFY(!backend->deliveryCalls.isEmpty() && !backend->deliveryCalls.last()->released());
        backend->answerDeliveries(DeliveryResult::ok(DeliveryData{std::move(elements)}));
        QTRY_VERIFY(!repository->dataTooOld());
    }

    // Blocks on the task with QCoro::waitFor, which runs an event loop until the task ends; the
    // overload below serves tasks with no result.
    template <typename T> T run(QCoro::Task<T> task) { return QCoro::waitFor(std::move(task)); }
    void run(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }

    // The user may order: a cart made anew for that user, as after a log-in.
    void allowOrdering()
    {
        // Copies the current user, adds the EOrderCustomer role and only then builds a new cart,
        // so the new cart starts from the user that carries the role; the old cart is dropped.
        UserData u = *userNotifier->state();
        u.roles = QList<Role>{Role{QStringLiteral("EOrderCustomer")}};
        userNotifier->setUserData(u);
        cart = std::make_shared<CartController>(CartController::addressesOf(userNotifier->state()), api,
                                                CartController::customerOf(userNotifier->state()), repository,
                                                userNotifier, notifications);
    }

    // What the pages read from the container: this user, API, products and cart.
    void provide(ProviderContainer &container) const
    {
        // Pages read these four from the container, so they see the same instances a test drives
        // through the fixture.
        container.overrideWithValue(userDataNotifierProvider, userNotifier);
        container.overrideWithValue(apiProvider, api);
        container.overrideWithValue(productRepositoryProvider, repository);
        container.overrideWithValue(cartProvider, cart);
    }

    // Lets queued messages and notifications arrive.
    void settle()
    {
        // A second round delivers what was posted while the first round ran, such as a message
        // sent from a handler.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

} // namespace kestrio::test
