#pragma once

#include <QWidget>

namespace kestrio {

// Shown when the protected storage cannot be repaired. Fixed English texts: the
// catalogue may be what is broken, and the page offers no control.
class StorageErrorPage : public QWidget {
    Q_OBJECT
public:
    explicit StorageErrorPage(QWidget *parent = nullptr);

    static QString title();
    static QString message();
};

} // namespace kestrio
