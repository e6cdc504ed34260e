/*
 * Follows the cart's message stream and turns each message into a floating snack bar in the
 * nearest ScaffoldMessenger. When the provider hands over a new stream, follow cancels the old
 * subscription before taking the new one, so one stream at most is followed. Messages are gathered
 * in m_pending and shown from one queued call, so a burst gives a single notice. snackBarFor
 * builds the bar's widgets from the theme, with fixed styles where the theme has no extras.
 */
#include "cart/widgets/cart_message_toaster.h"

#include "cart/controller/cart_controller.h"
#include "l10n/s.h"
#include "platform/state/provider_container.h"
#include "theme/apply_theme.h"
#include "widgets/controls/tinted_svg_widget.h"
#include "widgets/controls/wrapped_label.h"
#include "widgets/foundation/scaffold_messenger.h"
#include "widgets/foundation/snack_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// The colour is set both in the palette and by style sheet; plain text so the text is never read
// as rich text.
QLabel *styledLabel(QLabel *label, const TextStyle &style, const QColor &color)
{
    label->setTextFormat(Qt::PlainText);
    label->setFont(style.font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(color.name(QColor::HexArgb)));
    return label;
}

} // namespace

CartMessageToaster::CartMessageToaster(ProviderContainer &container, QWidget *child, QWidget *parent)
    : SingleChildHost(parent)
{
    if (child)
        setContent(child);
    // The stream current now is followed directly; the callback follows each one that replaces it.
    const auto stream =
        container.watch(cartMessageProvider, this,
                        [this](const std::shared_ptr<Broadcast<CartMessage>> &next) { follow(next); });
    follow(stream);
}

CartMessageToaster::~CartMessageToaster()
{
    // Cancelled so the stream keeps no callback into this object once it is gone.
    m_subscription.cancel();
}

void CartMessageToaster::follow(const std::shared_ptr<Broadcast<CartMessage>> &stream)
{
    // A null stream leaves nothing followed.
    m_subscription.cancel();
    if (stream)
        m_subscription = stream->subscribe(this, [this](const CartMessage &message) { received(message); });
}

void CartMessageToaster::received(const CartMessage &message)
{
    // Several messages before the notice is shown: only the latest counts.
    const bool scheduled = m_pending.has_value();
    m_pending = message;
    // Only the first message since the last show queues a call; later ones just overwrite
    // m_pending. Example: three messages in one pass of the event loop give one notice, for the
    // third.
    if (!scheduled)
        QMetaObject::invokeMethod(
            this, [this] { showLatest(); }, Qt::QueuedConnection);
}

QColor CartMessageToaster::colorFor(CartProductType type)
{
    const Theme &theme = currentTheme();
    if (type == CartProductType::labLine)
        return theme.extras ? theme.extras->blueColor : QColor(Qt::blue);
    return theme.extras ? theme.extras->greenColor : QColor(Qt::green);
}

QString CartMessageToaster::titleFor(CartProductType type)
{
    return type == CartProductType::labLine ? S::cart_message_request_title()
                                            : S::cart_message_reorder_title();
}

std::optional<SnackBar> CartMessageToaster::snackBarFor(const CartMessage &message)
{
    // A quantity of zero or less gives no bar.
    if (message.quantity <= 0)
        return std::nullopt;
    const Theme &theme = currentTheme();
    const QColor color = colorFor(message.type);
    // Without theme extras the title is titleMedium at 12 in the half's colour, and the body
    // titleMedium at 16, weight 400, in a fixed grey.
    const TextStyle titleStyle = theme.extras ? theme.extras->toastTitleStyle.withColor(color)
                                              : theme.textTheme.titleMedium.withColor(color).withSize(12);
    const TextStyle bodyStyle = theme.extras
                                    ? theme.extras->toastBodyStyle
                                    : theme.textTheme.titleMedium.withSize(16).withWeight(400).withColor(
                                        QColor::fromRgba(0xFF616161));

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("cartMessageNotice"));
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new TintedSvgWidget(QStringLiteral(":/assets/graphics/cart_arrow_down.svg"), QSize(24, 24),
                                       color, content));
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    QLabel *title = styledLabel(new QLabel(titleFor(message.type), content), titleStyle, color);
    title->setObjectName(QStringLiteral("cartMessageTitle"));
    QLabel *body = styledLabel(new WrappedLabel(S::toast_amountProductAddedToCart(message.quantity), content),
                               bodyStyle, bodyStyle.color);
    body->setObjectName(QStringLiteral("cartMessageText"));
    texts->addWidget(title);
    texts->addWidget(body);
    row->addLayout(texts, 1);

    SnackBar bar;
    bar.content = content;
    // The bar's text is the title and the body joined by a space.
    bar.text = title->text() + u' ' + body->text();
    bar.backgroundColor = QColor(Qt::white);
    bar.duration = std::chrono::milliseconds(noticeMilliseconds);
    bar.floating = true;
    bar.width = noticeWidth;
    bar.padding = QMargins(8, 8, 8, 8);
    bar.borderRadius = 12;
    bar.borderColor = color;
    bar.borderWidth = 0.5;
    bar.elevation = 8;
    return bar;
}

void CartMessageToaster::showLatest()
{
    // Taken and cleared first, so the next message queues a fresh call even when this one shows
    // nothing.
    const std::optional<CartMessage> message = std::exchange(m_pending, std::nullopt);
    if (!message)
        return;
    ScaffoldMessenger *messenger = ScaffoldMessenger::of(this);
    // With no messenger above this widget, or a message that shows nothing, the message is
    // dropped.
    if (!messenger)
        return;
    std::optional<SnackBar> bar = snackBarFor(*message);
    if (!bar)
        return;
    // The bar now shown is hidden first, so the new notice replaces it.
    messenger->hideCurrentSnackBar();
    messenger->showSnackBar(*bar);
}

} // namespace kestrio
