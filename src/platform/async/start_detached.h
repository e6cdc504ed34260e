#pragma once

#include <QCoroTask>
#include <QDebug>
#include <QString>

#include <exception>
#include <utility>

namespace kestrio {

// Starts a task nobody awaits. A task that is not awaited would lose its
// exception; this one reports it to the debug console under what it was for.
// The task must keep alive (or check) whatever it touches after a co_await.
template <typename T> void startDetached(QCoro::Task<T> task, QString what)
{
    [](QCoro::Task<T> started, QString label) -> QCoro::Task<> {
        try {
            co_await std::move(started);
        } catch (const std::exception &error) {
            qWarning().noquote() << label << "failed:" << error.what();
        } catch (...) {
            qWarning().noquote() << label << "failed";
        }
    }(std::move(task), std::move(what));
}

} // namespace kestrio
