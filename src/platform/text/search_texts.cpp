#include "platform/text/search_texts.h"

#include <string_view>

namespace kestrio {

void SearchTexts::reserve(qsizetype texts, qsizetype characters)
{
    m_ends.reserve(texts);
    m_characters.reserve(characters);
}

void SearchTexts::append(QStringView text)
{
    m_characters.append(text);
    m_ends.append(m_characters.size());
}

QStringView SearchTexts::at(qsizetype i) const
{
    const qsizetype start = startOf(i);
    return QStringView(m_characters).sliced(start, m_ends.at(i) - start);
}

void SearchTexts::markContaining(QStringView needle, QList<bool> &found) const
{
    if (needle.isEmpty()) {
        found.fill(true);
        return;
    }
    bool *marks = found.data();
    if (needle.size() == 1) {
        // The first key typed: most texts hold the character, so a search
        // call per match costs more than reading each text up to its first.
        const char16_t wanted = needle.front().unicode();
        const char16_t *characters = reinterpret_cast<const char16_t *>(m_characters.constData());
        const qsizetype *ends = m_ends.constData();
        qsizetype start = 0;
        for (qsizetype text = 0; text < m_ends.size(); ++text) {
            const qsizetype end = ends[text];
            for (qsizetype at = start; at < end; ++at) {
                if (characters[at] == wanted) {
                    marks[text] = true;
                    break;
                }
            }
            start = end;
        }
        return;
    }
    // One pass over the whole buffer; a match that runs over a text's end
    // does not count, and a text found once needs no further look.
    const QStringView all(m_characters);
    qsizetype text = 0;
    qsizetype from = 0;
    while (text < m_ends.size()) {
        const qsizetype at = all.indexOf(needle, from);
        if (at < 0)
            break;
        while (m_ends.at(text) <= at)
            ++text;
        if (at + needle.size() <= m_ends.at(text))
            marks[text] = true;
        from = m_ends.at(text);
        ++text;
    }
}

void SearchTexts::markContaining(QStringView needle, const QList<qsizetype> &among, QList<bool> &found) const
{
    // Texts are short and tens of thousands: an inlined search per text, not
    // a library call each.
    bool *marks = found.data();
    const std::u16string_view wanted(reinterpret_cast<const char16_t *>(needle.utf16()),
                                     size_t(needle.size()));
    const char16_t *characters = reinterpret_cast<const char16_t *>(m_characters.constData());
    for (const qsizetype i : among) {
        const qsizetype start = startOf(i);
        if (std::u16string_view(characters + start, size_t(m_ends.at(i) - start)).find(wanted)
            != std::u16string_view::npos)
            marks[i] = true;
    }
}

} // namespace kestrio
