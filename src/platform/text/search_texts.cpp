/*
 * Holds many short texts one after another in a single QString, with an end offset and a 64-bit
 * character fingerprint for each text. It then answers which texts contain a needle. append
 * records each text's end and fingerprint. markContaining first drops every text whose fingerprint
 * lacks one of the needle's bits, and then confirms the rest with a substring search, unless the
 * needle is a lone digit or Latin letter, whose bit alone decides.
 */
#include "platform/text/search_texts.h"

#include <string_view>

namespace kestrio {

namespace {

// Digits and Latin letters each have a bit of their own; every other
// character shares one of the last two with others.
constexpr int kSharedBits = 62;

std::uint64_t characterBit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return std::uint64_t(1) << (c - u'0');
    if (c >= u'a' && c <= u'z')
        return std::uint64_t(1) << (10 + (c - u'a'));
    if (c >= u'A' && c <= u'Z')
        return std::uint64_t(1) << (36 + (c - u'A'));
    // Any other code unit lands in bit 62 (even) or bit 63 (odd), so a hit there only says such a
    // character may be present.
    return std::uint64_t(1) << (kSharedBits + (c & 1));
}

bool hasOwnBit(char16_t c)
{
    // True exactly for 0-9, a-z and A-Z, whose bits lie below 62.
    return characterBit(c) < (std::uint64_t(1) << kSharedBits);
}

std::uint64_t charactersOf(QStringView text)
{
    std::uint64_t set = 0;
    for (const QChar c : text)
        set |= characterBit(c.unicode());
    return set;
}

} // namespace

void SearchTexts::reserve(qsizetype texts, qsizetype characters)
{
    m_ends.reserve(texts);
    m_characterSets.reserve(texts);
    m_characters.reserve(characters);
}

void SearchTexts::append(QStringView text)
{
    m_characters.append(text);
    // The running total is the end of this text, and startOf(i) reads the previous entry, so text
    // i spans [m_ends[i-1], m_ends[i]).
    m_ends.append(m_characters.size());
    m_characterSets.append(charactersOf(text));
}

QStringView SearchTexts::at(qsizetype i) const
{
    const qsizetype start = startOf(i);
    return QStringView(m_characters).sliced(start, m_ends.at(i) - start);
}

bool SearchTexts::holds(qsizetype i, QStringView needle) const
{
    // Texts are short: an inlined search, not a library call each.
    const qsizetype start = startOf(i);
    const std::u16string_view text(reinterpret_cast<const char16_t *>(m_characters.constData()) + start,
                                   size_t(m_ends.at(i) - start));
    return text.find(
               std::u16string_view(reinterpret_cast<const char16_t *>(needle.utf16()), size_t(needle.size())))
           != std::u16string_view::npos;
}

void SearchTexts::markContaining(QStringView needle, QList<bool> &found) const
{
    if (needle.isEmpty()) {
        found.fill(true);
        return;
    }
    const std::uint64_t needleCharacters = charactersOf(needle);
    // For one such character the fingerprint test is exact, so no text needs reading.
    const bool bitAnswers = needle.size() == 1 && hasOwnBit(needle.front().unicode());
    const std::uint64_t *sets = m_characterSets.constData();
    bool *marks = found.data();
    for (qsizetype i = 0; i < m_ends.size(); ++i) {
        // Subset test first: for needle "ab" a text needs bits 10 and 11, and one lacking either
        // is skipped without reading its characters.
        if ((sets[i] & needleCharacters) == needleCharacters && (bitAnswers || holds(i, needle)))
            marks[i] = true;
    }
}

void SearchTexts::markContaining(QStringView needle, const QList<qsizetype> &among, QList<bool> &found) const
{
    // An empty needle is not singled out here: its set is 0 and the search finds it at position 0,
    // so every listed text is marked. found is indexed by text number, not by place in among.
    const std::uint64_t needleCharacters = charactersOf(needle);
    const bool bitAnswers = needle.size() == 1 && hasOwnBit(needle.front().unicode());
    const std::uint64_t *sets = m_characterSets.constData();
    bool *marks = found.data();
    for (const qsizetype i : among) {
        if ((sets[i] & needleCharacters) == needleCharacters && (bitAnswers || holds(i, needle)))
            marks[i] = true;
    }
}

} // namespace kestrio
