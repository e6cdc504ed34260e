/*
 * Keeps one customer's cart in memory as a CartData state with two halves: re-order lines
 * ("normal"), and special-gas lines plus free-text wishes ("labLine"). Views add products through
 * coroutines that look them up in the product repository, merge the result with addEntry and
 * publish one CartMessage. The cart page edits the state through the setters, each of which
 * replaces the state with copyWith. The two confirmation coroutines take a snapshot, check it,
 * build the backend payload and await the facade. On success they subtract exactly the snapshot
 * from whatever the state has become. Every coroutine re-checks a QPointer and isDisposed after
 * each await, and the address list follows the user notifier through a subscription that onDispose
 * drops.
 */
#include "cart/controller/cart_controller.h"

#include "api/facade/api.h"
#include "api/model/error_description.h"
#include "api/provider/provider.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "l10n/s.h"
#include "platform/state/provider_ref.h"
#include "repo/provider/provider.h"
#include "repo/repositories/product_repository.h"

#include <QPointer>

#include <algorithm>

namespace kestrio {

namespace {

// These are returned as the result's message when a confirmation stops before any request goes
// out.
const QString kAddressNotSet = QStringLiteral("Address not set");
const QString kCartIsEmpty = QStringLiteral("Cart is empty");
const QString kEmptiesNotSet = QStringLiteral("Empties not set");

// This is a linear search by line id that returns -1 when the id is absent. Lines built by
// entryFor take their id from the material number and the sgUnique, so the same product added
// twice finds the same index.
qsizetype indexOfEntry(const QList<CartEntry> &entries, const QString &id)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).id == id)
            return i;
    }
    return -1;
}

// Takes what was sent out of the lines as they are now: a line added while
// the sending was under way stays, and so does quantity added to a sent line.
QList<CartEntry> withoutSent(QList<CartEntry> current, const QList<CartEntry> &sent)
{
    for (const CartEntry &line : sent) {
        const qsizetype index = indexOfEntry(current, line.id);
        // A sent line that was removed while the sending was under way is simply skipped.
        if (index < 0)
            continue;
        // Example: 5 sent and 7 in the cart now (2 added while waiting) leaves 2. With 5 sent and
        // 3 now (lowered meanwhile), left is -2 and the line goes.
        const int left = current.at(index).quantity - line.quantity;
        if (left > 0)
            current[index].quantity = left;
        else
            current.removeAt(index);
    }
    return current;
}

// Wishes have no quantity to subtract, so any wish whose id was sent is removed, even if its
// quantity changed meanwhile. Wishes added during the sending carry new ids and stay.
QList<CartCustomRequest> withoutSent(QList<CartCustomRequest> current, const QList<CartCustomRequest> &sent)
{
    current.removeIf([&sent](const CartCustomRequest &request) {
        return std::any_of(sent.begin(), sent.end(),
                           [&request](const CartCustomRequest &done) { return done.id == request.id; });
    });
    return current;
}

