#pragma once

#include <QCoroTask>

#include <utility>

namespace kestrio::test {

// Runs a coroutine to its end on a nested event loop, for tests that drive one from a
// plain test function.
template <typename T> T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

} // namespace kestrio::test
