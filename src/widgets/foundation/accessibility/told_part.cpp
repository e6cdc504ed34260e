/*
 * Remembers on a control which part of a container a reader was last told has the keys, so that
 * of() can hand it back. tell stores the part's unique id in a dynamic property and sends the
 * focus event. A filter object clears the property and removes itself at the next focus in or out
 * of the control. of answers only while the control has the keys.
 */
#include "widgets/foundation/accessibility/told_part.h"

#include "widgets/foundation/accessibility/tell_reader.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace kestrio {

namespace {

// The dynamic property that holds the told part's accessible id.
constexpr const char *kToldPartProperty = "kestrioToldPart";

// Forgets the told part as soon as the keys leave the control or come to it again.
class ForgetOnFocusChange : public QObject {
public:
    // Parented to the control, so it goes with it.
    explicit ForgetOnFocusChange(QWidget *control)
        : QObject(control)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            watched->setProperty(kToldPartProperty, QVariant());
            watched->removeEventFilter(this);
            // deleteLater, since this runs inside the filter's own call.
            deleteLater();
        }
        // The event is never consumed.
        return false;
    }
};

} // namespace

void ToldPart::tell(QWidget *control, QObject *container, int child)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *whole = QAccessible::queryAccessibleInterface(container);
    QAccessibleInterface *part = whole ? whole->child(child) : nullptr;
    if (!part)
        return;
    // A set property means a filter is already watching, so a second tell before the keys move
    // only replaces the id.
    if (!control->property(kToldPartProperty).isValid())
        new ForgetOnFocusChange(control);
    // The id is kept rather than the pointer; looking it up after the part's accessible is deleted
    // gives nullptr.
    control->setProperty(kToldPartProperty, QAccessible::uniqueId(part));
    TellReader::keysOn(container, child);
}

QAccessibleInterface *ToldPart::of(const QWidget *control)
{
    const QVariant id = control->property(kToldPartProperty);
    if (!id.isValid() || !control->hasFocus())
        return nullptr;
    return QAccessible::accessibleInterface(id.value<QAccessible::Id>());
}

} // namespace kestrio
