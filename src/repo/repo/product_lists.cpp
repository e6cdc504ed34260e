/*
 * Turns delivery answers into product lists and derives views of them. fromDeliveries pools
 * repeated texts, wraps each element with its order ID and orders the list newest delivery first.
 * join attaches cached documentation to each product by material number and SG_UNIQUE. groupBy and
 * its wrappers split a joined list by key, and replaceInGroups and replaceInList swap one changed
 * item in place. documentationRequests lists the distinct documentation keys to fetch, and
 * stockedByBarcodes picks the inbound items that scanned codes point at, in request order.
 */
#include "repo/repo/product_lists.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace kestrio {

namespace {

// Pools equal texts so that products share one copy of each; it lives only inside fromDeliveries
// and keeps every pooled text alive for that call.
class StringPool {
public:
    explicit StringPool(qsizetype expected)
    {
        m_strings.reserve(expected);
    }

    // A text whose characters were met before (the reader shares repeated
    // texts already) is found by their address, without hashing the text.
    void intern(QString &text)
    {
        // A text held by nobody else is freed here if pooled before; keeping
        // it for its address would only scatter the products made meanwhile.
        if (text.isDetached()) {
            // QSet::insert returns the equal text already stored, if there is one, so a duplicate
            // takes the pooled copy and its own buffer is released.
            text = *m_strings.insert(text);
            return;
        }
        // The key is the address of the character buffer, which stays meaningful only while
        // Seen::original keeps that buffer referenced.
        const QChar *data = text.constData();
        if (const auto it = m_byData.constFind(data); it != m_byData.constEnd()) {
            // Texts made from raw data may share an address at other lengths.
            if (it->original.size() == text.size())
                text = it->pooled;
            else
                text = *m_strings.insert(text);
            return;
        }
        // The seen text is kept so that its address is not reused meanwhile.
        Seen seen{text, *m_strings.insert(text)};
        text = seen.pooled;
        m_byData.insert(data, std::move(seen));
    }
    void intern(std::optional<QString> &text)
    {
        if (text)
            intern(*text);
    }

private:
    // original holds the buffer whose address keys the entry; pooled is what texts with that
    // buffer are turned into.
    struct Seen {
        QString original;
        QString pooled;
    };
    QSet<QString> m_strings;
    QHash<const QChar *, Seen> m_byData;
};

} // namespace

// Takes the elements by value so their fields can be interned and then moved into the products.
RepoProductList ProductLists::fromDeliveries(QList<DeliveryElement> elements)
{
    RepoProductList products;
    products.reserve(elements.size());
    // Cylinder numbers and barcodes are unique per item; pooling them would
    // only cost time.
    StringPool pool(elements.size());
    for (DeliveryElement &element : elements) {
        pool.intern(element.materialNumber);
        pool.intern(element.cylinderFillingStatus);
        pool.intern(element.cylinderInUseStatus);
        pool.intern(element.materialName);
        pool.intern(element.cylinderVolume);
        pool.intern(element.cylinderValve);
        pool.intern(element.orderItemNumber);
        pool.intern(element.shipTo);
        pool.intern(element.deliveryDate);
        pool.intern(element.carrierGas);
        pool.intern(element.SG_UNIQUE);
        pool.intern(element.orderNumber);
        pool.intern(element.deliverNoteNumber);
        pool.intern(element.customerOrderNumber);
        pool.intern(element.lablineMixtureName);
        pool.intern(element.testDate);
        pool.intern(element.VALDATE);
        pool.intern(element.expirationDate);
        pool.intern(element.productionDate);
        pool.intern(element.orderDate);
        pool.intern(element.remark);
        // Built from the pooled fields, before element is moved from on the next line.
        QString id = RepoProduct::generateOrderID(element);
        products.append(RepoProduct(std::move(element), std::move(id)));
    }
    // Items are appended in input order, so equal delivery dates keep the backend's order through
    // the stable sort.
    sortNewestFirst(products);
    return products;
}

