#include "theme/application_fonts.h"

#include <QDebug>
#include <QDirIterator>
#include <QFontDatabase>

#include <optional>

namespace kestrio {

namespace {

std::optional<QStringList> &registeredFamilies()
{
    static std::optional<QStringList> families;
    return families;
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
        const int id = QFontDatabase::addApplicationFont(path);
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
