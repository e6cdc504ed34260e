#pragma once

class QWidget;

namespace kestrio {

// Where the keys go when what has them goes away (hidden, deleted, built anew): on, before
// it goes, with a focus event a screen reader takes (the object it is told of says it has
// the keys), so that what the reader was told last is what the next key acts on. Qt's own
// moves fall short of that: hidden with the keys, a widget hands them along the chain to a
// control nobody chose; cleared of them or destroyed with them, it tells the reader that it
// has them, the reader passes that by (it has them no more) and stays on a dead object,
// asking it in vain.
class KeysHandover {
public:
    // Whether the window's keys are on `widget` or inside it: the window's own record, so
    // that an inactive window counts too.
    [[nodiscard]] static bool areIn(const QWidget *widget);

    // The keys leave `leaving` for no control: where nothing was chosen, nothing is. The
    // window holds them, as a window activated with nothing focused does (the next Tab goes
    // to its first control), and a screen reader is told of the window.
    static void park(QWidget *leaving);

    // The keys leave `leaving` for the next control along the chain outside it, as Tab would
    // take them, or for the window (park) when there is none.
    static void passOn(QWidget *leaving);

    // `arriving` takes the place of `leaving`, built anew: the keys, if in `leaving`, go to
    // the control of `arriving` that Tab reaches at the place the one with the keys had among
    // those of `leaving` (the last when there are fewer now). `arriving` shows first where
    // its parent does: a widget a layout takes in shows only later, and a widget not shown
    // takes no keys. False when the keys were not in `leaving` or `arriving` has no control.
    static bool handTo(QWidget *leaving, QWidget *arriving);

private:
    KeysHandover() = delete;
};

} // namespace kestrio
