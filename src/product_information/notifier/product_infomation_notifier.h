#pragma once

#include "platform/state/notifier_base.h"
#include "platform/state/provider.h"
#include "repo/model/full_product.h"
#include "repo/repositories/product_lists.h"
#include "repo/repositories/repo_stream.h"

#include <memory>
#include <optional>

namespace kestrio {

class ProductRepository;

// The product shown in the side column beside the stock and history lists,
// or none. Every new value is announced, also one equal to the last.
class ProductInfomationNotifier : public NotifierBase {
    Q_OBJECT
public:
    explicit ProductInfomationNotifier(QObject *parent = nullptr);
    explicit ProductInfomationNotifier(std::shared_ptr<ProductRepository> repository,
                                       QObject *parent = nullptr);

    [[nodiscard]] const std::optional<FullProduct> &state() const { return m_state; }
    // A product chosen: the user's choice, also of the product shown already.
    void setProduct(std::optional<FullProduct> product);
    // How many times a product was chosen; a fresher copy of the chosen one is no choice.
    [[nodiscard]] quint64 choices() const { return m_choices; }

    // Keeps the choice fresh for the notifier's life: every new list of the
    // deliveries replaces it with the item of the same uniqueOrderID, so the
    // choice never moves to another delivery of the same cylinder.
    void init();

protected:
    void onDispose() override;

private:
    void refresh(const FullProductGroups &groups);

    std::shared_ptr<ProductRepository> m_repository;
    std::shared_ptr<RepoStream<FullProductGroups>> m_stream;
    std::optional<FullProduct> m_state;
    quint64 m_choices = 0;
};

// Dropped with its choice as soon as nothing watches it; made anew (nothing
// chosen) with every new product repository.
extern const Provider<std::shared_ptr<ProductInfomationNotifier>> productInformationNotifierProvider;

} // namespace kestrio
