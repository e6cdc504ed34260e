/*
 * Orders texts by their raw UTF-16 code units and turns a list of texts into integer ranks, so
 * callers can sort long lists by comparing integers. CodeUnitRanks::of collapses the list to its
 * distinct texts, sorts those once with codeUnitLess, and maps each input position to the rank of
 * its text. stableOrderByKey can then order the positions by those ranks in linear time.
 */
#include "platform/text/code_unit_order.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace kestrio {

bool codeUnitLess(const QString &a, const QString &b)
{
    return std::lexicographical_compare(a.utf16(), a.utf16() + a.size(), b.utf16(), b.utf16() + b.size());
}

CodeUnitRanks CodeUnitRanks::of(const QList<QString> &texts)
{
    // Texts of one list often share their characters: look those up by address first.
    QHash<const QChar *, int> byAddress;
    QHash<QString, int> byText;
    QList<QString> distinct;
    QList<int> distinctAt;
    distinctAt.reserve(texts.size());
    for (const QString &text : texts) {
        // An empty text gets no address, so empty texts are matched by value alone.
        const QChar *address = text.isEmpty() ? nullptr : text.constData();
        if (address) {
            const auto known = byAddress.constFind(address);
            // Two texts can start at one address yet differ in length, so an address hit counts
            // only when the sizes agree.
            if (known != byAddress.cend() && distinct.at(*known).size() == text.size()) {
                distinctAt.append(*known);
                continue;
            }
        }
        auto found = byText.constFind(text);
        if (found == byText.cend()) {
            found = byText.insert(text, int(distinct.size()));
            distinct.append(text);
        }
        // Later texts that share this buffer are then found without hashing their characters.
        if (address)
            byAddress.insert(address, *found);
        distinctAt.append(*found);
    }

    QList<int> order(distinct.size());
    std::iota(order.begin(), order.end(), 0);
    // Only distinct texts are compared, so each distinct text enters the sort once.
    std::sort(order.begin(), order.end(),
              [&distinct](int a, int b) { return codeUnitLess(distinct[a], distinct[b]); });
    QList<int> rankOfDistinct(distinct.size());
    for (int i = 0; i < order.size(); ++i)
        rankOfDistinct[order[i]] = i;

    CodeUnitRanks result;
    result.ranked.reserve(distinct.size());
    for (int at : std::as_const(order))
        result.ranked.append(distinct.at(at));
    result.ranks.resize(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        result.ranks[i] = rankOfDistinct[distinctAt[i]];
    return result;
}

QList<qsizetype> stableOrderByKey(const QList<int> &keys, int keyCount)
{
    // start[k + 1] counts the keys equal to k, and after the partial sum start[k] is the first
    // slot for key k. For example, keys {2, 0, 2, 1} with keyCount 3 give counts {0, 1, 1, 2},
    // sums {0, 1, 2, 4}, and the order {1, 3, 0, 2}.
    QList<qsizetype> start(keyCount + 1, 0);
    for (int key : keys)
        ++start[key + 1];
    std::partial_sum(start.cbegin(), start.cend(), start.begin());
    QList<qsizetype> order(keys.size());
    // Positions are placed in increasing order, so equal keys keep their input order and the sort
    // is stable.
    for (qsizetype at = 0; at < keys.size(); ++at)
        order[start[keys[at]]++] = at;
    return order;
}

} // namespace kestrio
