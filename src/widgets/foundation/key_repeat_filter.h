#pragma once

#include <QEvent>
#include <QObject>

#include <optional>

class QCoreApplication;

namespace kestrio {

// Return, Enter and Space act once per press in the whole program, as Qt's buttons do. A
// repeated press of one of them that reaches a widget is dropped (accepted, not delivered)
// unless the widget types it as text: Space in an editable line edit, spin box or combo
// box, and all three in an editable text edit. The arrows and typing keep repeating,
// shortcuts are looked up as before, and a repeated release is left to the control (one
// that acts on the release checks it). Each control of ours drops such repeats itself
// too; this catches the ones Qt's own widgets act on.
//
// It also makes a held key's repeats read as repeats everywhere. X sends a repeat as a
// release and a press with the same timestamp; Qt tells one only by finding the press
// queued behind the release, and when the program is busy the press may not be there yet:
// the pair then arrives as an ordinary release and a new press, and every control that
// ignores repeats acts again. A spontaneous press of the key just released, with that
// release's timestamp, goes on as a repeat (and so, on a widget that does not type it, is
// dropped). Events without a timestamp (0) are left as they are: nothing tells them apart.
class KeyRepeatFilter : public QObject {
    Q_OBJECT
public:
    // One filter for the whole application; a second call adds none.
    static void install(QCoreApplication &app);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyRepeatFilter(QObject *parent);

    struct Stroke {
        QEvent::Type type;
        int key;
        quint64 timestamp;
    };
    // The last key event from the window system, seen once per receiver as it propagates.
    std::optional<Stroke> m_last;
};

} // namespace kestrio
