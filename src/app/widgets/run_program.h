#pragma once

#include <functional>

class QWidget;

namespace kestrio {

// The program from its first line to the end of its event loop, as main() runs it. The
// start-up benchmark runs the same start: beforeShow sees the window just before it is
// first shown.
int runProgram(int &argc, char **argv, const std::function<void(QWidget &window)> &beforeShow = {});

} // namespace kestrio
