#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace kestrio {

// Search texts of a long list kept one after another in one buffer: finding
// the texts that contain a search reads the buffer in order instead of
// following a pointer per text into the heap.
class SearchTexts {
public:
    void reserve(qsizetype texts, qsizetype characters);
    void append(QStringView text);

    [[nodiscard]] qsizetype size() const { return m_ends.size(); }
    [[nodiscard]] QStringView at(qsizetype i) const;

    // found[i] becomes true for every text i that contains `needle` (every
    // text contains an empty one); found must hold size() entries. Others
    // are left as they are, so several columns can mark one table.
    void markContaining(QStringView needle, QList<bool> &found) const;
    // The same, over the texts `among` lists (in increasing order).
    void markContaining(QStringView needle, const QList<qsizetype> &among, QList<bool> &found) const;

private:
    [[nodiscard]] qsizetype startOf(qsizetype i) const { return i == 0 ? 0 : m_ends.at(i - 1); }
    // Text i holds `needle`, read character by character.
    [[nodiscard]] bool holds(qsizetype i, QStringView needle) const;

    QString m_characters;
    QList<qsizetype> m_ends;
    // Per text, the characters it holds as bits (see characterBit()): a text
    // without all of a search's characters is passed over unread, and for a
    // digit or a Latin letter alone the bit is the answer.
    QList<std::uint64_t> m_characterSets;
};

} // namespace kestrio
