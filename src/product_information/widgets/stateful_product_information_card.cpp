/*
 * Keeps a ProductInformationCard in step with the product of one uniqueOrderID and with the user's
 * Qelvo flag. The constructor watches the user data and the product repository. follow subscribes
 * to the repository's stream for this order ID, and every emission goes through show. show
 * rebuilds the card unless both the product and the flag are unchanged. The card's callbacks lead
 * back here: documents go through showPdf and toggle the download indicator, orders through order
 * and request, and status changes through the repository.
 */
#include "product_information/widgets/stateful_product_information_card.h"

#include "cart/controller/cart_controller.h"
#include "cart/widgets/ask_then_add_request.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "product_information/provider/provider.h"
#include "product_information/service/show_pdf.h"
#include "product_information/widgets/bottle_status_select.h"
#include "product_information/widgets/product_information_card.h"
#include "repo/provider/provider.h"
#include "repo/repositories/product_repository.h"
#include "widgets/foundation/focus_in_view.h"

#include <QApplication>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// A missing notifier or a notifier with no state counts as not a Qelvo user.
bool qelvoUserOf(const std::shared_ptr<UserDataNotifier> &notifier)
{
    return notifier && notifier->state() && notifier->state()->isQelvoUser();
}

} // namespace

StatefulProductInformationCard::StatefulProductInformationCard(ProviderContainer &container,
                                                               QString uniqueOrderID, QWidget *parent)
    : QWidget(parent)
    , m_container(container)
    , m_uniqueOrderID(std::move(uniqueOrderID))
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);

    // The watched value at construction sets the first flag. Later notifications rebuild the card
    // only when the flag actually flips.
    m_isQelvoUser = qelvoUserOf(container.watch(userDataNotifierProvider, this,
                                                [this](const std::shared_ptr<UserDataNotifier> &notifier) {
                                                    const bool qelvo = qelvoUserOf(notifier);
                                                    if (qelvo == m_isQelvoUser)
                                                        return;
                                                    m_isQelvoUser = qelvo;
                                                    // The stored product is passed again; the flag now
                                                    // differs, so show's sameness check fails and the
                                                    // card is rebuilt.
                                                    show(m_product);
                                                }));
    container.watch(userNotificationsHandlerProvider, this, [](const auto &) {});
    // With an empty order ID no repository is followed, so the widget stays empty.
    if (m_uniqueOrderID.isEmpty())
        return;
    // Follows the current repository now, and whichever one the provider yields later.
    follow(container.watch(
        productRepositoryProvider, this,
        [this](const std::shared_ptr<ProductRepository> &repository) { follow(repository); }));
}

void StatefulProductInformationCard::follow(const std::shared_ptr<ProductRepository> &repository)
{
    // The old subscription is dropped first, so a replaced repository's stream can no longer reach
    // show.
    disconnect(m_streamConnection);
    m_stream.reset();
    if (!repository) {
        // Without a repository there is nothing to show, and any existing card is removed.
        show(std::nullopt);
        return;
    }
    m_stream = repository->getProductByUniqueOrderIDStream(m_uniqueOrderID);
    m_streamConnection = m_stream->subscribe(this, [this](const std::optional<FullProduct> &product) {
        // An empty emission removes the card; a product is converted to FullInfoProduct before
        // display.
        show(product ? std::optional<FullInfoProduct>(fullProductToFullInfoProduct(*product)) : std::nullopt);
    });
}

void StatefulProductInformationCard::show(const std::optional<FullInfoProduct> &product)
{
    // Skipping needs an existing card, a present product equal to the stored one, and an unchanged
    // Qelvo flag. m_product is updated even when the rebuild is skipped.
    const bool same =
        m_card && product && m_product == product && m_card->params().isQelvoUser == m_isQelvoUser;
    m_product = product;
    if (same)
        return;
    // The card is small: a new product builds it anew, keeping the focus on
    // the control that had it where possible.
    const bool hadFocus = m_card && m_card->isAncestorOf(QApplication::focusWidget());
    if (m_card) {
        // hide removes the card from view at once, while deleteLater postpones destruction to the
        // event loop. m_card is a QPointer, so it turns null once that destruction happens.
        m_card->hide();
        m_card->deleteLater();
    }
    // No product means no card is built, leaving the widget empty.
    if (!product)
        return;
    ProductInformationCardParams params{
        .product = *product,
        .isQelvoUser = m_isQelvoUser,
        .isDownloading = m_downloading,
        .onShowPdf =
            [this](const QString &reference) {
                // The services are read from the container when a document is pressed, not when
                // the card is built.
                ShowPdfServices services{m_container.read(pdfDownloadServiceProvider),
                                         m_container.read(documentOpenerProvider),
                                         m_container.read(userNotificationsHandlerProvider)};
                // The widget is passed as a QPointer guard, and the download indicator is toggled
                // through this widget, so a card rebuilt mid-download keeps the state.
                startDetached(showPdf(
                                  QPointer<QObject>(this), std::move(services),
                                  [this](bool on) { setDownloading(on); }, reference),
                              QStringLiteral("Showing a document"));
            },
        .onOrder = [this](bool isSpecialGas, const QString &name, const QString &materialNumber,
                          const QString &, const std::optional<QString> &sgUnique,
                          int amount) { order(isSpecialGas, name, materialNumber, sgUnique, amount); },
        .onBottleStatusChanged =
            [this](const QString &cylinderNumber, BottleStatus status) {
                // Without a repository a status change is ignored.
                if (auto repository = m_container.read(productRepositoryProvider))
                    startDetached(repository->setCylinderBottleStatus(cylinderNumber, status),
                                  QStringLiteral("Changing the cylinder status"));
            },
    };
    m_card = new ProductInformationCard(m_container, std::move(params), this);
    m_layout->addWidget(m_card);
    // If the old card held focus, the new card's status drop-down receives it.
    if (hadFocus)
        giveFocusInView(m_card->statusSelect());
}

void StatefulProductInformationCard::setDownloading(bool downloading)
{
    // The flag is stored here as well, so a card rebuilt later starts with the current state.
    m_downloading = downloading;
    if (m_card)
        m_card->setDownloading(downloading);
}

void StatefulProductInformationCard::order(bool isSpecialGas, const QString &name,
                                           const QString &materialNumber,
                                           const std::optional<QString> &sgUnique, int amount)
{
    // Special gases go through request. Other products are added to the cart by material number
    // and sgUnique, or nothing happens when there is no cart.
    if (isSpecialGas) {
        startDetached(request(name, materialNumber, sgUnique, amount),
                      QStringLiteral("Requesting a product"));
        return;
    }
    if (auto cart = m_container.read(cartProvider))
        startDetached(cart->addByMaterialNumberAndSgUnique(materialNumber, sgUnique, amount),
                      QStringLiteral("Adding a product to the cart"));
}

// Parameters are taken by value because this is a coroutine: references could dangle across the
// co_await.
QCoro::Task<> StatefulProductInformationCard::request(QString name, QString materialNumber,
                                                      std::optional<QString> sgUnique, int amount)
{
    CartProductNameAndMaterialNumber reference;
    reference.productName = name;
    reference.materialNumber = materialNumber;
    reference.sgUnique = sgUnique;
    co_await askThenAddRequest(this, m_container, std::move(reference), amount);
}

} // namespace kestrio
