/*
 * Drops the auto-repeats of Return, Enter and Space so that they act once per press. The repeats
 * of other keys, and keys a widget types as text, pass through. `RepeatedActivationDropper` is an
 * event filter over KeyPress and ShortcutOverride that eats such repeats through
 * `keepRepeatedActivationFrom`. `dropRepeatedActivations` installs one shared filter on a widget
 * and its current children. `dropRepeatedActivation` serves key handlers that check the event
 * themselves.
 */
#include "widgets/foundation/repeated_activation.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kestrio {

namespace {

class RepeatedActivationDropper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Only auto-repeated events are eaten; the first press always reaches the widget.
        return key->isAutoRepeat() && keepRepeatedActivationFrom(watched, key);
    }
};

} // namespace

bool isActivationKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool typesAsText(const QWidget *widget, int key)
{
    const bool space = key == Qt::Key_Space;
    // A line edit types only Space, so a held Return in it is dropped after the first press.
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return space && !line->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return space && !spin->isReadOnly();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return space && combo->isEditable();
    // Text edits type Return and Enter as well, so their repeats stay typing.
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return isActivationKey(key) && !plain->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return isActivationKey(key) && !text->isReadOnly();
    return false;
}

bool keepRepeatedActivationFrom(QObject *receiver, QKeyEvent *event)
{
    // Receivers that are not widgets get every event.
    if (!receiver->isWidgetType() || !isActivationKey(event->key())
        || typesAsText(static_cast<QWidget *>(receiver), event->key()))
        return false;
    if (event->type() == QEvent::KeyPress)
        event->accept();
    return true;
}

bool dropRepeatedActivation(QKeyEvent *event)
{
    if (!event->isAutoRepeat() || !isActivationKey(event->key()))
        return false;
    event->accept();
    return true;
}

void dropRepeatedActivations(QWidget *widget)
{
    // The filter is parented to the widget, so it is destroyed with it.
    auto *dropper = new RepeatedActivationDropper(widget);
    widget->installEventFilter(dropper);
    // Only the widgets inside it now get the filter; one made later does not.
    for (QWidget *inside : widget->findChildren<QWidget *>())
        inside->installEventFilter(dropper);
}

} // namespace kestrio
