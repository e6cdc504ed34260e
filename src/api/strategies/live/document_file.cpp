#include "api/strategies/live/document_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace kestrio {

namespace {

// Leaves room below the usual 255-byte limit of a file name.
constexpr qsizetype kMaxNameLength = 200;

} // namespace

QString DocumentFile::folder()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("kestrio-documents"));
}

QString DocumentFile::fileNameFor(const QString &reference)
{
    // Read leniently: the name only has to be found, the fetch checks the address.
    const QUrl url(reference, QUrl::TolerantMode);
    QString name;
    const QString path = url.isValid() ? url.path() : QString();
    if (path.isEmpty())
        name = reference;
    else
        name = path.section(u'/', -1);
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
    name.replace(unsafe, QStringLiteral("_"));
    name.replace(dots, QStringLiteral("_"));
    // Windows opens a device, not a file, for these names whatever follows the dot.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\.|$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(name).hasMatch())
        name.prepend(u'_');
    if (!name.endsWith(QLatin1StringView(".pdf")))
        name += QLatin1StringView(".pdf");
    if (name.size() > kMaxNameLength)
        name = name.left(kMaxNameLength - 4) + QLatin1StringView(".pdf");
    return name;
}

QString DocumentFile::localPathFor(const QString &reference)
{
    const QString dir = folder();
    if (QDir().mkpath(dir))
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QDir(dir).filePath(fileNameFor(reference));
}

std::optional<QString> DocumentFile::write(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("cannot create the folder of the document");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace kestrio