QString dateText(const QDate &date)
{
    // This is a fixed year-month-day form, independent of the locale, used for both the re-order
    // and the request payload.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QString> untrimmedUnlessBlank(const std::optional<QString> &text)
{
    // A missing, empty or whitespace-only comment is sent as absent. Any other text is sent
    // unchanged, surrounding spaces included.
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

// The initial state holds the addresses and customer handed in. m_today reads the system date
// until setToday replaces it.
CartController::CartController(QList<CartAddress> addresses, std::shared_ptr<Api> api, CartCustomer customer,
                               std::shared_ptr<ProductRepository> productRepository,
                               std::shared_ptr<UserDataNotifier> user,
                               std::shared_ptr<UserNotificationsHandler> notifications, QObject *parent)
    : Notifier<CartData>(CartData{.addresses = std::move(addresses), .customer = std::move(customer)}, parent)
    , m_api(std::move(api))
    , m_productRepository(std::move(productRepository))
    , m_user(std::move(user))
    , m_notifications(std::move(notifications))
    , m_today([] { return QDate::currentDate(); })
{
    // With a user notifier, the passed address list is replaced at once by one computed from the
    // notifier's current state, and again on each of its changes. The guard inside the lambda
    // ignores changes that arrive after disposal.
    if (m_user) {
        setAddresses(addressesOf(m_user->state()));
        m_addressSubscription = connect(m_user.get(), &NotifierBase::changed, this, [this] {
            if (!isDisposed() && m_user)
                setAddresses(addressesOf(m_user->state()));
        });
    }
}

CartController::~CartController() = default;

void CartController::onDispose()
{
    // Without this, a disposed cart would keep rewriting its address list whenever the user data
    // changes.
    disconnect(m_addressSubscription);
}

QList<CartAddress> CartController::addressesOf(const std::optional<UserData> &user)
{
    QList<CartAddress> addresses;
    // No user, no organisation or no ship-to list gives an empty list.
    if (!user || !user->organisation || !user->organisation->shipToParties)
        return addresses;
    // An absent or empty selection means no filter, so every party is offered. With a selection, a
    // party without a shipTo number is never offered. Example: selection {"A"} and parties A, B
    // and one without a number yields only A.
    const QStringList selection = user->selectedShipToParties.value_or(QStringList());
    for (const ShipToParty &party : *user->organisation->shipToParties) {
        if (selection.isEmpty() || (party.shipTo && selection.contains(*party.shipTo)))
            addresses.append(CartAddress::fromShipToParty(party));
    }
    return addresses;
}

CartCustomer CartController::customerOf(const std::optional<UserData> &user)
{
    // cartProvider watches this value, so a new e-mail, number or role yields a new, empty cart.
    if (!user)
        return CartCustomer{};
    return CartCustomer{user->email, user->customerNumber, user->isQelvoUser(), user->isCustomerUser()};
}

void CartController::setAddresses(const QList<CartAddress> &addresses)
{
    // Kept only while the very same address (ship-to number included) is
    // still offered: an order must not go to a ship-to party filtered out.
    std::optional<CartAddress> selected = state().selectedAddress;
    if (selected && !addresses.contains(*selected))
        selected.reset();
    setState(state().copyWith({.selectedAddress = selected, .addresses = addresses}));
}

void CartController::publish(CartMessage message)
{
    m_messages.publish(message);
}

void CartController::notify(UserApiErrorType errorType)
{
    // Without a handler the failure is dropped silently. The notice is filed under the cart task
    // with an empty text.
    if (m_notifications)
        m_notifications->addErrorWithTaskTypeAndErrorType(QString(), UserTaskType::cart, errorType);
}

CartEntry CartController::entryFor(const FullProduct &product, const QString &materialNumber,
                                   const std::optional<QString> &sgUnique, int quantity)
{
    // A barcode is taken only when an sgUnique is given. Special-gas products become labLine
    // lines, and the type decides which half addEntry fills and which confirmation sends them.
    CartProduct cartProduct{
        .composition = product.lablineMixtureName().value_or(QString()),
        .materialName = product.materialName().value_or(QString()),
        .materialNumber = materialNumber,
        .sgUnique = sgUnique,
        .barcode = sgUnique ? product.barCode() : std::nullopt,
        .orderNumber = product.orderNumber(),
        .custOrder = product.customerOrderNumber(),
        .type = product.isSpecialGas() ? CartProductType::labLine : CartProductType::normal,
    };
    return CartEntry{std::move(cartProduct), CartEntry::makeId(materialNumber, sgUnique), quantity,
                     std::nullopt};
}

QCoro::Task<> CartController::addByMaterialNumberAndSgUnique(QString materialNumber,
                                                             std::optional<QString> sgUnique, int quantity)
{
    // The QPointer notices the controller being destroyed during the await, and isDisposed catches
    // one disposed but still alive. The local shared_ptr keeps the repository alive for the
    // look-up even if the controller goes.
    QPointer<CartController> self(this);
    const std::shared_ptr<ProductRepository> repository = m_productRepository;
    if (!repository)
        co_return;
    const ProductLookupResult found =
        co_await repository->getByMaterialNumberAndSgUnique(materialNumber, sgUnique);
    // A cart replaced meanwhile (log-out) takes nothing more.
    if (!self || self->isDisposed())
        co_return;
    // On a failed look-up nothing is added and no message is published; only the network notice is
    // raised.
    if (found.isError()) {
        self->notify(UserApiErrorType::network);
        co_return;
    }
    if (!found.value) {
        // Said, so that a REORDER press is never silently lost.
        self->notify(UserApiErrorType::notFound);
        co_return;
    }
    // The message carries the requested quantity even when the line merges into an existing one.
    const CartEntry entry = entryFor(*found.value, materialNumber, sgUnique, quantity);
    self->addEntry(entry);
    self->publish(CartMessage{entry.product.type, quantity});
}

QCoro::Task<> CartController::addManyByMaterialNumberAndSgUnique(QList<CartOrder> orders)
{
    QPointer<CartController> self(this);
    const std::shared_ptr<ProductRepository> repository = m_productRepository;
    if (!repository)
        co_return;
    // count is the number of lines added, and balance is (normal minus special gas) and chooses
    // the message type. tooOld records that any look-up failed.
    int count = 0;
    int balance = 0;
    bool tooOld = false;
    for (const CartOrder &order : orders) {
        const ProductLookupResult found =
            co_await repository->getByMaterialNumberAndSgUnique(order.materialNumber, order.sgUnique);
        // If the controller goes away mid-loop, the lines already added stay, but no notice or
        // message follows.
        if (!self || self->isDisposed())
            co_return;
        if (found.isError()) {
            tooOld = true;
            continue;
        }
        // A product that is not found is skipped quietly here. It is only reported when nothing at
        // all was added.
        if (!found.value)
            continue;
        const CartEntry entry = entryFor(*found.value, order.materialNumber, order.sgUnique, 1);
        self->addEntry(entry);
        ++count;
        balance += entry.product.type == CartProductType::labLine ? -1 : 1;
    }
    // One notice for the whole order rather than one per failed look-up.
    if (tooOld)
        self->notify(UserApiErrorType::network);
    else if (count == 0 && !orders.isEmpty())
        self->notify(UserApiErrorType::notFound);
    // Example: two special-gas products and one standard product found gives balance -1, so a
    // labLine message with count 3. A tie at 0 counts as normal.
    self->publish(CartMessage{balance < 0 ? CartProductType::labLine : CartProductType::normal, count});
}

QCoro::Task<> CartController::addCustomRequest(QString description,
                                               std::optional<CartProductNameAndMaterialNumber> reference,
                                               int quantity)
{
    QPointer<CartController> self(this);
    // A blank description without a reference adds nothing. A reference alone is enough, even with
    // an empty description.
    if (!reference && description.trimmed().isEmpty())
        co_return;
    // Only references with an sgUnique are looked up, and a found product fills in the mixture
    // name, barcode and order numbers. On a failure or a miss, the wish is still added with the
    // reference as given.
    if (reference && reference->sgUnique && m_productRepository) {
        const std::shared_ptr<ProductRepository> repository = m_productRepository;
        const ProductLookupResult found = co_await repository->getByMaterialNumberAndSgUnique(
            reference->materialNumber, reference->sgUnique);
        if (!self || self->isDisposed())
            co_return;
        if (found.isError()) {
            self->notify(UserApiErrorType::network);
        } else if (found.value) {
            const FullProduct &product = *found.value;
            reference->composition = product.lablineMixtureName();
            reference->barcode = product.barCode();
            reference->orderNumber = product.orderNumber();
            reference->custOrder = product.customerOrderNumber();
        }
    }
    // Ids run request-1, request-2, and so on; the counter is never reset, so ids stay unique
    // within one controller. adjustCustomRequest and withoutSent match wishes on that id.
    QList<CartCustomRequest> requests = self->state().customRequests;
    requests.append(CartCustomRequest{std::move(reference), std::move(description),
                                      QStringLiteral("request-%1").arg(self->m_nextRequestId++), quantity});
    self->setState(self->state().copyWith({.customRequests = std::move(requests)}));
    // This is always a labLine message with count 1, whatever the quantity.
    self->publish(CartMessage{CartProductType::labLine, 1});
}

void CartController::addEntry(const CartEntry &entry)
{
    const bool labLine = entry.product.type == CartProductType::labLine;
    // The method edits a copy of the half's list and replaces it with one setState. Example: an
    // existing quantity of 2 plus an incoming 3 gives 5, and the incoming line's comment is not
    // taken over on a merge.
    QList<CartEntry> entries = labLine ? state().labLineEntries : state().normalEntries;
    const qsizetype index = indexOfEntry(entries, entry.id);
    if (index < 0)
        entries.append(entry);
    else
        entries[index].quantity += entry.quantity;
    if (labLine)
        setState(state().copyWith({.labLineEntries = std::move(entries)}));
    else
        setState(state().copyWith({.normalEntries = std::move(entries)}));
}

bool CartController::adjust(const CartEntry &entry, int quantity)
{
    const bool labLine = entry.product.type == CartProductType::labLine;
    QList<CartEntry> entries = labLine ? state().labLineEntries : state().normalEntries;
    // A non-zero quantity replaces the old one; it is not added to it.
    if (quantity != 0) {
        const qsizetype index = indexOfEntry(entries, entry.id);
        if (index < 0)
            return false;
        entries[index].quantity = quantity;
        setState(labLine ? state().copyWith({.labLineEntries = std::move(entries)})
                         : state().copyWith({.normalEntries = std::move(entries)}));
        return true;
    }
    entries.removeIf([&entry](const CartEntry &line) { return line.id == entry.id; });
    // When the removal leaves the half without lines, its options text and delivery date are
    // cleared too, so the next first line starts without them.
    const bool halfEmpty = entries.isEmpty();
    if (labLine) {
        CartDataChanges changes{.labLineEntries = std::move(entries)};
        if (halfEmpty) {
            changes.labLineOptions = QString();
            changes.labLineDeliveryDate = cleared<QDate>();
        }
        setState(state().copyWith(changes));
    } else {
        CartDataChanges changes{.normalEntries = std::move(entries)};
        if (halfEmpty) {
            changes.normalOptions = QString();
            changes.normalDeliveryDate = cleared<QDate>();
        }
        setState(state().copyWith(changes));
    }
    return true;
}

bool CartController::adjustCustomRequest(const CartCustomRequest &request, int quantity)
{
    QList<CartCustomRequest> requests = state().customRequests;
    // As with adjust, a non-zero quantity is set outright and zero removes the wish by id.
    if (quantity != 0) {
        const auto found =
            std::find_if(requests.begin(), requests.end(),
                         [&request](const CartCustomRequest &wish) { return wish.id == request.id; });
        if (found == requests.end())
            return false;
        found->quantity = quantity;
    } else {
        requests.removeIf([&request](const CartCustomRequest &wish) { return wish.id == request.id; });
    }
    setState(state().copyWith({.customRequests = std::move(requests)}));
    return true;
}

bool CartController::comment(const CartEntry &entry, const QString &text)
{
    // Standard lines carry no comment; true is returned so callers treat the call as done.
    if (entry.product.type != CartProductType::labLine)
        return true;
    QList<CartEntry> entries = state().labLineEntries;
    const qsizetype index = indexOfEntry(entries, entry.id);
    if (index < 0)
        return false;
    entries[index].comment = text;
    setState(state().copyWith({.labLineEntries = std::move(entries)}));
    return true;
}

void CartController::setCustomerReference()
{
    // Typing into the field alone does not reach the state; only this call copies its current text
    // over.
    setState(state().copyWith({.customerReference = m_customerReference.text()}));
}

void CartController::setSelectedAddress(std::optional<CartAddress> address)
{
    // The outer optional is built with in_place even for nullopt, so an empty address is passed to
    // copyWith as the new value.
    setState(state().copyWith(
        {.selectedAddress = std::optional<std::optional<CartAddress>>(std::in_place, address)}));
}

void CartController::setNormalDeliveryDate(std::optional<QDate> date)
{
    setState(
        state().copyWith({.normalDeliveryDate = std::optional<std::optional<QDate>>(std::in_place, date)}));
}

void CartController::setLabLineDeliveryDate(std::optional<QDate> date)
{
    setState(
        state().copyWith({.labLineDeliveryDate = std::optional<std::optional<QDate>>(std::in_place, date)}));
}

void CartController::setNormalOptions(const QString &text)
{
    setState(state().copyWith({.normalOptions = text}));
}

void CartController::setLabLineOptions(const QString &text)
{
    setState(state().copyWith({.labLineOptions = text}));
}

void CartController::setNormalEmptiesCylinder(std::optional<int> count)
{
    setState(state().copyWith(
        {.emptiesReturnedCylinder = std::optional<std::optional<int>>(std::in_place, count)}));
}

void CartController::setNormalEmptiesBundle(std::optional<int> count)
{
    setState(
        state().copyWith({.emptiesReturnedBundle = std::optional<std::optional<int>>(std::in_place, count)}));
}

void CartController::setNormalEmptiesPallet(std::optional<int> count)
{
    setState(
        state().copyWith({.emptiesReturnedPallet = std::optional<std::optional<int>>(std::in_place, count)}));
}

// Example: options "Fast", 2 cylinders, no bundle count and 0 pallets gives "Fast", a blank line,
// then "Empties returned: " with "Cylinder: 2", "Bundle: -" and "Pallet: 0". For blank options the
// block is still written, without the blank line before it.
QString CartController::reorderComment(const QString &options, std::optional<int> cylinders,
                                       std::optional<int> bundles, std::optional<int> pallets)
{
    const auto count = [](std::optional<int> value) {
        return value ? QString::number(*value) : QStringLiteral("-");
    };
    QString comment = options;
    if (!options.trimmed().isEmpty())
        comment += QStringLiteral("\n\n");
    comment += QStringLiteral("Empties returned: \n - Cylinder: ") % count(cylinders)
               % QStringLiteral("\n - Bundle: ") % count(bundles) % QStringLiteral("\n - Pallet: ")
               % count(pallets);
    return comment;
}

QCoro::Task<CartOrderResult> CartController::confirmedReorderNormal()
{
    // The snapshot taken before the await is both what gets sent and what is subtracted
    // afterwards, so edits made during the await survive.
    const CartData cart = state();
    if (!cart.selectedAddress)
        co_return CartOrderResult{false, kAddressNotSet};
    if (cart.normalEntries.isEmpty())
        co_return CartOrderResult{false, kCartIsEmpty};
    // The cylinder count is required. The bundle and pallet counts may be absent, and then they
    // are written as "-".
    if (!cart.emptiesReturnedCylinder)
        co_return CartOrderResult{false, kEmptiesNotSet};
    const std::shared_ptr<Api> api = m_api;
    // Without a facade the result is a failure with an empty message.
    if (!api)
        co_return CartOrderResult{false, QString()};

    const CartAddress &address = *cart.selectedAddress;
    EOrder order;
    order.reference = cart.customerReference;
    order.soldTo = cart.customer.customerNumber;
    order.city = address.city.value_or(QString());
    order.street = address.street.value_or(QString());
    order.postcode = address.postCode.value_or(QString());
    order.comment = reorderComment(cart.normalOptions, cart.emptiesReturnedCylinder,
                                   cart.emptiesReturnedBundle, cart.emptiesReturnedPallet);
    // Without a chosen date the order goes out for m_today's date, which tests can fix through
    // setToday.
    order.deliveryDate = dateText(cart.normalDeliveryDate.value_or(m_today()));
    for (const CartEntry &line : cart.normalEntries)
        order.items.append(EOrderItem{line.product.materialName, line.quantity, line.product.materialNumber});
    order.shipTo = address.shipTo.value_or(QString());
    order.housenum = address.houseNumber.value_or(QString());

    QPointer<CartController> self(this);
    const EOrderResult result = co_await api->order(std::move(order));
    // The backend's message is passed back whether the order succeeded or not, and is empty when
    // the response has none.
    const QString message = result.data && result.data->message ? *result.data->message : QString();
    // On failure, or when the cart was replaced meanwhile, the state is left as it is and only the
    // result is returned. On success the options, date, reference and all three empties counts are
    // cleared, and so is the reference field's text.
    if (result.success && self && !self->isDisposed()) {
        const CartData now = self->state();
        self->setState(now.copyWith({
            .normalEntries = withoutSent(now.normalEntries, cart.normalEntries),
            .normalOptions = QString(),
            .normalDeliveryDate = cleared<QDate>(),
            .customerReference = QString(),
            .emptiesReturnedCylinder = cleared<int>(),
            .emptiesReturnedBundle = cleared<int>(),
            .emptiesReturnedPallet = cleared<int>(),
        }));
        self->m_customerReference.setText(QString());
    }
    co_return CartOrderResult{result.success, message};
}

QCoro::Task<CartOrderResult> CartController::confirmedRequestLabline(QString email)
{
    const CartData cart = state();
    if (!cart.selectedAddress)
        co_return CartOrderResult{false, kAddressNotSet};
    // Special-gas lines and wishes both count, so either one is enough to send.
    if (cart.labLineEntries.isEmpty() && cart.customRequests.isEmpty())
        co_return CartOrderResult{false, kCartIsEmpty};
    const std::shared_ptr<Api> api = m_api;
    if (!api)
        co_return CartOrderResult{false, QString()};

    RequestRequest request;
    for (const CartEntry &line : cart.labLineEntries) {
        const CartProduct &product = line.product;
        request.requests.append(CartRequest{product.materialNumber, product.materialName, product.sgUnique,
                                            untrimmedUnlessBlank(line.comment), product.barcode,
                                            product.orderNumber, product.custOrder, line.quantity});
    }
    for (const CartCustomRequest &wish : cart.customRequests) {
        // A wish with a product reference is sent like a line, with its description as the
        // comment. A wish without one goes to custom_requests with only its text and quantity.
        if (const auto &reference = wish.cartProductNameAndMaterialNumber) {
            request.requests.append(CartRequest{reference->materialNumber, reference->productName,
                                                reference->sgUnique, wish.description, reference->barcode,
                                                reference->orderNumber, reference->custOrder, wish.quantity});
        } else {
            request.custom_requests.append(RequestCustomRequest{wish.description, wish.quantity});
        }
    }
    request.comment = cart.labLineOptions;
    // Without a date the field is empty; unlike the re-order, there is no fall-back to today.
    request.deliveryDate = cart.labLineDeliveryDate ? dateText(*cart.labLineDeliveryDate) : QString();
    request.soldTo = cart.customer.customerNumber;
    request.shipTo = cart.selectedAddress->shipTo.value_or(QString());

    QPointer<CartController> self(this);
    const RequestResult result = co_await api->request(std::move(email), std::move(request));
    QString message;
    // An error type that has a description overrides the contact-not-found text. value_or keeps
    // that text when the type has no description.
    if (result.requestResultError)
        message = S::contact_not_found();
    if (result.errorType != ApiErrorType::none)
        message = ErrorDescription::description(result.errorType).value_or(message);
    if (result.success && self && !self->isDisposed()) {
        const CartData now = self->state();
        // Only the request half is touched; the customer reference and the selected address stay.
        self->setState(now.copyWith({
            .labLineEntries = withoutSent(now.labLineEntries, cart.labLineEntries),
            .customRequests = withoutSent(now.customRequests, cart.customRequests),
            .labLineOptions = QString(),
            .labLineDeliveryDate = cleared<QDate>(),
        }));
    }
    co_return CartOrderResult{result.success, message};
}

// Watching the customer projection, the repository and the facade means a change in any of them
// builds a new, empty controller. The notifications handler is read once.
const Provider<std::shared_ptr<CartController>>
    cartProvider(QStringLiteral("cartProvider"), [](ProviderRef &ref) {
        const CartCustomer customer =
            ref.watch(userDataNotifierProvider.select([](const std::shared_ptr<UserDataNotifier> &user) {
                return CartController::customerOf(user->state());
            }));
        // Read once: a new ship-to selection reaches the cart through its own
        // subscription and keeps the lines.
        std::shared_ptr<UserDataNotifier> user = ref.read(userDataNotifierProvider);
        QList<CartAddress> addresses = CartController::addressesOf(user->state());
        std::shared_ptr<ProductRepository> repository = ref.watch(productRepositoryProvider);
        std::shared_ptr<Api> api = ref.watch(apiProvider);
        std::shared_ptr<UserNotificationsHandler> notifications = ref.read(userNotificationsHandlerProvider);
        return std::make_shared<CartController>(std::move(addresses), std::move(api), customer,
                                                std::move(repository), std::move(user),
                                                std::move(notifications));
    });

const Provider<std::shared_ptr<Broadcast<CartMessage>>>
    cartMessageProvider(QStringLiteral("cartMessageProvider"), [](ProviderRef &ref) {
        // The controller's address is watched, so a new cart means a new stream; the read that
        // follows returns that same controller.
        ref.watch(
            cartProvider.select([](const std::shared_ptr<CartController> &cart) { return cart.get(); }));
        std::shared_ptr<CartController> cart = ref.read(cartProvider);
        // Shares the controller's ownership, so the stream lives as long as a holder needs it.
        return std::shared_ptr<Broadcast<CartMessage>>(cart, &cart->cartMessageStream());
    });

} // namespace kestrio
