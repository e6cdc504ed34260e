#pragma once

#include <QList>
#include <QString>

namespace kestrio {

// Texts ordered by their UTF-16 code units, a proper prefix first: no locale
// collation, no numbers read ("10" before "9").
[[nodiscard]] bool codeUnitLess(const QString &a, const QString &b);

// Each text's rank among the distinct texts in code-unit order: equal texts
// share a rank, and ranks run from 0 to distinctCount - 1. Sorting by rank
// then orders long lists by integers, comparing every distinct text once.
struct CodeUnitRanks {
    QList<int> ranks;
    // The distinct texts, by rank.
    QList<QString> ranked;

    [[nodiscard]] int distinctCount() const { return int(ranked.size()); }

    [[nodiscard]] static CodeUnitRanks of(const QList<QString> &texts);
};

// The positions 0..n-1 stably ordered by their keys (each below keyCount):
// a counting sort, linear in the list and the number of keys.
[[nodiscard]] QList<qsizetype> stableOrderByKey(const QList<int> &keys, int keyCount);

} // namespace kestrio
