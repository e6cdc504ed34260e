#pragma once

#include "platform/state/notifier_base.h"
#include "platform/state/provider.h"
#include "repo/model/full_product.h"

#include <memory>
#include <optional>

namespace kestrio {

// The product shown in the side column beside the stock and history lists,
// or none. Every new value is announced, also one equal to the last.
class ProductInfomationNotifier : public NotifierBase {
    Q_OBJECT
public:
    explicit ProductInfomationNotifier(QObject *parent = nullptr);

    [[nodiscard]] const std::optional<FullProduct> &state() const { return m_state; }
    void setProduct(std::optional<FullProduct> product);

private:
    std::optional<FullProduct> m_state;
};

// Dropped with its choice as soon as nothing watches it.
extern const Provider<std::shared_ptr<ProductInfomationNotifier>> productInformationNotifierProvider;

} // namespace kestrio
