#pragma once

#include "support/fake_service.h"

#include <QStringList>

namespace kestrio::test {

// A stand-in for the CRM's objects interface on 127.0.0.1: records every
// request (method, URL with its query, headers, body) and answers each path
// as configured: any status, any body, or nothing at all.
class FakeCrm : public FakeService {
public:
    static constexpr char searchPath[] = "/crm/v3/objects/contacts/search";
    static constexpr char dealsPath[] = "/crm/v3/objects/deals";

    using FakeService::FakeService;

    // A search answer with these contact ids and total, and a well-formed created deal.
    [[nodiscard]] static QByteArray searchAnswer(const QStringList &contactIds, qint64 total);
    [[nodiscard]] static QByteArray dealAnswer(const QString &dealId = QStringLiteral("9001"));
    // The search finds contact "1501"; the deal is created.
    void useDefaultAnswers();
};

} // namespace kestrio::test
