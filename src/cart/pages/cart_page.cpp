/*
 * Drives the cart tab's page: it follows the cart controller the container hands it, turns the
 * body's requests into controller calls, and keeps the two comment fields and unsaved line-comment
 * drafts across rebuilds. Each cart change goes through onCartChanged, which rebuilds only when
 * the cart, stripped to its structure, differs from what the page was last built from; rebuilds
 * run through the rebuilder once after the current event. The body is made once and is then given
 * new values. Sending commits the fields still being edited, checks the send rules again and
 * pushes the confirmation page.
 */
#include "cart/pages/cart_page.h"

#include "cart/controller/cart_controller.h"
#include "cart/model/cart_send_rules.h"
#include "cart/pages/confirm_page.h"
#include "cart/pages/stateless_cart_page.h"
#include "cart/widgets/cart_date_picker.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "widgets/controls/page_padding.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/page_layout.h"

#include <QSet>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// The parts of the cart whose change needs new controls. The committed
// comments and order number are left out: a field never rewrites itself.
CartData structure(CartData cart)
{
    cart.normalOptions.clear();
    cart.labLineOptions.clear();
    cart.customerReference.clear();
    // Two carts that differ only in a lab-line entry's comment compare equal after this, so
    // onCartChanged updates m_built without a rebuild.
    for (CartEntry &entry : cart.labLineEntries)
        entry.comment.reset();
    return cart;
}

} // namespace

