/*
 * Keeps licence collectors pending until licences() is asked for. It then runs each pending
 * collector once and keeps what it returns, so later calls return the stored entries plus those of
 * any collectors added since.
 */
#include "app/licence_registry.h"

#include <QFile>

namespace kestrio {

LicenceRegistry &LicenceRegistry::instance()
{
    static LicenceRegistry registry;
    return registry;
}

void LicenceRegistry::addCollector(Collector collector)
{
    m_pending.append(std::move(collector));
}

QList<LicenceEntry> LicenceRegistry::licences()
{
    // The pending list is emptied before the collectors run, so no collector runs twice across
    // repeated calls.
    const QList<Collector> pending = std::exchange(m_pending, {});
    for (const Collector &collector : pending)
        m_collected.append(collector());
    return m_collected;
}

namespace {

QList<LicenceEntry> fontLicence(const QString &family, const QString &path)
{
    QFile file(path);
    // An unreadable file adds no entry at all, rather than an entry with empty text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return {LicenceEntry{{family}, QString::fromUtf8(file.readAll())}};
}

} // namespace

QList<LicenceEntry> LicenceRegistry::sourceSansLicence()
{
    return fontLicence(QStringLiteral("Source Sans 3"), QStringLiteral(":/assets/fonts/SourceSans3-OFL.txt"));
}

QList<LicenceEntry> LicenceRegistry::robotoLicence()
{
    return fontLicence(QStringLiteral("Roboto"), QStringLiteral(":/assets/fonts/Roboto-OFL.txt"));
}

} // namespace kestrio
