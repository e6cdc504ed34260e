#include "app/licence_registry.h"

#include <QFile>

namespace kestrio {

LicenceRegistry &LicenceRegistry::instance()
{
    static LicenceRegistry registry;
    return registry;
}

void LicenceRegistry::addCollector(Collector collector) { m_pending.append(std::move(collector)); }

QList<LicenceEntry> LicenceRegistry::licences()
{
    const QList<Collector> pending = std::exchange(m_pending, {});
    for (const Collector &collector : pending)
        m_collected.append(collector());
    return m_collected;
}

QList<LicenceEntry> LicenceRegistry::sourceSansLicence()
{
    QFile file(QStringLiteral(":/assets/fonts/SourceSans3-OFL.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return {LicenceEntry{{QStringLiteral("Source Sans 3")}, QString::fromUtf8(file.readAll())}};
}

} // namespace kestrio
