#pragma once

#include "intl/message_lookup.h"

#include <QString>
#include <QStringList>

namespace kestrio {

// The names of the catalogues compiled into the program, in code-unit order.
const QStringList &catalogueLocaleNames();

// Makes the catalogue that fits the name available to the message look-up.
// Completes at once: true when one of the catalogues fits the name as written,
// in its canonical form or by its language alone, false otherwise (then nothing
// changes).
bool initializeMessages(const QString &localeName);

// The finder handed to the registration: the catalogue that fits the name, or none.
const MessageLookup *_findGeneratedMessagesFor(const QString &locale);
// Whether a catalogue exists for exactly this name; creating it may fail.
bool _messagesExistFor(const QString &locale);
// The catalogue of the first equal name, created at its first use; none when
// no name is equal or the catalogue cannot be read.
const MessageLookup *_findExact(const QString &localeName);

} // namespace kestrio