CartPage::CartPage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , m_container(container)
    , m_rebuilder(this, [this] { rebuild(); })
    , m_today([] { return QDate::currentDate(); })
{
    setObjectName(QStringLiteral("cartPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The value watch returns is followed at once, and the callback follows each later
    // announcement through the same path.
    followCart(container.watch(cartProvider, this,
                               [this](const std::shared_ptr<CartController> &cart) { followCart(cart); }));
}

CartPage::~CartPage()
{
    // No new cart may reach a page that is half gone.
    m_container.unwatch(cartProvider, this);
    disconnect(m_referenceConnection);
}

void CartPage::followCart(const std::shared_ptr<CartController> &cart)
{
    // The container also announces every new state of the same cart.
    if (cart && cart == m_cart) {
        onCartChanged();
        return;
    }
    // A different cart, or none: the old controller's order-number connection, everything built
    // from the old cart and all drafts are dropped, so nothing of one cart reaches the other.
    disconnect(m_referenceConnection);
    m_cart = cart;
    m_built.reset();
    // m_seen starts at the new cart's state, so that cart's comments are not later taken for
    // changes the cart made.
    m_seen = cart ? std::optional<CartData>(cart->state()) : std::nullopt;
    m_commentDrafts.clear();
    if (cart) {
        // The comment fields start with what the cart holds.
        m_normalComment.setText(cart->state().normalOptions);
        m_labLineComment.setText(cart->state().labLineOptions);
        // The order number is judged as typed.
        m_referenceConnection =
            connect(&cart->customerReferenceController(), &TextFieldValue::textChanged, this, [this] {
                // Only the send button depends on the order number, so typing updates it without a
                // rebuild; before the first build m_body is null, and rebuild then computes the
                // button itself.
                if (m_body)
                    m_body->setSendEnabled(sendEnabled());
            });
    }
    scheduleRebuild();
}

void CartPage::onCartChanged()
{
    if (!m_cart)
        return;
    const CartData &cart = m_cart->state();
    // A comment the cart emptied (a sent half, the last line removed) shows
    // empty; a commit from the field leaves the field alone.
    if (m_seen) {
        // Example: the field shows "abc" and the cart's normal comment goes from "abc" to "" after
        // a send; the new value differs from both m_seen and the field, so the field is emptied.
        // If the user committed "abd", the cart already holds what the field shows, and the field
        // is not set again.
        if (cart.normalOptions != m_seen->normalOptions && cart.normalOptions != m_normalComment.text())
            m_normalComment.setText(cart.normalOptions);
        if (cart.labLineOptions != m_seen->labLineOptions && cart.labLineOptions != m_labLineComment.text())
            m_labLineComment.setText(cart.labLineOptions);
    }
    // Updated before either return, so the next change is judged against this state.
    m_seen = cart;
    // Same structure: only comments or the order number changed, so the controls stay; m_built
    // takes the new state and only the send button is refreshed.
    if (m_built && structure(*m_built) == structure(cart)) {
        m_built = cart;
        if (m_body)
            m_body->setSendEnabled(sendEnabled());
        return;
    }
    scheduleRebuild();
}

bool CartPage::event(QEvent *e)
{
    // Forwarded before the base class handles the event, so the rebuilder sees parent changes and
    // Show events; a rebuild that waits for Show runs here, before the first paint.
    m_rebuilder.handle(e);
    return QWidget::event(e);
}

void CartPage::scheduleRebuild()
{
    m_rebuilder.schedule();
}

bool CartPage::sendEnabled() const
{
    // Judged from the order number as typed, not from the committed reference, so the button
    // follows the field while the user types.
    return m_cart
           && CartSendRules::sendEnabled(m_cart->state(), m_cartType,
                                         m_cart->customerReferenceController().text());
}

void CartPage::rebuild()
{
    if (!m_cart)
        return;
    const CartData &cart = m_cart->state();
    // Records the side-column state this build uses; the rebuilder schedules another build when
    // that state changes.
    const bool sideColumnShown = m_rebuilder.takeSideColumnShown();
    m_built = cart;

    // Drafts whose lab-line entry has left the cart are dropped. Example: with drafts for ids a
    // and b and only a left in the cart, only a's draft is kept.
    QSet<QString> ids;
    for (const CartEntry &entry : cart.labLineEntries)
        ids.insert(entry.id);
    for (auto it = m_commentDrafts.begin(); it != m_commentDrafts.end();)
        it = ids.contains(it.key()) ? std::next(it) : m_commentDrafts.erase(it);

    // The body gets pointers to the page's own comment field and the controller's reference field,
    // so the texts it edits live outside it and survive a rebuild.
    StatelessCartPageValues values{
        .type = m_cartType,
        .cart = cart,
        .reference = &m_cart->customerReferenceController(),
        .comment = &commentValue(m_cartType),
        .commentDrafts = m_commentDrafts,
        .sideColumnShown = sideColumnShown,
        .sendEnabled = sendEnabled(),
    };

    // The body stays: the lines that stay keep their cards, and the page its scroll position.
    if (m_body) {
        m_body->setValues(values);
        return;
    }
    // First build only: the body is created and connected once; a second connectBody on the same
    // body would handle each signal twice.
    m_body = new StatelessCartPage(values, this);
    connectBody();
    layout()->addWidget(m_body);
    // On a page already shown, in the same paint rather than after it.
    m_body->show();
}

void CartPage::connectBody()
{
    StatelessCartPage *body = m_body;
    connect(body, &StatelessCartPage::switchRequested, this, [this] {
        // Switching halves only flips m_cartType; the rebuild then gives the body the other half's
        // values and comment field.
        m_cartType = m_cartType == CartType::normal ? CartType::labLine : CartType::normal;
        scheduleRebuild();
    });
    connect(body, &StatelessCartPage::entryAmountChanged, this, &CartPage::onEntryAmountChanged);
    connect(body, &StatelessCartPage::customRequestAmountChanged, this,
            &CartPage::onCustomRequestAmountChanged);
    connect(body, &StatelessCartPage::entryCommentChanged, this, &CartPage::onCommentChanged);
    connect(body, &StatelessCartPage::entryCommentEdited, this,
            [this](const QString &id, const QString &text) { m_commentDrafts.insert(id, text); });
    connect(body, &StatelessCartPage::optionsChanged, this, &CartPage::onOptionsChanged);
    connect(body, &StatelessCartPage::referenceCommitted, this, [this] {
        if (m_cart)
            m_cart->setCustomerReference();
    });
    connect(body, &StatelessCartPage::deliveryDatePickRequested, this, [this](CartType type) {
        // Runs detached; the coroutine itself checks whether the page still exists after the
        // picker closes.
        startDetached(pickDeliveryDate(type), QStringLiteral("Picking a delivery date"));
    });
    connect(body, &StatelessCartPage::addressChosen, this, [this](const CartAddress &address) {
        if (m_cart)
            m_cart->setSelectedAddress(address);
    });
    connect(body, &StatelessCartPage::emptiesCylinderChanged, this, &CartPage::onEmptiesCylinderChanged);
    connect(body, &StatelessCartPage::emptiesBundleChanged, this, &CartPage::onEmptiesBundleChanged);
    connect(body, &StatelessCartPage::emptiesPalletChanged, this, &CartPage::onEmptiesPalletChanged);
    connect(body, &StatelessCartPage::sendRequested, this, &CartPage::reorderOrRequest);
}

void CartPage::onEntryAmountChanged(int amount, const CartEntry &entry)
{
    if (m_cart)
        m_cart->adjust(entry, amount);
}

void CartPage::onCustomRequestAmountChanged(int amount, const CartCustomRequest &entry)
{
    if (m_cart)
        m_cart->adjustCustomRequest(entry, amount);
}

void CartPage::onCommentChanged(const QString &comment, const CartEntry &entry)
{
    // The draft is dropped only when the cart accepts the comment; otherwise it stays and is shown
    // again on the next rebuild.
    if (m_cart && m_cart->comment(entry, comment))
        m_commentDrafts.remove(entry.id);
}

void CartPage::onOptionsChanged(TextFieldValue *value, CartType type)
{
    if (!m_cart || value == nullptr)
        return;
    // The text goes to the half named by type, which need not be the half shown.
    if (type == CartType::normal)
        m_cart->setNormalOptions(value->text());
    else
        m_cart->setLabLineOptions(value->text());
}

void CartPage::onDeliveryDateChanged(std::optional<QDate> date, CartType type)
{
    if (!m_cart)
        return;
    if (type == CartType::normal)
        m_cart->setNormalDeliveryDate(date);
    else
        m_cart->setLabLineDeliveryDate(date);
}

void CartPage::onEmptiesCylinderChanged(CartType type, std::optional<int> value)
{
    // Empties returns are stored for the normal half only; a lab-line call is ignored, and the
    // same holds for bundles and pallets below.
    if (m_cart && type == CartType::normal)
        m_cart->setNormalEmptiesCylinder(value);
}

void CartPage::onEmptiesBundleChanged(CartType type, std::optional<int> value)
{
    if (m_cart && type == CartType::normal)
        m_cart->setNormalEmptiesBundle(value);
}

void CartPage::onEmptiesPalletChanged(CartType type, std::optional<int> value)
{
    if (m_cart && type == CartType::normal)
        m_cart->setNormalEmptiesPallet(value);
}

QCoro::Task<> CartPage::pickDeliveryDate(CartType type)
{
    if (!m_cart)
        co_return;
    // The page may be deleted while the picker is open; the QPointer tells whether it still exists
    // after the await.
    QPointer<CartPage> self(this);
    // Read once, so the allowed range and the initial date count from the same day.
    const QDate today = m_today();
    const std::optional<QDate> stored =
        type == CartType::normal ? m_cart->state().normalDeliveryDate : m_cart->state().labLineDeliveryDate;
    const std::optional<QDate> picked = co_await CartDatePicker::pick(
        this, CartSendRules::firstDeliveryDate(today), CartSendRules::lastDeliveryDate(today),
        CartSendRules::initialDeliveryDate(stored, today));
    // A closed page or a cancelled picker, which gives no date, leaves the stored date unchanged.
    if (!self || !picked)
        co_return;
    onDeliveryDateChanged(picked, type);
}

void CartPage::reorderOrRequest(CartType type)
{
    if (!m_cart)
        return;
    // What is sent is what the customer sees: commit the fields still being edited.
    m_cart->setCustomerReference();
    // Commits that half's comment field as it reads now.
    onOptionsChanged(&commentValue(type), type);
    // exchange empties m_commentDrafts and hands over its content; drafts for lines no longer in
    // the cart are dropped with it.
    const QHash<QString, QString> drafts = std::exchange(m_commentDrafts, {});
    // A copy: comment() changes the cart, so the loop does not walk the live list while it
    // changes.
    const QList<CartEntry> lines = m_cart->state().labLineEntries;
    for (const CartEntry &entry : lines)
        if (drafts.contains(entry.id))
            m_cart->comment(entry, drafts.value(entry.id));
    // Read after all commits, so the check and the confirmation page use the cart as it will be
    // sent.
    const CartData &cart = m_cart->state();
    // Checked again because the commits changed the cart after the button was last enabled.
    if (!CartSendRules::sendEnabled(cart, type, m_cart->customerReferenceController().text()))
        return;
    Navigator *navigator = Navigator::of(this);
    if (navigator == nullptr)
        return;
    // The confirmation page receives the customer and address as they are now; it follows the cart
    // itself for the rest.
    startDetached(navigator->push(new PageLayout(new PagePadding(
                      new ConfirmPage(m_container, type, cart.customer, cart.selectedAddress)))),
                  QStringLiteral("Opening the confirmation page"));
}

} // namespace kestrio
