#pragma once

#include <QCoroTask>

#include <memory>
#include <optional>
#include <utility>

namespace kestrio::test {

// Starts a task without awaiting it; the returned slot holds its answer once it ends, so
// that a test can let the clock or the fake backend move in between.
template <typename T> std::shared_ptr<std::optional<T>> launch(QCoro::Task<T> task)
{
    auto slot = std::make_shared<std::optional<T>>();
    [](QCoro::Task<T> running, std::shared_ptr<std::optional<T>> answer) -> QCoro::Task<void> {
        *answer = co_await std::move(running);
    }(std::move(task), slot);
    return slot;
}

} // namespace kestrio::test
