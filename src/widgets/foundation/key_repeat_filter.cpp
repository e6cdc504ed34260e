#include "widgets/foundation/key_repeat_filter.h"

#include "widgets/foundation/repeated_activation.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace kestrio {

KeyRepeatFilter::KeyRepeatFilter(QObject *parent)
    : QObject(parent)
{
}

void KeyRepeatFilter::install(QCoreApplication &app)
{
    if (app.findChild<KeyRepeatFilter *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app.installEventFilter(new KeyRepeatFilter(&app));
}

bool KeyRepeatFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // A press of the key just released, with the release's time: a repeat Qt did not tell.
    // The shortcut check before that press carries the same time. The copy sent below is
    // not spontaneous, nor is anything the program sends itself.
    const bool timed = (key->spontaneous() || type == QEvent::ShortcutOverride) && key->timestamp() != 0;
    const bool missedRepeat = timed && type != QEvent::KeyRelease && !key->isAutoRepeat() && m_last
                              && m_last->type == QEvent::KeyRelease && m_last->key == key->key()
                              && m_last->timestamp == key->timestamp();
    if (timed && type != QEvent::ShortcutOverride)
        m_last = Stroke{type, key->key(), key->timestamp()};
    if (type == QEvent::KeyRelease || !(key->isAutoRepeat() || missedRepeat))
        return false;
    if (keepRepeatedActivationFrom(watched, key))
        return true;
    if (!missedRepeat || type == QEvent::ShortcutOverride)
        return false;

    QKeyEvent repeat(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                     key->nativeVirtualKey(), key->nativeModifiers(), key->text(), true, key->count(),
                     key->device());
    repeat.setTimestamp(key->timestamp());
    repeat.setAccepted(key->isAccepted());
    QCoreApplication::sendEvent(watched, &repeat);
    // Sent to a widget, the copy went up its parents already: the press stops here. Sent to
    // the window, it tells the window system what the copy met.
    key->setAccepted(watched->isWidgetType() || repeat.isAccepted());
    return true;
}

} // namespace kestrio
