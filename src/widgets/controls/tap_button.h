#pragma once

#include <QAbstractButton>

namespace kestrio {

// A widget that paints itself and is tapped like a button: `clicked` follows a
// left click released inside it, and Space, Return or Enter pressed while it
// has the focus (once per press: a held key's repeats tap nothing). Otherwise it
// stays a plain widget: its children keep the window colours, it takes no size
// policy of its own, and the arrow keys go on to the parent instead of moving
// the focus.
class TapButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit TapButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

} // namespace kestrio
