/*
 * Sorts an event by its type: a key press is judged by its key and modifiers, a mouse press by its
 * button, and every other event is never a back request.
 */
#include "widgets/foundation/back_request.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace kestrio {

bool isBackRequest(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Keypad keys carry the keypad modifier; masking it lets a keypad Left with Alt still
        // match.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back)
            return modifiers == Qt::NoModifier;
        return key->key() == Qt::Key_Left && modifiers == Qt::AltModifier;
    }
    case QEvent::MouseButtonPress:
        return static_cast<const QMouseEvent *>(event)->button() == Qt::BackButton;
    default:
        return false;
    }
}

} // namespace kestrio