void ProductLists::sortNewestFirst(RepoProductList &products)
{
    // The keys are read once, next to each other, instead of through every
    // item inside the comparator.
    struct Keyed {
        QStringView date;
        qsizetype index;
    };
    // Reading through a const reference does not detach the shared list, and the views in keys
    // point into its items.
    const RepoProductList &view = products;
    std::vector<Keyed> keys;
    keys.reserve(size_t(view.size()));
    for (qsizetype i = 0; i < view.size(); ++i)
        keys.push_back(Keyed{view.at(i).deliveryDate(), i});
    // Descending by code unit. Example: dates B, C, B at positions 0, 1, 2 sort to C(1), B(0),
    // B(2).
    const auto newerFirst = [](const Keyed &a, const Keyed &b) { return b.date < a.date; };
    // A list already in order is left untouched (and not detached).
    if (std::is_sorted(keys.cbegin(), keys.cend(), newerFirst))
        return;
    std::stable_sort(keys.begin(), keys.end(), newerFirst);
    RepoProductList sorted;
    sorted.reserve(view.size());
    for (const Keyed &key : keys)
        sorted.append(view.at(key.index));
    // Assigned only after every copy is taken, because the views in keys point into the old list's
    // items.
    products = std::move(sorted);
}

// Pairs each product with the first documentation entry that has the same material number and
// SG_UNIQUE, or with a null entry if none matches. The pointers into documentation stay valid
// because the list is held by reference for the whole call.
FullProductList ProductLists::join(const RepoProductList &products, const ProductDocumentationList &documentation)
{
    // Material number to its cached entries, first one first; looked up by
    // reference so that no key is built per item.
    QHash<QString, QList<const std::shared_ptr<const ProductDocumentation> *>> byMaterial;
    byMaterial.reserve(documentation.size());
    for (const auto &entry : documentation)
        byMaterial[entry->materialNumber].append(&entry);

    FullProductList full;
    full.reserve(products.size());
    FullProduct::DateCache dates;
    static const QString none;
    for (const RepoProduct &product : products) {
        std::shared_ptr<const ProductDocumentation> entry;
        if (const auto it = byMaterial.constFind(product.materialNumber()); it != byMaterial.constEnd()) {
            // A product without SG_UNIQUE matches only entries whose SG_UNIQUE is empty.
            const QString &sgUnique = product.SG_UNIQUE() ? *product.SG_UNIQUE() : none;
            for (const auto *candidate : it.value()) {
                if ((*candidate)->SG_UNIQUE == sgUnique) {
                    entry = *candidate;
                    break;
                }
            }
        }
        full.append(FullProduct::fromRepoProductAndProductDocumentation(product, std::move(entry), &dates));
    }
    return full;
}

// Groups come in the order their key is first met, and each keeps the items' order; items the
// filter rejects are left out. Example: keys A, B, A give [[item0, item2], [item1]].
FullProductGroups ProductLists::groupBy(const FullProductList &products,
                                        const std::function<QString(const FullProduct &)> &key,
                                        const std::function<bool(const FullProduct &)> &filter)
{
    FullProductGroups groups;
    QHash<QString, qsizetype> indexOfKey;
    // Capped, so a long list with many repeated keys does not reserve one slot per item.
    indexOfKey.reserve(std::min<qsizetype>(products.size(), 1024));
    for (const FullProduct &product : products) {
        if (filter && !filter(product))
            continue;
        const QString k = key(product);
        auto it = indexOfKey.constFind(k);
        if (it == indexOfKey.constEnd()) {
            it = indexOfKey.insert(k, groups.size());
            groups.append(FullProductList());
        }
        groups[it.value()].append(product);
    }
    return groups;
}

FullProductGroups ProductLists::groupByOrderNumber(const FullProductList &products)
{
    return groupBy(products, &orderNumberKey);
}

FullProductGroups ProductLists::groupByCustomerOrderNumber(const FullProductList &products)
{
    return groupBy(products, &customerOrderNumberKey);
}

