/*
 * Converts one scan-history entry to and from its JSON object, formats its time, and gives it a
 * text form and a hash. fromJson reads every key through one JsonObjectReader and keeps going
 * after a bad key, so the reader's state alone decides at the end whether an entry is returned.
 */
#include "scan/model/scanned_item.h"

#include "common/user/record_text.h"
#include "platform/json/json_object_reader.h"
#include "platform/json/json_value.h"
#include "platform/records/iso_date_time.h"

#include <QHashFunctions>

namespace kestrio {

JsonObject ScannedItem::toJson() const
{
    return JsonObject{
        {QStringLiteral("barcode"), barcode},
        {QStringLiteral("couldBeCylinderNumber"), JsonValue(couldBeCylinderNumber)},
        {QStringLiteral("scanTime"), formatScanTime(scanTime)},
        {QStringLiteral("productName"), productName},
    };
}

std::optional<ScannedItem> ScannedItem::fromJson(const JsonObject &json, QString *error)
{
    JsonObjectReader reader(json, QStringLiteral("ScannedItem"));
    ScannedItem item;
    // The default only lets reading go on to the end; whether this value ever reaches a caller
    // rests on reader.ok() below.
    item.barcode = reader.requiredString(QStringLiteral("barcode")).value_or(QString());
    item.couldBeCylinderNumber = reader.requiredBool(QStringLiteral("couldBeCylinderNumber")).value_or(false);
    if (const std::optional<QString> time = reader.requiredString(QStringLiteral("scanTime"))) {
        const records::Result<QDateTime> parsed = records::IsoDateTime::parse(*time);
        // A parsed time is turned to local time, as scanTime holds; a time that does not parse
        // fails the reader under "scanTime".
        if (parsed.ok())
            item.scanTime = parsed.value().toLocalTime();
        else
            reader.fail(QStringLiteral("scanTime"), QStringLiteral("not an ISO-8601 date-time"));
    }
    item.productName = reader.requiredString(QStringLiteral("productName")).value_or(QString());
    // Any failure above discards the whole entry, with the reader's message handed out when the
    // caller asked for one.
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return item;
}

QString ScannedItem::formatScanTime(const QDateTime &time)
{
    // Converting to local first makes a time given in another zone come out as the same local
    // clock reading; milliseconds are kept and no offset is written.
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString ScannedItem::toString() const
{
    using namespace record_text;
    return join(
        "ScannedItem",
        {field("barcode", barcode), field("couldBeCylinderNumber", couldBeCylinderNumber),
         field("scanTime", scanTime.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))),
         field("productName", productName)});
}

size_t qHash(const ScannedItem &item, size_t seed)
{
    // Hashes the same four fields the defaulted == compares, so equal entries always hash alike.
    return qHashMulti(seed, item.barcode, item.couldBeCylinderNumber, item.scanTime, item.productName);
}

} // namespace kestrio
