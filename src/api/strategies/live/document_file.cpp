#include "api/strategies/live/document_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

namespace kestrio {

namespace {

// Leaves room below the usual 255-byte limit of a file name.
constexpr qsizetype kMaxNameLength = 200;

// What QSaveFile::commit does at the end, for what has been written so far.
void flushToDisk(QSaveFile &file)
{
    if (!file.flush())
        return; // the commit reports it
#if defined(Q_OS_LINUX)
    ::fdatasync(file.handle());
#endif
}

} // namespace

QString DocumentFile::folder()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("kestrio-documents"));
}

std::optional<QString> DocumentFile::fileNameFor(const QString &reference)
{
    // A regular expression does not work on broken UTF-16 and would let separators through.
    if (!reference.isValidUtf16())
        return std::nullopt;
    // Read leniently: the name only has to be found, the fetch checks the address.
    const QUrl url(reference, QUrl::TolerantMode);
    const QString path = url.isValid() ? url.path() : QString();
    const QString raw = path.isEmpty() ? reference : path.section(u'/', -1);
    if (!raw.isValidUtf16())
        return std::nullopt;

    QString name;
    name.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char16_t unit = raw.at(i).unicode();
        const bool safe = (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z')
                          || (unit >= u'0' && unit <= u'9') || unit == u'.' || unit == u'_' || unit == u'-';
        if (QChar::isHighSurrogate(unit))
            ++i; // the pair is one character
        // A run of dots becomes one "_", so neither "." nor ".." can remain.
        if (unit == u'.' && i + 1 < raw.size() && raw.at(i + 1) == u'.') {
            while (i + 1 < raw.size() && raw.at(i + 1) == u'.')
                ++i;
            name += u'_';
            continue;
        }
        name += safe ? QChar(unit) : QChar(u'_');
    }
    // Windows opens a device, not a file, for these names whatever follows the dot.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\.|$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(name).hasMatch())
        name.prepend(u'_');
    if (!name.endsWith(kEnding))
        name += kEnding;
    if (name.size() > kMaxNameLength)
        name = name.left(kMaxNameLength - kEnding.size()) + kEnding;
    return name;
}

std::optional<QString> DocumentFile::localPathFor(const QString &reference)
{
    const std::optional<QString> name = fileNameFor(reference);
    if (!name)
        return std::nullopt;
    const QString dir = folder();
    if (QDir().mkpath(dir))
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString path = QDir(dir).filePath(*name);
    if (!isInFolder(path))
        return std::nullopt;
    return path;
}

bool DocumentFile::isInFolder(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    const QString parent = QDir(info.absolutePath()).canonicalPath();
    const QString documents = QDir(folder()).canonicalPath();
    return !documents.isEmpty() && parent == documents;
}

bool DocumentFile::isWholePdf(const QByteArray &bytes)
{
    constexpr qsizetype endWithin = 1024;
    return bytes.startsWith("%PDF-") && bytes.right(endWithin).contains("%%EOF");
}

std::optional<QString> DocumentFile::write(const QString &path, const QByteArray &bytes,
                                           const std::function<bool()> &carryOn)
{
    if (!isWholePdf(bytes))
        return QStringLiteral("the document is not a whole PDF file");
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("cannot create the folder of the document");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Unless committed, the temporary goes with the QSaveFile.
    const auto abandoned = [&file] {
        file.cancelWriting();
        return QStringLiteral("the write was abandoned");
    };
    // Written and flushed to the disk a piece at a time: the flush of a large
    // document on commit would otherwise take seconds that nothing can cut
    // short, and a stop waits for one piece at most.
    constexpr qsizetype piece = qsizetype(16) * 1024 * 1024;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        if (carryOn && !carryOn())
            return abandoned();
        const qsizetype length = std::min(piece, bytes.size() - at);
        if (file.write(bytes.constData() + at, length) != length) {
            file.cancelWriting();
            return file.errorString();
        }
        if (at + length < bytes.size())
            flushToDisk(file);
    }
    if (carryOn && !carryOn())
        return abandoned();
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace kestrio
