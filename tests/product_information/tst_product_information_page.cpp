/*
 * Tests that ProductInformationPage, over a ProductPageRepository that delivered one cylinder,
 * keeps keyboard focus when it builds its card anew. The test focuses the card's status choice and
 * scrolls it out of view. It then changes the user's roles so the page builds a new card, and
 * checks that focus moves to the new card's status choice and that the page scrolls it into view.
 */
#include "common/user_data_notifier.h"
#include "platform/state/provider_container.h"
#include "product_information/model/full_info_product.h"
#include "product_information/product_page_repository.h"
#include "product_information/widgets/bottle_status_select.h"
#include "product_information/widgets/product_information_card.h"
#include "product_information/widgets/product_information_page.h"
#include "support/in_view.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "theme/application_fonts.h"
#include "widgets/foundation/animation_settings.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

// The product page over a repository that delivered one cylinder.
class TestProductInformationPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
        registerApplicationFonts();
        test::applyProgramTheme();
    }
    void rebuiltCardHandsItsStatusTheKeysInView();
};

// The card is built anew (here: the user's roles changed) while its status choice has the
// keys and the page is scrolled away from it: the new choice takes them where they show.
void TestProductInformationPage::rebuiltCardHandsItsStatusTheKeysInView()
{
    ProviderContainer container;
    const ProductPageRepository backend(container);
    // The stream is held while the test waits for the fetch, answers it with pageCylinder() and
    // waits for exactly one product.
    const auto products = backend.repository->allStream();
    QTRY_VERIFY(!backend.api->deliveryCalls.isEmpty());
    backend.api->answerDeliveries(DeliveryResult::ok(DeliveryData{{pageCylinder()}}));
    QTRY_VERIFY(products->value() && products->value()->size() == 1);

    ProductInformationPage page(container, fullProductToFullInfoProduct(products->value()->first()));
    page.resize(400, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    // A QPointer, because the old card is deleted later and the pointer must then read as null
    // instead of dangling.
    QPointer<ProductInformationCard> card;
    QTRY_VERIFY((card = page.findChild<ProductInformationCard *>()));
    card->statusSelect()->setFocus();
    QTRY_VERIFY(card->statusSelect()->hasFocus());
    // Scrolling to the top in a page 300 high puts the status choice out of view; the check makes
    // that a precondition.
    page.findChild<QScrollArea *>()->verticalScrollBar()->setValue(0);
    QVERIFY(!test::isInView(card->statusSelect()));

    UserData laboratory;
    // Giving the user this role is what makes the page build a new card.
    laboratory.roles = QList<Role>{Role{u"qelvoCustomer"_s}};
    backend.user->setUserData(laboratory);

    // The card it replaces stays, hidden, until it is deleted.
    const auto rebuilt = [&page, &card]() -> ProductInformationCard * {
        // Returns the first visible card other than the old one, or nullptr while none is built
        // yet.
        for (ProductInformationCard *shown : page.findChildren<ProductInformationCard *>())
            if (shown != card && shown->isVisible())
                return shown;
        return nullptr;
    };
    QTRY_VERIFY(rebuilt());
    QTRY_COMPARE(QApplication::focusWidget(), rebuilt()->statusSelect());
    QTRY_VERIFY(test::isInView(rebuilt()->statusSelect()));
}

KESTRIO_TEST_MAIN(TestProductInformationPage)
#include "tst_product_information_page.moc"
