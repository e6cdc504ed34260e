/*
 * Builds an unchangeable per-locale catalogue from a JSON object compiled into the program's
 * resources. fromResource maps the locale name to a resource path and passes the bytes to
 * fromJson. fromJson checks that "@@locale" names the requested locale and skips every key
 * beginning with "@". It turns each remaining string into a fixed message and each object into
 * plural cases. Any problem throws std::runtime_error through fail, so a catalogue is either
 * complete or not created at all.
 */
#include "intl/message_lookup.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <stdexcept>

namespace kestrio {

namespace {

// The text reads "catalogue <name>: <reason>", so a log line identifies the locale. Being
// noreturn, it lets callers such as pluralText go on as if the check had passed.
[[noreturn]] void fail(const QString &localeName, const QString &what)
{
    throw std::runtime_error(QStringLiteral("catalogue %1: %2").arg(localeName, what).toStdString());
}

std::optional<QString> pluralText(const QJsonObject &cases, const char *name, const QString &localeName)
{
    // An absent case gives an empty optional. A present case that is not a string, null included,
    // throws.
    const QJsonValue value = cases.value(QLatin1String(name));
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isString())
        fail(localeName, QStringLiteral("plural case %1 is not a text").arg(QLatin1String(name)));
    return value.toString();
}

// Any key outside the six case names fails the whole catalogue, so a misspelt case such as "ones"
// is not silently ignored.
PluralCases pluralFromJson(const QJsonObject &object, const QString &localeName)
{
    static const QStringList known{QStringLiteral("zero"), QStringLiteral("one"),  QStringLiteral("two"),
                                   QStringLiteral("few"),  QStringLiteral("many"), QStringLiteral("other")};
    for (const QString &name : object.keys()) {
        if (!known.contains(name))
            fail(localeName, QStringLiteral("unknown plural case %1").arg(name));
    }
    PluralCases cases;
    cases.zero = pluralText(object, "zero", localeName);
    cases.one = pluralText(object, "one", localeName);
    cases.two = pluralText(object, "two", localeName);
    cases.few = pluralText(object, "few", localeName);
    cases.many = pluralText(object, "many", localeName);
    // Only "other" is required, because PluralCases::select falls back to it for every missing
    // case.
    const auto other = pluralText(object, "other", localeName);
    if (!other)
        fail(localeName, QStringLiteral("plural message without an other text"));
    cases.other = *other;
    return cases;
}

} // namespace

MessageLookup::MessageLookup(QString localeName, QStringList keys, QHash<QString, CatalogueMessage> messages)
    : m_localeName(std::move(localeName))
    , m_keys(std::move(keys))
    , m_messages(std::move(messages))
{
}

QString MessageLookup::resourcePath(const QString &localeName)
{
    // Example: "de_AT" becomes ":/messages/messages_de-AT.json".
    QString fileName = localeName;
    fileName.replace(u'_', u'-');
    return QStringLiteral(":/messages/messages_") % fileName % QStringLiteral(".json");
}

std::unique_ptr<const MessageLookup> MessageLookup::fromResource(const QString &localeName)
{
    QFile file(resourcePath(localeName));
    // A locale with no resource throws here rather than returning null; _findExact catches the
    // exception, logs it and reports no catalogue.
    if (!file.open(QIODevice::ReadOnly))
        fail(localeName, QStringLiteral("not in the program"));
    return fromJson(file.readAll(), localeName);
}

std::unique_ptr<const MessageLookup> MessageLookup::fromJson(const QByteArray &json,
                                                             const QString &localeName)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Fails on a parse error and also on valid JSON whose top level is not an object.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        fail(localeName, QStringLiteral("not a JSON object: %1").arg(error.errorString()));
    const QJsonObject object = document.object();
    // A missing or non-string "@@locale" reads as an empty QString, which matches no name in the
    // catalogue list.
    if (object.value(QStringLiteral("@@locale")).toString() != localeName)
        fail(localeName, QStringLiteral("names another locale"));

    QStringList keys;
    QHash<QString, CatalogueMessage> messages;
    // QJsonObject keeps its keys in code-unit order, which is catalogue order.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // Every key starting with "@", "@@locale" included, is metadata: it is neither stored nor
        // listed in keys.
        if (it.key().startsWith(u'@'))
            continue;
        // Numbers, booleans, arrays and null fail the whole catalogue.
        if (it.value().isString())
            messages.insert(it.key(), CatalogueMessage(it.value().toString()));
        else if (it.value().isObject())
            messages.insert(it.key(), CatalogueMessage(pluralFromJson(it.value().toObject(), localeName)));
        else
            fail(localeName, QStringLiteral("message %1 is neither a text nor a plural").arg(it.key()));
        // A key is appended only after its message is accepted, so keys and the hash always hold
        // the same set.
        keys.append(it.key());
    }
    // The constructor is private, so std::make_unique cannot reach it and new is called directly.
    return std::unique_ptr<const MessageLookup>(
        new MessageLookup(localeName, std::move(keys), std::move(messages)));
}

const CatalogueMessage *MessageLookup::message(const QString &key) const
{
    const auto it = m_messages.constFind(key);
    // Points into m_messages, which never changes after construction, so the pointer lasts as long
    // as the catalogue.
    return it == m_messages.constEnd() ? nullptr : &*it;
}

} // namespace kestrio
