#pragma once

#include <QScrollArea>

namespace kestrio {

class FocusMarkOverlay;

// A scroll area the keyboard rests on as a whole: the arrows and page keys scroll what it
// shows, Tab goes on to the controls inside, and the focus mark rings its view. The theme
// makes scroll areas no Tab stops (they have no mark to show); this one stays one. Only the
// area, not its view, tells a screen reader that it has the keys.
class KeyboardScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit KeyboardScrollArea(QWidget *parent = nullptr);

protected:
    bool event(QEvent *e) override;

private:
    FocusMarkOverlay *m_mark;
};

} // namespace kestrio
