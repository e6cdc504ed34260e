#include "theme/application_fonts.h"

#include "platform/memory/release_free_memory.h"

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
QByteArray fontFileData(const QResource &resource)
{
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
        const QResource resource(path);
        const QByteArray data = fontFileData(resource);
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
        // Registering reads most of the file (FreeType looks at every table), and those
        // pages would stay resident for the run, also for the faces never drawn. A face
        // drawn later reads what it needs again.
        if (resource.compressionAlgorithm() == QResource::NoCompression)
            releaseResidentPages(data.constData(), data.size());
    }
    registeredFamilies() = families;
    return families;
}

} // namespace kestrio
