#include "widgets/controls/tap_button.h"

#include "widgets/foundation/key_stroke_gate.h"

#include <QKeyEvent>

namespace kestrio {

TapButton::TapButton(QWidget *parent)
    : QAbstractButton(parent)
{
    // Undo what a button sets for itself: the button palette roles would reach
    // the labels inside, and the button size policy the layouts around.
    setBackgroundRole(QPalette::NoRole);
    setForegroundRole(QPalette::NoRole);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    setFocusPolicy(Qt::NoFocus);
}

void TapButton::keyPressEvent(QKeyEvent *e)
{
    if (KeyStrokeGate::isActivationKey(e->key())) {
        click();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace kestrio
