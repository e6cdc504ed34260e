#pragma once

#include <QWidget>

namespace kestrio {

// The nearest widget of type T among `w` and its parents; nullptr when there is none.
template <typename T> T *findAncestor(const QWidget *w)
{
    for (QWidget *p = const_cast<QWidget *>(w); p != nullptr; p = p->parentWidget()) {
        if (auto *hit = qobject_cast<T *>(p)) {
            return hit;
        }
    }
    return nullptr;
}

// The outermost widget of type T among `w` and its parents; nullptr when there is none.
template <typename T> T *findOutermostAncestor(const QWidget *w)
{
    T *found = nullptr;
    for (QWidget *p = const_cast<QWidget *>(w); p != nullptr; p = p->parentWidget()) {
        if (auto *hit = qobject_cast<T *>(p)) {
            found = hit;
        }
    }
    return found;
}

} // namespace kestrio
