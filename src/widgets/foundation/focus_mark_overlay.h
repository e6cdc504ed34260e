#pragma once

#include <QWidget>

namespace kestrio {

// The focus mark of a widget whose children cover it all (a scroll area and its view):
// lies over the widget, takes no input, and shows the ring only while the widget has the
// keys.
class FocusMarkOverlay : public QWidget {
    Q_OBJECT
public:
    // Becomes a child of `marked`, above its other children.
    FocusMarkOverlay(QWidget *marked, double radius);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius;
};

} // namespace kestrio
