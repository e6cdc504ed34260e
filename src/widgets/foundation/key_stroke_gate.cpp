#include "widgets/foundation/key_stroke_gate.h"

#include "widgets/foundation/back_request.h"
#include "widgets/foundation/input_blocker.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace kestrio {

namespace {

// The widget a window hands a key to, as QWidgetWindow does: the keyboard grabber, else
// an open pop-up's focus, else the window's focus.
QWidget *widgetTaking(QObject *receiver)
{
    if (receiver->isWidgetType())
        return static_cast<QWidget *>(receiver);
    if (!receiver->isWindowType())
        return nullptr;
    if (QWidget *grabber = QWidget::keyboardGrabber())
        return grabber;
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return qobject_cast<QWidget *>(static_cast<QWindow *>(receiver)->focusObject());
}

const char *const kReturnActs = "kestrioReturnActs";

} // namespace

void KeyStrokeGate::setReturnActs(QWidget *textEdit)
{
    textEdit->setProperty(kReturnActs, true);
}

bool KeyStrokeGate::isActivationKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool KeyStrokeGate::typesAsText(const QWidget *widget, const QKeyEvent *event)
{
    const int key = event->key();
    const bool space = key == Qt::Key_Space;
    if (!space && widget && widget->property(kReturnActs).toBool()
        && !(event->modifiers() & Qt::ShiftModifier))
        return false;
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return space && !line->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return space && !spin->isReadOnly();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return space && combo->isEditable();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return isActivationKey(key) && !plain->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return isActivationKey(key) && !text->isReadOnly();
    return false;
}

bool KeyStrokeGate::isRepeat(QObject *receiver, const QKeyEvent *event)
{
    const QEvent::Type type = event->type();
    // Only a window's own event from the window system carries the time X gave it; the
    // same event goes on to the widget, and copies and the program's own events have no
    // time or a time of their own.
    const bool fromWindowSystem = receiver->isWindowType() && event->spontaneous() && event->timestamp() != 0;
    if (!fromWindowSystem)
        return event->isAutoRepeat();
    // The shortcut check before a press carries the press's time.
    const bool missed = type != QEvent::KeyRelease && !event->isAutoRepeat() && m_last
                        && m_last->type == QEvent::KeyRelease && m_last->key == event->key()
                        && m_last->timestamp == event->timestamp();
    if (type != QEvent::ShortcutOverride)
        m_last = Stroke{type, event->key(), event->timestamp()};
    return event->isAutoRepeat() || missed;
}

bool KeyStrokeGate::holdsBack(QObject *receiver, QKeyEvent *event)
{
    const QEvent::Type type = event->type();
    const bool repeat = isRepeat(receiver, event);
    QWidget *target = widgetTaking(receiver);
    const bool repeatedActivation =
        repeat && type != QEvent::KeyRelease && isActivationKey(event->key()) && !typesAsText(target, event);
    // A back request goes on: the dialog host closes the topmost dialog with it, wherever
    // the keys are.
    const bool covered =
        receiver->isWidgetType() && !isBackRequest(event) && InputBlocker::holdsInputFrom(target);
    if (!repeatedActivation && !covered)
        return false;
    if (type != QEvent::ShortcutOverride)
        event->accept();
    return true;
}

} // namespace kestrio
