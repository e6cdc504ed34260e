/*
 * Turns outside input into one file name in a fixed order of passes. It keeps the last segment
 * after either kind of slash, replaces special characters, and trims dots and spaces. It then
 * shortens the name to maxLength, keeping a short extension, and guards against device names; an
 * empty result gives fallback.
 */
#include "platform/files/safe_file_name.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kestrio {

QString SafeFileName::from(QStringView name, const QString &fallback)
{
    // The last segment only: no folders, no "..".
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    // Taking the later of the two separators handles mixed input: for "a/b\c.txt" slash is 3 and
    // the segment is "c.txt".
    QStringView segment = slash >= 0 ? name.sliced(slash + 1) : name;

    QString result;
    result.reserve(segment.size());
    for (const QChar c : segment) {
        const char16_t u = c.unicode();
        const bool special = u < 0x20 || u == 0x7f || u == u'<' || u == u'>' || u == u':' || u == u'"'
                             || u == u'|' || u == u'?' || u == u'*' || c.isSurrogate()
                             || c.category() == QChar::Other_Format;
        result.append(special ? QChar(u'_') : c);
    }
    // This also turns "." and ".." into empty names, which end as fallback.
    while (result.startsWith(u'.') || result.startsWith(u' '))
        result.remove(0, 1);
    while (result.endsWith(u'.') || result.endsWith(u' '))
        result.chop(1);
    if (result.size() > maxLength) {
        // Keep the extension, which decides how the file is opened.
        const qsizetype dot = result.lastIndexOf(u'.');
        // For a 150-character name ending in ".pdf", extension is 4, so 116 stem characters are
        // kept plus ".pdf".
        const qsizetype extension = dot > 0 && result.size() - dot <= 10 ? result.size() - dot : 0;
        result = result.left(maxLength - extension) + result.right(extension);
    }
    static const QStringList devices = {u"CON"_s, u"PRN"_s, u"AUX"_s, u"NUL"_s};
    // Only the part before the first dot counts, so "Com1.log" gives stem "COM1" and is guarded
    // too.
    const QString stem = result.section(u'.', 0, 0).trimmed().toUpper();
    const bool numberedDevice = stem.size() == 4 && (stem.startsWith(u"COM") || stem.startsWith(u"LPT"))
                                && stem[3] >= u'0' && stem[3] <= u'9';
    if (devices.contains(stem) || numberedDevice)
        result.prepend(u'_');
    return result.isEmpty() ? fallback : result;
}

} // namespace kestrio