FullProductGroups ProductLists::groupByMaterialNumber(const FullProductList &products,
                                                      const std::function<bool(const FullProduct &)> &filter)
{
    return groupBy(products, &materialNumberKey, filter);
}

// Returns false when the change needs a full regrouping: the item moves in or out of the filter,
// changes key, or is not found. Returns true when it stays filtered out, since there is nothing to
// replace, or when it was replaced in place.
bool ProductLists::replaceInGroups(FullProductGroups &groups, const FullProduct &before, const FullProduct &after,
                                   const std::function<QString(const FullProduct &)> &key,
                                   const std::function<bool(const FullProduct &)> &filter)
{
    const bool wasIn = !filter || filter(before);
    if (wasIn != (!filter || filter(after)))
        return false;
    if (!wasIn)
        return true;
    if (key(before) != key(after))
        return false;
    // Searched through a const view: only the one group that holds it detaches.
    const FullProductGroups &view = groups;
    for (qsizetype g = 0; g < view.size(); ++g) {
        const FullProductList &group = view.at(g);
        for (qsizetype i = 0; i < group.size(); ++i) {
            if (group.at(i).sameItem(before)) {
                // Only the first matching item is replaced.
                groups[g][i] = after;
                return true;
            }
        }
    }
    return false;
}

bool ProductLists::replaceInList(FullProductList &products, const FullProduct &before, const FullProduct &after)
{
    const FullProductList &view = products;
    for (qsizetype i = 0; i < view.size(); ++i) {
        if (view.at(i).sameItem(before)) {
            products[i] = after;
            return true;
        }
    }
    return false;
}

// One request per distinct pair of material number and SG_UNIQUE (empty when absent), in
// first-seen order, so each pair is fetched once.
QList<DocumentationRequest> ProductLists::documentationRequests(const RepoProductList &products)
{
    QList<DocumentationRequest> requests;
    QSet<DocumentationRequest> seen;
    for (const RepoProduct &product : products) {
        DocumentationRequest request{product.materialNumber(), product.sgUniqueOrEmpty()};
        if (seen.contains(request))
            continue;
        seen.insert(request);
        requests.append(std::move(request));
    }
    return requests;
}

// Keeps only items with direction() true that some request names by barcode, or by cylinder number
// when that request allows it. Each item appears once, under the earliest request it matches.
// Example: requests X then Y, where X allows cylinder numbers; an item matching Y by barcode and X
// by cylinder number is placed under X.
FullProductList ProductLists::stockedByBarcodes(const FullProductList &products,
                                                const QList<ProductByBarcodeRequest> &requests)
{
    // First request position per code, for barcodes and for cylinder numbers.
    QHash<QString, qsizetype> byBarcode;
    QHash<QString, qsizetype> byCylinderNumber;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const QString &code = requests.at(i).code;
        if (!byBarcode.contains(code))
            byBarcode.insert(code, i);
        if (requests.at(i).alsoByCylinderNumber && !byCylinderNumber.contains(code))
            byCylinderNumber.insert(code, i);
    }
    struct Match {
        qsizetype request;
        FullProduct product;
    };
    std::vector<Match> matches;
    for (const FullProduct &product : products) {
        if (product.direction() != true)
            continue;
        // requests.size() stands for no match.
        qsizetype first = requests.size();
        if (product.barCode()) {
            if (const auto it = byBarcode.constFind(*product.barCode()); it != byBarcode.constEnd())
                first = it.value();
        }
        if (const auto it = byCylinderNumber.constFind(product.cylinderNumber()); it != byCylinderNumber.constEnd())
            first = std::min(first, it.value());
        if (first < requests.size())
            matches.push_back(Match{first, product});
    }
    // Stable, so items for the same request keep the list's order.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Match &a, const Match &b) { return a.request < b.request; });
    FullProductList result;
    result.reserve(qsizetype(matches.size()));
    for (Match &match : matches)
        result.append(std::move(match.product));
    return result;
}

} // namespace kestrio
