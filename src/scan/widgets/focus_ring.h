#pragma once

#include "widgets/foundation/focus_mark_overlay.h"

#include <QPointer>

class QAbstractButton;

namespace kestrio {

// A visible keyboard-focus mark for a painted button that draws none of its
// own, and Enter/Return pressing it like Space (once per press: the program's key
// gate holds a held key's repeats back). Lies over the button, takes no input, and
// shows only while the button has the focus.
class FocusRing : public FocusMarkOverlay {
    Q_OBJECT
public:
    // Becomes a child of the button.
    explicit FocusRing(QAbstractButton *button, double radius = 8);

    // Draws the two-tone ring (primary outside, white inside) inside rect, so
    // it shows on light and on primary-coloured surfaces alike.
    static void paintRing(QPainter &painter, const QRectF &rect, double radius);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QAbstractButton> m_button;
    double m_radius;
};

} // namespace kestrio
