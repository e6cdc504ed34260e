#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace kestrio {

// Runs work on a thread of the global pool and resumes the awaiting
// coroutine on its own thread (the UI thread) with the result, moved, never
// copied: large answers are decoded there so that the window keeps
// answering. work gets no object of the caller's thread: it must own or
// share immutably what it reads, and must not throw. Make the task in a
// statement of its own and co_await it apart (co_await std::move(task)):
// g++ 12 destroys a temporary work of the awaited expression twice.
template <typename Work> QCoro::Task<std::invoke_result_t<Work &>> onWorkerThread(Work work)
{
    using Result = std::invoke_result_t<Work &>;
    struct Shared {
        explicit Shared(Work w)
            : work(std::move(w))
        {
        }
        Work work;
        std::optional<Result> result;
        QPromise<void> done;
    };
    const auto shared = std::make_shared<Shared>(std::move(work));
    const QFuture<void> finished = shared->done.future();
    shared->done.start();
    QThreadPool::globalInstance()->start([shared] {
        shared->result.emplace(shared->work());
        shared->done.finish();
    });
    co_await finished;
    co_return Result(std::move(*shared->result));
}

} // namespace kestrio
