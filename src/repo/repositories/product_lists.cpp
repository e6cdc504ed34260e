#include "repo/repositories/product_lists.h"

#include "platform/records/text_positions.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace kestrio {

namespace {

// The positions of n items by delivery date descending (greater by code
// unit first), equal dates in their order; empty when the items are in that
// order already. An answer holds few distinct dates (mostly one shared
// string each), so the items are counted into one bucket per date and only
// the distinct dates are sorted: linear in the items.
template <class DateOf> std::vector<qsizetype> newestFirstOrder(qsizetype n, DateOf dateOf)
{
    std::vector<qsizetype> dateOfItem(static_cast<size_t>(n));
    std::vector<QStringView> dates;
    TextPositions byAddress;
    QHash<QStringView, qsizetype> byText;
    for (qsizetype i = 0; i < n; ++i) {
        const QString &date = dateOf(i);
        qsizetype d = byAddress.find(date);
        if (d == TextPositions::none) {
            const auto it = byText.constFind(QStringView(date));
            if (it != byText.constEnd()) {
                d = it.value();
            } else {
                d = qsizetype(dates.size());
                dates.push_back(QStringView(date));
                byText.insert(QStringView(date), d);
            }
            byAddress.insert(date, d);
        }
        dateOfItem[size_t(i)] = d;
    }

    // Rank of each distinct date, 0 for the newest.
    std::vector<qsizetype> byRank(dates.size());
    for (size_t d = 0; d < dates.size(); ++d)
        byRank[d] = qsizetype(d);
    std::sort(byRank.begin(), byRank.end(),
              [&dates](qsizetype a, qsizetype b) { return dates[size_t(b)] < dates[size_t(a)]; });
    std::vector<qsizetype> rankOf(dates.size());
    for (size_t r = 0; r < byRank.size(); ++r)
        rankOf[size_t(byRank[r])] = qsizetype(r);

    bool inOrder = true;
    for (qsizetype i = 1; i < n && inOrder; ++i)
        inOrder = rankOf[size_t(dateOfItem[size_t(i - 1)])] <= rankOf[size_t(dateOfItem[size_t(i)])];
    if (inOrder)
        return {};

    // Where each rank's bucket starts, then every item into its bucket in turn.
    std::vector<qsizetype> start(dates.size() + 1, 0);
    for (qsizetype i = 0; i < n; ++i)
        ++start[size_t(rankOf[size_t(dateOfItem[size_t(i)])]) + 1];
    for (size_t r = 1; r < start.size(); ++r)
        start[r] += start[r - 1];
    std::vector<qsizetype> order(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        order[size_t(start[size_t(rankOf[size_t(dateOfItem[size_t(i)])])]++)] = i;
    return order;
}

} // namespace

RepoProductList ProductLists::fromDeliveries(DeliveryElements elements)
{
    // Made in their final order, so that the items lie in memory in the
    // order every later pass over the list reads them. Each keeps its row of
    // the columns, which the list shares.
    using Field = DeliveryElements::Field;
    const std::vector<qsizetype> order =
        newestFirstOrder(elements.size(), [&elements](qsizetype i) -> const QString & {
            return elements.value<Field::deliveryDate>(i);
        });
    RepoProductList products;
    products.reserve(elements.size());
    for (qsizetype k = 0; k < elements.size(); ++k) {
        const qsizetype row = order.empty() ? k : order[size_t(k)];
        products.append(RepoProduct(elements, row, RepoProduct::generateOrderID(elements, row)));
    }
    return products;
}

void ProductLists::sortNewestFirst(RepoProductList &products)
{
    const RepoProductList &view = products;
    const std::vector<qsizetype> order = newestFirstOrder(
        view.size(), [&view](qsizetype i) -> const QString & { return view.at(i).deliveryDate(); });
    // A list already in order is left untouched (and not detached).
    if (order.empty())
        return;
    RepoProductList sorted;
    sorted.reserve(view.size());
    for (const qsizetype i : order)
        sorted.append(view.at(i));
    products = std::move(sorted);
}

FullProductList ProductLists::join(const RepoProductList &products,
                                   const ProductDocumentationList &documentation,
                                   const FullProductList &previous)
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
    const bool alongPrevious = previous.size() == products.size();
    for (qsizetype i = 0; i < products.size(); ++i) {
        const RepoProduct &product = products.at(i);
        std::shared_ptr<const ProductDocumentation> entry;
        if (const auto it = byMaterial.constFind(product.materialNumber()); it != byMaterial.constEnd()) {
            const QString &sgUnique = product.SG_UNIQUE() ? *product.SG_UNIQUE() : none;
            for (const auto *candidate : it.value()) {
                if ((*candidate)->SG_UNIQUE == sgUnique) {
                    entry = *candidate;
                    break;
                }
            }
        }
        if (alongPrevious && previous.at(i).repoProduct().sameItem(product)
            && previous.at(i).joinedWith(entry))
            full.append(previous.at(i));
        else
            full.append(
                FullProduct::fromRepoProductAndProductDocumentation(product, std::move(entry), &dates));
    }
    return full;
}

