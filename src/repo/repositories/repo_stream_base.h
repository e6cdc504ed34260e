#pragma once

#include <QObject>

namespace kestrio {

// The signal half of RepoStream<T> (templates cannot declare signals).
class RepoStreamBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    // A new value is available through value().
    void valueChanged();
};

} // namespace kestrio
