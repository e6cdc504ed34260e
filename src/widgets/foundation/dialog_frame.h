#pragma once

#include <QWidget>

namespace kestrio {

// The surface of a dialog: a white rounded panel around its content. The
// overlay that shows the dialog casts its shadow (an effect on the panel
// would be cut off at the edges of the widgets the panel sits in).
class DialogFrame : public QWidget {
    Q_OBJECT

public:
    // Takes ownership of the content; the content brings its own padding.
    explicit DialogFrame(QWidget *content, double radius = 4, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    double radius() const { return m_radius; }
    void setRadius(double radius);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QWidget *m_content;
    double m_radius;
};

} // namespace kestrio
