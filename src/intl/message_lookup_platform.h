#pragma once

#include "intl/message_lookup.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kestrio {

// The process-wide message look-up. Until a catalogue is first accepted a
// placeholder answers every look-up with the caller's default; from then on a
// registry of catalogues by locale name answers for the current locale.
class MessageLookupPlatform {
public:
    using Finder = std::function<const MessageLookup *(const QString &)>;

    // Replaces the placeholder the first time; later calls do nothing.
    static void installCompositeLookup();
    static bool isCompositeInstalled();
    // The names the registry holds, sorted.
    static QStringList registeredLocales();

    // Asks the finder for the catalogue of the name's canonical form and
    // registers it under the name and that form; a registered name is left alone.
    static void addLocale(const QString &localeName, const Finder &finder);

    // The catalogue that answers for the current locale, if any.
    static const MessageLookup *currentCatalogue();

    // The current locale's text for the key, or the default.
    static QString lookupMessage(const QString &defaultText, const QString &key);
    // The current locale's plural text for the key and count; none where no
    // catalogue answers with a plural message.
    static std::optional<QString> lookupPlural(const QString &key, qint64 count);

private:
    MessageLookupPlatform() = delete;
};

} // namespace kestrio
