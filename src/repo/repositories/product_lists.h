#pragma once

#include "api/model/delivery_elements.h"
#include "repo/model/documentation_request.h"
#include "repo/model/full_product.h"
#include "repo/model/product_by_barcode_request.h"
#include "repo/model/product_documentation.h"
#include "repo/model/repo_product.h"

#include <QList>

#include <functional>
#include <memory>

namespace kestrio {

using RepoProductList = QList<RepoProduct>;
using FullProductList = QList<FullProduct>;
using FullProductGroups = QList<FullProductList>;
using ProductDocumentationList = QList<std::shared_ptr<const ProductDocumentation>>;

// The list steps of the product repository, kept free of state so that they
// can be measured on their own. Each runs in linear or n log n time.
class ProductLists {
public:
    // Every element as a RepoProduct, newest delivery first. The items keep
    // their rows of the answer's columns, where each repeated text (material
    // names, dates, ship-to numbers...) is held once.
    [[nodiscard]] static RepoProductList fromDeliveries(DeliveryElements elements);
    // By delivery date descending, comparing the raw texts by code unit; a
    // list already in that order is left untouched.
    static void sortNewestFirst(RepoProductList &products);

    // Each item with the first cached documentation of equal material number
    // and special-gas identifier ("" for none), in the items' order. Where
    // previous (an earlier join of the same list) holds the very item joined
    // alike, its record is kept, so that both lists share it.
    [[nodiscard]] static FullProductList join(const RepoProductList &products,
                                              const ProductDocumentationList &documentation,
                                              const FullProductList &previous = {});

    // What items are grouped by: a text the item holds (so that no text is
    // made per item).
    using GroupKey = const QString &(*)(const FullProduct &);

    // Groups in the order their key first occurs, each in the list's order.
    [[nodiscard]] static FullProductGroups
    groupBy(const FullProductList &products, GroupKey key,
            const std::function<bool(const FullProduct &)> &filter = {});
    [[nodiscard]] static const QString &orderNumberKey(const FullProduct &product)
    {
        return product.orderNumber();
    }
    // Items without a customer order number share the key "".
    [[nodiscard]] static const QString &customerOrderNumberKey(const FullProduct &product);
    [[nodiscard]] static const QString &materialNumberKey(const FullProduct &product)
    {
        return product.materialNumber();
    }

    [[nodiscard]] static FullProductGroups groupByOrderNumber(const FullProductList &products);
    // Items without a customer order number form one group under "".
    [[nodiscard]] static FullProductGroups groupByCustomerOrderNumber(const FullProductList &products);
    [[nodiscard]] static FullProductGroups
    groupByMaterialNumber(const FullProductList &products,
                          const std::function<bool(const FullProduct &)> &filter);

    // A single item changed (before became after): replaces it where it
    // stands in groups made by groupBy with the same key and filter. False
    // when that cannot be done in place (its key or its filtering changed,
    // or it is not there), and the caller must group the list anew.
    [[nodiscard]] static bool replaceInGroups(FullProductGroups &groups, const FullProduct &before,
                                              const FullProduct &after, GroupKey key,
                                              const std::function<bool(const FullProduct &)> &filter = {});
    // Replaces before by after where it stands; false when it is not there.
    [[nodiscard]] static bool replaceInList(FullProductList &products, const FullProduct &before,
                                            const FullProduct &after);

    // One request per item, repeats dropped keeping the first.
    [[nodiscard]] static QList<DocumentationRequest> documentationRequests(const RepoProductList &products);

    // The stocked items (direction true) that match a request, ordered by the
    // position of the first request each matches.
    [[nodiscard]] static FullProductList stockedByBarcodes(const FullProductList &products,
                                                           const QList<ProductByBarcodeRequest> &requests);
};

} // namespace kestrio
