#include "platform/text/search_texts.h"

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
    // One pass over the whole buffer; a match that runs over a text's end
    // does not count, and a text found once needs no further look.
    const QStringView all(m_characters);
    bool *marks = found.data();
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
    bool *marks = found.data();
    for (const qsizetype i : among) {
        if (at(i).contains(needle))
            marks[i] = true;
    }
}

} // namespace kestrio
