/*
 * Test double for RepositoryApi that records every backend call with its arguments and leaves each
 * call pending until the test releases an answer. Each call owns a HeldCall whose PendingUpdate
 * gate the returned task awaits. release stores the answer and finishes the gate, and the task
 * then returns a copy of that answer. The destructor fails any call still held, so awaiting code
 * ends instead of waiting forever. coaDocs and sdsDocs build documentation data with a single kind
 * of document set.
 */
#pragma once

#include "repo/repositories/pending_update.h"
#include "repo/repositories/repository_api.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace kestrio::test {

// A backend call that waits until the test releases its answer.
template <typename Result> struct HeldCall {
    // Awaited by hold(); finished once release stores an answer.
    PendingUpdate gate{0};
    std::optional<Result> answer;

    void release(Result result)
    {
        // The answer is stored before the gate finishes, so a resumed hold() always finds it set.
        answer = std::move(result);
        gate.finish(true);
    }
    // True once any answer, success or failure, has been stored.
    [[nodiscard]] bool released() const { return answer.has_value(); }
    // The backend is gone: the call fails as it would on a lost connection.
    void failIfHeld()
    {
        // An already released call keeps its answer; only unanswered calls get the network
        // failure.
        if (!released())
            release(Result::failure(ApiErrorType::network));
    }
};

// Takes the shared_ptr by value, so the coroutine frame keeps the HeldCall alive even if the
// recording list goes away first.
template <typename Result> QCoro::Task<Result> hold(std::shared_ptr<HeldCall<Result>> call)
{
    co_await call->gate.untilFinished();
    // Copies the answer, so the stored one stays available for later checks and for released().
    co_return Result(*call->answer);
}

struct StatusCall {
    QString barcode;
    // Set from the call's arguments; -1 only in a default-made record.
    int filling = -1;
    int inUse = -1;
    QString shipTo;
    // Each record gets its own HeldCall, shared by the record and the task returned for it.
    std::shared_ptr<HeldCall<BarcodeStatusResult>> held = std::make_shared<HeldCall<BarcodeStatusResult>>();
};

struct DocsCall {
    QString materialNumber;
    QString sgUnique;
    std::shared_ptr<HeldCall<QelvoDocsResult>> held = std::make_shared<HeldCall<QelvoDocsResult>>();
};

struct BatchCall {
    QList<QelvoDocsIdentifier> identifiers;
    std::shared_ptr<HeldCall<QelvoDocsBatchResult>> held = std::make_shared<HeldCall<QelvoDocsBatchResult>>();
};

// Records every call; each answers only when the test releases it.
class FakeRepositoryApi : public RepositoryApi {
public:
    QList<std::shared_ptr<HeldCall<DeliveryResult>>> deliveryCalls;
    QList<StatusCall> statusCalls;
    QList<DocsCall> docsCalls;
    QList<BatchCall> batchCalls;

    FakeRepositoryApi() = default;
    FakeRepositoryApi(const FakeRepositoryApi &) = delete;
    FakeRepositoryApi &operator=(const FakeRepositoryApi &) = delete;
    // Whatever the test left unanswered fails, so that no caller waits for good.
    ~FakeRepositoryApi() override
    {
        for (const auto &call : std::as_const(deliveryCalls))
            call->failIfHeld();
        for (const StatusCall &call : std::as_const(statusCalls))
            call.held->failIfHeld();
        for (const DocsCall &call : std::as_const(docsCalls))
            call.held->failIfHeld();
        for (const BatchCall &call : std::as_const(batchCalls))
            call.held->failIfHeld();
    }

    QCoro::Task<DeliveryResult> deliveries() override
    {
        auto call = std::make_shared<HeldCall<DeliveryResult>>();
        deliveryCalls.append(call);
        return hold(call);
    }
    QCoro::Task<BarcodeStatusResult> updateBarcodeStatus(QString barcode, int fillingStatus, int inUseStatus,
                                                         QString shipTo) override
    {
        // The list stores a copy of the record, but the copy shares the same HeldCall, so
        // releasing through statusCalls reaches the task returned here.
        StatusCall call{barcode, fillingStatus, inUseStatus, shipTo};
        statusCalls.append(call);
        return hold(call.held);
    }
    QCoro::Task<QelvoDocsResult> qelvoDocs(QString materialNumber, QString sgUnique) override
    {
        DocsCall call{materialNumber, sgUnique};
        docsCalls.append(call);
        return hold(call.held);
    }
    QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QList<QelvoDocsIdentifier> identifiers) override
    {
        BatchCall call{identifiers};
        batchCalls.append(call);
        return hold(call.held);
    }

    // Releases the latest deliveries call.
    void answerDeliveries(DeliveryResult result) { deliveryCalls.last()->release(std::move(result)); }
    // Releases the most recent batch call; needs at least one recorded.
    void answerBatch(QelvoDocsBatchResult result) { batchCalls.last().held->release(std::move(result)); }
};

// Documents with only the certificate of analysis, or only the safety data sheet.
inline QelvoDocsData coaDocs(const QString &name, const QString &url)
{
    QelvoDocsData data;
    data.coaName = name;
    data.coa = url;
    return data;
}

inline QelvoDocsData sdsDocs(const QString &name, const QString &url)
{
    QelvoDocsData data;
    data.sdsName = name;
    data.sds = url;
    return data;
}

} // namespace kestrio::test