const QString &ProductLists::customerOrderNumberKey(const FullProduct &product)
{
    static const QString none;
    const std::optional<QString> &number = product.customerOrderNumber();
    return number ? *number : none;
}

FullProductGroups ProductLists::groupBy(const FullProductList &products, GroupKey key,
                                        const std::function<bool(const FullProduct &)> &filter)
{
    // First each item's group, then the groups filled at their final sizes.
    constexpr qsizetype left = -1;
    std::vector<qsizetype> groupOf(size_t(products.size()), left);
    std::vector<qsizetype> sizes;
    QHash<QString, qsizetype> indexOfKey;
    // Equal keys are mostly one shared string: the address of its
    // characters (with its length) finds the group without reading them.
    TextPositions indexOfText;
    std::pair<const QChar *, qsizetype> lastText{nullptr, -1};
    qsizetype lastGroup = left;
    const qsizetype n = products.size();
    for (qsizetype i = 0; i < n; ++i) {
        const FullProduct &product = products.at(i);
        if (filter && !filter(product))
            continue;
        const QString &k = key(product);
        const std::pair<const QChar *, qsizetype> text{k.constData(), k.size()};
        qsizetype group = left;
        if (text == lastText) {
            group = lastGroup;
        } else if (group = indexOfText.find(k); group == TextPositions::none) {
            auto it = indexOfKey.constFind(k);
            if (it == indexOfKey.constEnd()) {
                it = indexOfKey.insert(k, qsizetype(sizes.size()));
                sizes.push_back(0);
            }
            group = it.value();
            indexOfText.insert(k, group);
        }
        lastText = text;
        lastGroup = group;
        groupOf[size_t(i)] = group;
        ++sizes[size_t(group)];
    }
    FullProductGroups groups(qsizetype(sizes.size()));
    for (size_t g = 0; g < sizes.size(); ++g)
        groups[qsizetype(g)].reserve(sizes[g]);
    for (qsizetype i = 0; i < products.size(); ++i) {
        if (groupOf[size_t(i)] != left)
            groups[groupOf[size_t(i)]].append(products.at(i));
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

bool ProductLists::replaceInGroups(FullProductGroups &groups, const FullProduct &before,
                                   const FullProduct &after, GroupKey key,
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
                groups[g][i] = after;
                return true;
            }
        }
    }
    return false;
}

bool ProductLists::replaceInList(FullProductList &products, const FullProduct &before,
                                 const FullProduct &after)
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

QList<DocumentationRequest> ProductLists::documentationRequests(const RepoProductList &products)
{
    QList<DocumentationRequest> requests;
    QSet<DocumentationRequest> seen;
    // The texts are mostly shared strings: a pair met before shows by the
    // addresses (and lengths) of its characters, without hashing them.
    using Text = std::pair<const QChar *, qsizetype>;
    QSet<std::pair<Text, Text>> seenTexts;
    static const QString none;
    for (const RepoProduct &product : products) {
        const QString &material = product.materialNumber();
        const QString &sgUnique = product.SG_UNIQUE() ? *product.SG_UNIQUE() : none;
        const std::pair<Text, Text> texts{{material.constData(), material.size()},
                                          {sgUnique.constData(), sgUnique.size()}};
        if (seenTexts.contains(texts))
            continue;
        seenTexts.insert(texts);
        DocumentationRequest request{material, sgUnique};
        if (seen.contains(request))
            continue;
        seen.insert(request);
        requests.append(std::move(request));
    }
    return requests;
}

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
        qsizetype first = requests.size();
        if (product.barCode()) {
            if (const auto it = byBarcode.constFind(*product.barCode()); it != byBarcode.constEnd())
                first = it.value();
        }
        if (const auto it = byCylinderNumber.constFind(product.cylinderNumber());
            it != byCylinderNumber.constEnd())
            first = std::min(first, it.value());
        if (first < requests.size())
            matches.push_back(Match{first, product});
    }
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Match &a, const Match &b) { return a.request < b.request; });
    FullProductList result;
    result.reserve(qsizetype(matches.size()));
    for (Match &match : matches)
        result.append(std::move(match.product));
    return result;
}

} // namespace kestrio
