#pragma once

#include "order_history/notifier/order_history_notifier.h"
#include "repo/model/full_product.h"
#include "repo/repositories/product_lists.h"
#include "repo/repositories/repo_stream.h"

#include <QString>

#include <memory>
#include <optional>

namespace kestrio::test {

// One delivered item with the fields the order history reads.
inline FullProduct delivered(const QString &id, const QString &name, const QString &orderNumber,
                             std::optional<QString> customerOrderNumber,
                             const QString &shipTo = QStringLiteral("A"),
                             const QString &materialNumber = QStringLiteral("102532101"),
                             const QString &cylinder = QString())
{
    DeliveryElement e;
    e.materialNumber = materialNumber;
    e.materialName = name;
    e.shipTo = shipTo;
    e.deliveryDate = QStringLiteral("20230101");
    e.cylinderNumber = cylinder.isEmpty() ? QStringLiteral("C-") + id : cylinder;
    e.orderNumber = orderNumber;
    e.deliverNoteNumber = QStringLiteral("N1");
    e.customerOrderNumber = std::move(customerOrderNumber);
    e.direction = true;
    return FullProduct::fromRepoProductAndProductDocumentation(RepoProduct(std::move(e), id), std::nullopt);
}

// The deliveries of the tests, newest first as the repository hands them out:
// PO-2 mixes ship-to parties A and B and starts with a special gas; PO-9 and
// PO-10 compare as texts; "" gathers the items without customer order number.
inline FullProductGroups fixtureGroups()
{
    return {
        {delivered(QStringLiteral("u1"), QStringLiteral("Argon 5.0"), QStringLiteral("ORD-A1"),
                   QStringLiteral("PO-9"))},
        {delivered(QStringLiteral("u2"), QStringLiteral("CO2 in N2"), QStringLiteral("ORD-B2"),
                   QStringLiteral("PO-2"), QStringLiteral("A"), QStringLiteral("89401234")),
         delivered(QStringLiteral("u3"), QStringLiteral("nitrogen"), QStringLiteral("ORD-B2"),
                   QStringLiteral("PO-2"), QStringLiteral("B"), QStringLiteral("102532102"),
                   QStringLiteral("CYL-77"))},
        {delivered(QStringLiteral("u4"), QStringLiteral("Helium"), QStringLiteral("ord-c3"),
                   QStringLiteral("po-10"), QStringLiteral("B"))},
        {delivered(QStringLiteral("u5"), QStringLiteral("argon 4.6"), QStringLiteral("ORD-D4"), std::nullopt),
         delivered(QStringLiteral("u6"), QStringLiteral("Oxygen"), QStringLiteral("ORD-D4"), std::nullopt)},
    };
}

// A notifier fed by a stream the test publishes on.
struct HistoryFixture {
    std::shared_ptr<RepoStream<FullProductGroups>> stream = std::make_shared<RepoStream<FullProductGroups>>();
    std::shared_ptr<OrderHistoryNotifier> notifier;

    explicit HistoryFixture(std::shared_ptr<UserDataNotifier> userData = {})
        : notifier(std::make_shared<OrderHistoryNotifier>(stream, std::move(userData)))
    {
    }
    void emit(FullProductGroups groups = fixtureGroups()) { stream->publish(std::move(groups)); }
    [[nodiscard]] const OrderHistoryState &state() const { return notifier->state(); }
};

} // namespace kestrio::test
