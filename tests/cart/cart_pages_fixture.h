#pragma once

#include "cart/pages/cart_page.h"
#include "cart/pages/confirm_page.h"
#include "cart_fixture.h"
#include "platform/state/provider_container.h"
#include "support/program_theme.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/page_padding.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/page_layout.h"
#include "widgets/foundation/progress_overlay.h"

#include <QCoreApplication>
#include <QObject>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace kestrio::test {

inline CartEntry cartStandardLine()
{
    CartEntry e;
    e.product.materialName = QStringLiteral("Argon 4.6");
    e.product.materialNumber = QStringLiteral("102532101");
    e.id = CartEntry::makeId(e.product.materialNumber, std::nullopt);
    e.quantity = 2;
    return e;
}

inline CartEntry cartSpecialGasLine()
{
    CartEntry e;
    e.product.materialName = QStringLiteral("Test gas");
    e.product.materialNumber = QStringLiteral("18901234");
    e.product.sgUnique = QStringLiteral("SG7");
    e.product.composition = QStringLiteral("CO2 5 %");
    e.product.type = CartProductType::labLine;
    e.id = CartEntry::makeId(e.product.materialNumber, e.product.sgUnique);
    e.quantity = 1;
    return e;
}

// The cart tab's pages over a real cart whose backend answers as the test says: the cart
// page in a navigator, under a progress overlay, in a dialog host's window, made anew for
// each test function. The test classes of the pages derive from it, so that their cases read
// its parts by name; it holds their set-up.
class CartPagesFixture : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }
    void init()
    {
        f = std::make_unique<CartFixture>();
        f->allowOrdering();
        container = std::make_unique<ProviderContainer>();
        f->provide(*container);

        host = new DialogHost;
        overlay = new ProgressOverlay;
        cartPage = new CartPage(*container);
        navigator = new Navigator(new PageLayout(cartPage));
        overlay->setContent(navigator);
        host->setContent(overlay);
        host->resize(1300, 900);
        host->show();
        QVERIFY(QTest::qWaitForWindowActive(host));
    }

    void cleanup()
    {
        delete host;
        host = nullptr;
        // Lets the tasks that waited for the pages finish.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        container.reset();
        f.reset();
    }

protected:
    // The button of that name shown in the page.
    [[nodiscard]] DefaultButton *button(QWidget *in, const char *name) const
    {
        const QList<DefaultButton *> all = in->findChildren<DefaultButton *>(QString::fromLatin1(name));
        for (DefaultButton *b : all)
            if (b->isVisibleTo(in))
                return b;
        return nullptr;
    }

    // The cart page in a window of its own of that width, laid out as a tab lays out its page
    // (in a navigator, padded, under the layout state that tells it its width); cartPage and
    // navigator name these from then on. False when the window does not show.
    [[nodiscard]] bool showPageIn(QWidget &window, int width)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *layoutState = new LayoutState;
        cartPage = new CartPage(*container);
        navigator = new Navigator(new PageLayout(new PagePadding(cartPage)));
        layoutState->setContent(navigator);
        layout->addWidget(layoutState);
        window.resize(width, 800);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // A reorder the user may send.
    void fillReorder()
    {
        f->cart->addEntry(cartStandardLine());
        f->cart->setSelectedAddress(f->cart->state().addresses.first());
        f->cart->setNormalOptions(QStringLiteral("gate 3"));
        f->cart->setNormalEmptiesCylinder(0);
        f->cart->customerReferenceController().setText(QStringLiteral("PO-1"));
        f->cart->setCustomerReference();
    }

    // The confirmation page, open once its button shows; none if it did not come.
    ConfirmPage *openConfirm(CartType type)
    {
        cartPage->reorderOrRequest(type);
        if (!QTest::qWaitFor([this] { return navigator->depth() == 2; }))
            return nullptr;
        auto *page = navigator->currentPage()->findChild<ConfirmPage *>();
        if (!page || !QTest::qWaitFor([this, page] { return button(page, "cartConfirmButton") != nullptr; }))
            return nullptr;
        return page;
    }

    std::unique_ptr<CartFixture> f;
    std::unique_ptr<ProviderContainer> container;
    DialogHost *host = nullptr;
    ProgressOverlay *overlay = nullptr;
    Navigator *navigator = nullptr;
    CartPage *cartPage = nullptr;
};

} // namespace kestrio::test
