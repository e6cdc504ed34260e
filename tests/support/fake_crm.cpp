/*
 * Builds JSON bodies shaped like the CRM's contact search and created deal with JsonObject and
 * JsonWriter, and installs them as the defaults of a FakeCrm. searchAnswer and dealAnswer are
 * static, so a test can build variants with other ids or totals and pass them to setAnswer itself.
 * useDefaultAnswers uses them with fixed values.
 */
#include "support/fake_crm.h"

#include "platform/json/json_value.h"
#include "platform/json/json_writer.h"

namespace kestrio::test {

QByteArray FakeCrm::searchAnswer(const QStringList &contactIds, qint64 total)
{
    // Each id gives one result with the same email, a null firstname and fixed timestamps. total
    // is written as given, so it need not match the number of results: an empty list with total 3
    // gives no results but "total": 3.
    JsonArray results;
    for (const QString &id : contactIds) {
        results.append(JsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("properties"),
             JsonObject{{QStringLiteral("email"), QStringLiteral("buyer@example.com")},
                        {QStringLiteral("firstname"), JsonValue()}}},
            {QStringLiteral("createdAt"), QStringLiteral("2024-01-02T03:04:05.678Z")},
            {QStringLiteral("updatedAt"), QStringLiteral("2024-02-03T04:05:06.789Z")},
            {QStringLiteral("archived"), false},
        });
    }
    return JsonWriter::write(
        JsonObject{{QStringLiteral("total"), total}, {QStringLiteral("results"), results}});
}

QByteArray FakeCrm::dealAnswer(const QString &dealId)
{
    return JsonWriter::write(JsonObject{
        {QStringLiteral("id"), dealId},
        {QStringLiteral("properties"),
         JsonObject{{QStringLiteral("dealname"), QStringLiteral("qelvo app - RFQ")}}},
        {QStringLiteral("createdAt"), QStringLiteral("2024-03-01T10:00:00Z")},
        {QStringLiteral("updatedAt"), QStringLiteral("2024-03-01T10:00:00Z")},
        {QStringLiteral("archived"), false},
    });
}

void FakeCrm::useDefaultAnswers()
{
    setAnswer(QString::fromLatin1(searchPath), Answer::json(searchAnswer({QStringLiteral("1501")}, 1)));
    // 201 for a created deal, with the default deal id "9001".
    setAnswer(QString::fromLatin1(dealsPath), Answer::json(dealAnswer(), 201));
}

} // namespace kestrio::test
