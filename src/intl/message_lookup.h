#pragma once

#include "intl/catalogue_message.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace kestrio {

// The catalogue of one locale: a map from message key to message, built once
// from the catalogue compiled into the program and never changed afterwards.
class MessageLookup {
public:
    // Reads ":/messages/messages_<name with '-' for '_'>.json". Throws
    // std::runtime_error when the catalogue is missing or malformed, or names
    // another locale.
    static std::unique_ptr<const MessageLookup> fromResource(const QString &localeName);
    // The same from JSON text; the resource path is only used in messages.
    static std::unique_ptr<const MessageLookup> fromJson(const QByteArray &json, const QString &localeName);

    static QString resourcePath(const QString &localeName);

    QString localeName() const { return m_localeName; }
    // Its text form is its locale name.
    QString toString() const { return m_localeName; }

    // Keys in catalogue order.
    const QStringList &keys() const { return m_keys; }
    const CatalogueMessage *message(const QString &key) const;

private:
    MessageLookup(QString localeName, QStringList keys, QHash<QString, CatalogueMessage> messages);

    QString m_localeName;
    QStringList m_keys;
    QHash<QString, CatalogueMessage> m_messages;
};

} // namespace kestrio
