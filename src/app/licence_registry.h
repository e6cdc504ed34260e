#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kestrio {

struct LicenceEntry {
    QStringList packages;
    QString text; // paragraphs separated by line breaks

    bool operator==(const LicenceEntry &) const = default;
};

// The licences the program carries. Collectors run only when the list is first asked
// for, so start-up never reads the licence files.
class LicenceRegistry {
public:
    using Collector = std::function<QList<LicenceEntry>()>;

    static LicenceRegistry &instance();

    void addCollector(Collector collector);
    // Runs the collectors not yet run and returns every entry so far.
    QList<LicenceEntry> licences();
    int pendingCollectors() const { return static_cast<int>(m_pending.size()); }

    // The Open Font Licence of the Source Sans 3 family, from the program's assets.
    static QList<LicenceEntry> sourceSansLicence();
    // The Open Font Licence of the Roboto family of the page titles.
    static QList<LicenceEntry> robotoLicence();

private:
    QList<Collector> m_pending;
    QList<LicenceEntry> m_collected;
};

} // namespace kestrio
