#pragma once

#include "cart/model/cart_message.h"
#include "platform/streams/stream_subscription.h"
#include "widgets/foundation/single_child_host.h"

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

namespace kestrio {

class ProviderContainer;
template <typename T> class Broadcast;
struct SnackBar;

// Wraps the pages and shows every cart message as a short floating notice in
// the nearest ScaffoldMessenger: green REORDER or blue REQUEST with how many
// products entered the cart. A new notice replaces whatever bar is shown.
class CartMessageToaster : public SingleChildHost {
    Q_OBJECT

public:
    CartMessageToaster(ProviderContainer &container, QWidget *child, QWidget *parent = nullptr);
    ~CartMessageToaster() override;

    static constexpr int noticeWidth = 260;
    static constexpr int noticeMilliseconds = 3500;

    // The half's colour: blue for requests, green for re-orders (the theme's,
    // or plain blue and green without extras).
    [[nodiscard]] static QColor colorFor(CartProductType type);
    [[nodiscard]] static QString titleFor(CartProductType type);
    // None for a message that shows nothing (quantity 0 or less).
    [[nodiscard]] static std::optional<SnackBar> snackBarFor(const CartMessage &message);

private:
    void follow(const std::shared_ptr<Broadcast<CartMessage>> &stream);
    void received(const CartMessage &message);
    void showLatest();

    StreamSubscription m_subscription;
    std::optional<CartMessage> m_pending;
};

} // namespace kestrio
