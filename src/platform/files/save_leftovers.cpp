#include "platform/files/save_leftovers.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace kestrio {

namespace {

constexpr qsizetype kSuffixLetters = 6;

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isLeftoverOf(const QString &candidate, const QString &fileName)
{
    if (candidate.size() != fileName.size() + 1 + kSuffixLetters || !candidate.startsWith(fileName)
        || candidate.at(fileName.size()) != u'.')
        return false;
    const QStringView suffix = QStringView(candidate).sliced(fileName.size() + 1);
    return std::all_of(suffix.begin(), suffix.end(), isAsciiLetter);
}

} // namespace

QStringList SaveLeftovers::remove(const QString &folder, const QStringList &fileNames)
{
    QStringList removed;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return removed;
    const QStringList candidates = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &candidate : candidates) {
        const bool ours = std::any_of(fileNames.begin(), fileNames.end(),
                                      [&](const QString &name) { return isLeftoverOf(candidate, name); });
        if (ours && QFile::remove(dir.filePath(candidate)))
            removed.append(candidate);
    }
    return removed;
}

} // namespace kestrio
