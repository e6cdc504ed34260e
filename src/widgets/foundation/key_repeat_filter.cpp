#include "widgets/foundation/key_repeat_filter.h"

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
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // The copy sent below is not spontaneous, nor is anything the program sends itself.
    if (!key->spontaneous() || key->timestamp() == 0)
        return false;
    const std::optional<Stroke> before = m_last;
    m_last = Stroke{type, key->key(), key->timestamp()};
    if (type != QEvent::KeyPress || key->isAutoRepeat() || !before || before->type != QEvent::KeyRelease
        || before->key != key->key() || before->timestamp != key->timestamp())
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
