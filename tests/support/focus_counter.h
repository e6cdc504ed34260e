#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace kestrio::test {

// Counts the times a widget gets the focus, for checks that the focus never passed by it.
class FocusCounter : public QObject {
public:
    explicit FocusCounter(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn)
            ++count;
        return false;
    }
};

} // namespace kestrio::test
