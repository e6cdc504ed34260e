#include "theme/application_fonts.h"

#include <QDebug>
#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>

#include <optional>

namespace kestrio {

namespace {

std::optional<QStringList> &registeredFamilies()
{
    static std::optional<QStringList> families;
    return families;
}

// The file's bytes where the resource keeps them. The database holds on to what it is
// given for the whole run, and a file it opens itself it reads into memory, once at
// registration and again for each face drawn; an uncompressed resource is handed over
// in place instead.
QByteArray fontFileData(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    return resource.uncompressedData();
}

} // namespace

bool applicationFontsRegistered()
{
    return registeredFamilies().has_value();
}

QStringList registerApplicationFonts()
{
    if (const std::optional<QStringList> &done = registeredFamilies())
        return *done;
    QStringList families;
    QDirIterator it(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray data = fontFileData(path);
        const int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
        if (id < 0) {
            qWarning() << "Could not load font" << path;
            continue;
        }
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (!families.contains(family)) {
                families.append(family);
            }
        }
    }
    registeredFamilies() = families;
    return families;
}

} // namespace kestrio
