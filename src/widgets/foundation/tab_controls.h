#pragma once

#include <QList>

class QWidget;

namespace kestrio {

// The controls that Tab reaches inside `scope` (the scope itself first, when it takes the
// focus), in the order of the focus chain: enabled, shown within the scope, taking Tab
// focus, and not handing their focus to a proxy (the proxy stands in the chain itself).
QList<QWidget *> tabControlsIn(QWidget *scope);

// The first of them, or nullptr.
QWidget *firstTabControlIn(QWidget *scope);

} // namespace kestrio
