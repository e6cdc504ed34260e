#pragma once

#include <QCoroTask>
#include <QObject>
#include <QVariant>

// Collects a task's result; a probe that went away first receives nothing.
struct ResultProbe : QObject {
    bool done = false;
    QVariant value;
};

inline void watch(QCoro::Task<QVariant> &&task, ResultProbe *probe)
{
    QCoro::connect(std::move(task), probe, [probe](const QVariant &v) {
        probe->done = true;
        probe->value = v;
    });
}
