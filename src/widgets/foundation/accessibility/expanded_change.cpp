/*
 * Announces that an object opened or closed. It first posts a Qt state-change event marking
 * "expanded" as changed, then, when accessibility is active and the bridge's bus connection is up,
 * sends two AT-SPI StateChanged signals straight on that connection. Both signals carry the state
 * that was read before anything was sent.
 */
#include "widgets/foundation/accessibility/expanded_change.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace kestrio {

namespace {

// The name Qt's bridge gives its connection to the accessibility bus.
const char *const kBridgeConnection = "a11y";

void sendStateChange(QDBusConnection &bus, const QString &path, const QString &state, bool on)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("StateChanged"));
    // The arguments are the state name, 1 or 0, a second detail of 0, an empty variant and an
    // empty property map.
    signal << state << int(on) << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariantMap();
    bus.send(signal);
}

} // namespace

void tellExpandedChange(QAccessibleInterface *iface)
{
    if (!iface || !iface->isValid())
        return;
    const QAccessible::State state = iface->state();
    QAccessible::State changed;
    changed.expanded = true;
    QAccessibleStateChangeEvent event(iface, changed);
    QAccessible::updateAccessibility(&event);

    // The connection is looked up by name, and it stays unconnected while the bridge has not
    // opened it.
    QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
    if (!QAccessible::isActive() || !bus.isConnected())
        return;
    // The bridge's path of the object.
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface));
    // Both "expanded" and "collapsed" are sent, always with opposite values, so a reader that
    // tracks either one learns the new state.
    sendStateChange(bus, path, QStringLiteral("expanded"), state.expanded);
    sendStateChange(bus, path, QStringLiteral("collapsed"), !state.expanded);
}

} // namespace kestrio
