#include "widgets/foundation/accessibility/tell_reader.h"

#include "widgets/foundation/accessibility/accessible_role.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTimer>
#include <QWidget>

namespace kestrio {

namespace {

// The object name of the notice a widget tells of what came to show in it.
const char *const kNoticeName = "kestrioReaderNotice";

// The name Qt's bridge gives its connection to the accessibility bus.
const char *const kBridgeConnection = "a11y";

void sendStateChange(QDBusConnection &bus, const QString &path, const QString &state, bool on)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("StateChanged"));
    signal << state << int(on) << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariantMap();
    bus.send(signal);
}

} // namespace

void TellReader::keysOn(QObject *object, int child)
{
    if (!object || !QAccessible::isActive())
        return;
    QAccessibleEvent event(object, QAccessible::Focus);
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void TellReader::keysOn(QAccessibleInterface *part)
{
    if (!part || !QAccessible::isActive())
        return;
    QAccessibleEvent event(part, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void TellReader::onceKeysToldOf(QWidget *widget, std::function<void()> tell)
{
    if (!widget || !QAccessible::isActive())
        return;
    // Qt tells of the widget before this event loop's step ends.
    QMetaObject::invokeMethod(
        widget,
        [widget, tell = std::move(tell)] {
            if (QAccessible::isActive() && widget->hasFocus())
                tell();
        },
        Qt::QueuedConnection);
}

void TellReader::stateChanged(QObject *object, QAccessible::State changed)
{
    if (!object || !QAccessible::isActive())
        return;
    QAccessibleStateChangeEvent event(object, changed);
    QAccessible::updateAccessibility(&event);
}

void TellReader::expandedChanged(QAccessibleInterface *part)
{
    if (!part || !part->isValid() || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.expanded = true;
    QAccessibleStateChangeEvent event(part, changed);
    QAccessible::updateAccessibility(&event);

    // Qt's AT-SPI bridge (6.4) passes no change of "expanded" on, and a reader keeps the
    // state it last heard of; no other event makes a reader say it (a focus event on the
    // object it is on says nothing, a new object in its place neither). The change goes to
    // the accessibility bus here, from the bridge's own connection, under the bridge's path
    // of the object, as a later bridge sends it.
    QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
    if (!bus.isConnected())
        return;
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(part));
    const bool expanded = part->state().expanded;
    sendStateChange(bus, path, QStringLiteral("expanded"), expanded);
    sendStateChange(bus, path, QStringLiteral("collapsed"), !expanded);
}

void TellReader::descriptionChanged(QObject *object)
{
    if (!object || !QAccessible::isActive())
        return;
    QAccessibleEvent event(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void TellReader::gone(QAccessibleInterface *part)
{
    if (!part || !QAccessible::isActive())
        return;
    QAccessibleEvent event(part, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&event);
}

void TellReader::notice(QWidget *shown, const QString &name, const QString &description)
{
    if (!shown || !shown->isVisible() || !QAccessible::isActive())
        return;
    auto *notice = shown->findChild<QWidget *>(QLatin1String(kNoticeName), Qt::FindDirectChildrenOnly);
    if (!notice) {
        // Nothing on screen: a notification of no size, which Qt tells a reader of as it shows.
        notice = new QWidget(shown);
        notice->setObjectName(QLatin1String(kNoticeName));
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setGeometry(0, 0, 0, 0);
        setAccessibleRole(notice, QAccessible::Notification);
    }
    notice->hide();
    notice->setAccessibleName(name);
    notice->setAccessibleDescription(description);
    notice->show();
    // Hidden again once told: shown with its widget later, it would tell what is old news.
    QTimer::singleShot(0, notice, &QWidget::hide);
}

} // namespace kestrio
