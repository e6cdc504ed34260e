#pragma once

#include "widgets/foundation/key_stroke_gate.h"

#include <QApplication>

namespace kestrio {

// The program's application. Every event passes its notify before any event filter or
// widget sees it, so the rules that must hold whatever else listens (a screen reader's
// bridge installs a filter of its own) live there: which key events may act at all.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    // What the program sets up before its first window: the theme, the keys moved by Tab
    // or a shortcut shown in view, and the catalogue of the system's language. Once.
    void setUp();

    bool notify(QObject *receiver, QEvent *event) override;

private:
    KeyStrokeGate m_keys;
    bool m_setUp = false;
};

} // namespace kestrio
