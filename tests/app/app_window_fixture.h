#pragma once

#include "repo/fake_repository_api.h"
#include "settings/settings_fixture.h"

#include "app/widgets/main_tab_navigation.h"
#include "cart/controller/cart_controller.h"
#include "cart/pages/confirm_page.h"
#include "common/user_notifications_handler.h"
#include "l10n/s.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "product_information/model/full_info_product.h"
#include "product_information/widgets/product_information_page.h"
#include "repo/provider/provider.h"
#include "repo/repositories/documents_repository.h"
#include "repo/repositories/product_repository.h"
#include "scan/provider/scan_provider.h"
#include "scan/repository/scanned_item_repository.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/page_layout.h"
#include "widgets/foundation/scaffold_messenger.h"

#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace kestrio::test {

// The window of a logged-in customer as the program builds it (dialog host, messenger,
// layout, the four tabs) on a fake backend that delivered two helium cylinders and a
// calibration gas, with one helium line in the cart.
struct AppWindowFixture {
    // The program's own settings, over a logged-in session.
    SettingsFixture session{false};
    ProviderContainer &container = session.container;
    std::shared_ptr<FakeRepositoryApi> api = std::make_shared<FakeRepositoryApi>();
    std::shared_ptr<ProductRepository> repository;
    std::shared_ptr<CartController> cart;
    QWidget window;
    DialogHost *dialogs = new DialogHost;
    MainTabNavigation *tabs = nullptr;

    static DeliveryElement delivered(const QString &materialNumber, const QString &name,
                                     const QString &cylinder)
    {
        DeliveryElement element;
        element.materialNumber = materialNumber;
        element.materialName = name;
        element.cylinderNumber = cylinder;
        element.barCode = QStringLiteral("B") + cylinder;
        element.shipTo = QStringLiteral("5001");
        element.orderNumber = QStringLiteral("O-") + cylinder;
        element.customerOrderNumber = QStringLiteral("K-1");
        element.deliveryDate = QStringLiteral("20240102");
        element.direction = true;
        element.cylinderFillingStatus = QStringLiteral("1");
        element.cylinderInUseStatus = QStringLiteral("0");
        return element;
    }

    // What the fake backend delivers.
    static QList<DeliveryElement> deliveries()
    {
        return {
            delivered(QStringLiteral("102532101"), QStringLiteral("Helium 4.6"), QStringLiteral("D1001")),
            delivered(QStringLiteral("102532101"), QStringLiteral("Helium 4.6"), QStringLiteral("D1002")),
            delivered(QStringLiteral("8940"), QStringLiteral("Accredited calibration gas"),
                      QStringLiteral("S1001")),
        };
    }

    // Whether `text` is one of the data the window shows (the deliveries, the customer), which
    // reads the same in every language.
    static bool isShownData(const QString &text)
    {
        static const QSet<QString> shown = [] {
            // A field that is a text, or a text or none.
            const auto textOf = [](const auto &field) -> QString {
                if constexpr (requires { field.value_or(QString()); })
                    return field.value_or(QString());
                else
                    return field;
            };
            const UserData user = SettingsFixture::sampleUser();
            QSet<QString> texts{user.email, user.customerNumber, textOf(user.customerName)};
            for (const ShipToParty &party : user.organisation->shipToParties.value_or(QList<ShipToParty>()))
                texts += {textOf(party.name1), textOf(party.name2), textOf(party.street), textOf(party.city),
                          textOf(party.shipTo)};
            for (const DeliveryElement &element : deliveries())
                texts += {textOf(element.materialName),   textOf(element.materialNumber),
                          textOf(element.cylinderNumber), textOf(element.barCode),
                          textOf(element.orderNumber),    textOf(element.customerOrderNumber)};
            texts.remove(QString());
            return texts;
        }();
        return shown.contains(text);
    }

    // In the language of `locale`; English again once it goes.
    explicit AppWindowFixture(const QString &locale = QStringLiteral("en"))
    {
        S::load(locale);
        const QString folder = session.dir.path();
        auto documents = std::make_shared<DocumentsRepository>(api, RepositoryTiming::documents());
        repository = std::make_shared<ProductRepository>(
            api, documents, [](const QString &, UserTaskType, UserApiErrorType) {},
            RepositoryTiming::products());
        container.overrideWithValue(productRepositoryProvider, repository);
        container.overrideWithValue(
            scannedItemRepositoryProvider,
            std::make_shared<ScannedItemRepository>([folder] { return std::optional<QString>(folder); }));
        CartCustomer customer;
        customer.isCustomerUser = true;
        cart = std::make_shared<CartController>(QList<CartAddress>(), nullptr, customer, repository, nullptr,
                                                std::make_shared<UserNotificationsHandler>());
        container.overrideWithValue(cartProvider, cart);
        session.logIn();

        auto *messenger = new ScaffoldMessenger;
        auto *layoutState = new LayoutState;
        tabs = new MainTabNavigation(container);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(dialogs);
        dialogs->setContent(messenger);
        messenger->setContent(layoutState);
        layoutState->setContent(tabs);
    }

    ~AppWindowFixture() { S::load(QStringLiteral("en")); }

    // Shows the window at that size, active, and waits for the deliveries and the cart line.
    // Returns false (after a failed check) when they do not come.
    bool show(QSize size)
    {
        window.resize(size);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        if (!QTest::qWaitFor([this] { return !api->deliveryCalls.isEmpty(); }))
            return false;
        api->answerDeliveries(DeliveryResult::ok(DeliveryData{deliveries()}));
        if (!QTest::qWaitFor([this] { return !repository->dataTooOld(); }))
            return false;
        startDetached(cart->addByMaterialNumberAndSgUnique(QStringLiteral("102532101"), std::nullopt),
                      QStringLiteral("cart line"));
        return QTest::qWaitFor([this] { return cart->state().normalEntries.size() == 1; });
    }

    // Pushes the card of the first helium cylinder onto the stock tab, as a tap on the
    // cylinder in a narrow window does; nullptr when the cylinder is not found.
    QWidget *pushProductCard()
    {
        tabs->tapTab(0);
        const ProductLookupResult found =
            QCoro::waitFor(repository->getStockedByBarcode(QStringLiteral("BD1001"), false));
        if (!found.value)
            return nullptr;
        auto *card =
            new PageLayout(new ProductInformationPage(container, fullProductToFullInfoProduct(*found.value)));
        startDetached(tabs->currentNavigator()->push(card), QStringLiteral("product card"));
        return card;
    }

    // Pushes the confirmation of the cart's order onto the cart tab, as its send button does.
    QWidget *pushConfirmation()
    {
        tabs->tapTab(3);
        CartAddress address;
        address.shipTo = QStringLiteral("5001");
        auto *confirmation =
            new PageLayout(new ConfirmPage(container, CartType::normal, cart->state().customer, address));
        startDetached(tabs->currentNavigator()->push(confirmation), QStringLiteral("confirmation"));
        return confirmation;
    }
};

} // namespace kestrio::test
