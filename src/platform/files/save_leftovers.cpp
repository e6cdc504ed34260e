/*
 * Finds files in one folder named as another name plus a dot and six ASCII letters, and deletes
 * those whose base name the caller's predicate accepts: an exact list for remove, a name ending
 * for removeEndingIn. Files that fail to delete are not in the returned list.
 */
#include "platform/files/save_leftovers.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <optional>

namespace kestrio {

namespace {

constexpr qsizetype kSuffixLetters = 6;

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The name of the file the candidate is a temporary of, or none.
std::optional<QStringView> savedName(const QString &candidate)
{
    // For "report.pdf.AbCdEf" (17 characters) nameLength is 10 and the base is "report.pdf"; names
    // of seven characters or fewer are rejected before at() is reached.
    const qsizetype nameLength = candidate.size() - 1 - kSuffixLetters;
    if (nameLength <= 0 || candidate.at(nameLength) != u'.')
        return std::nullopt;
    const QStringView suffix = QStringView(candidate).sliced(nameLength + 1);
    if (!std::all_of(suffix.begin(), suffix.end(), isAsciiLetter))
        return std::nullopt;
    return QStringView(candidate).first(nameLength);
}

template <typename IsOurs> QStringList removeLeftovers(const QString &folder, IsOurs isOurs)
{
    QStringList removed;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return removed;
    // Hidden is included so that temporaries of dot-named files, which Qt hides on Unix, are found
    // too.
    const QStringList candidates = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &candidate : candidates) {
        const std::optional<QStringView> name = savedName(candidate);
        if (name && isOurs(*name) && QFile::remove(dir.filePath(candidate)))
            removed.append(candidate);
    }
    return removed;
}

} // namespace

QStringList SaveLeftovers::remove(const QString &folder, const QStringList &fileNames)
{
    return removeLeftovers(folder, [&](QStringView name) { return fileNames.contains(name); });
}

QStringList SaveLeftovers::removeEndingIn(const QString &folder, const QString &ending)
{
    // An empty ending would match every base name, so it removes nothing.
    if (ending.isEmpty())
        return {};
    return removeLeftovers(folder, [&](QStringView name) { return name.endsWith(ending); });
}

} // namespace kestrio
