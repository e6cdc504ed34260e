/*
 * Declares the widget that owns one rebuildable ProductInformationCard together with the
 * subscription and flags it needs. The product stream and its connection are kept as members so
 * that follow can drop them when the repository changes. The card pointer is guarded so that it
 * turns null when a replaced card is deleted.
 */
#pragma once

#include "product_information/model/full_info_product.h"
#include "product_information/widgets/product_information_card.h"
#include "repo/repositories/repo_stream.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QVBoxLayout;

namespace kestrio {

class ProductRepository;
class ProviderContainer;

// The product card with its data and actions: follows the delivered item of
// one uniqueOrderID (a status change included) and shows nothing while there
// is none.
class StatefulProductInformationCard : public QWidget {
    Q_OBJECT
public:
    StatefulProductInformationCard(ProviderContainer &container, QString uniqueOrderID,
                                   QWidget *parent = nullptr);

    [[nodiscard]] ProductInformationCard *card() const { return m_card; }
    // Reports this widget's own flag, which outlives card rebuilds.
    [[nodiscard]] bool isDownloading() const { return m_downloading; }

private:
    void follow(const std::shared_ptr<ProductRepository> &repository);
    void show(const std::optional<FullInfoProduct> &product);
    void setDownloading(bool downloading);
    void order(bool isSpecialGas, const QString &name, const QString &materialNumber,
               const std::optional<QString> &sgUnique, int amount);
    QCoro::Task<> request(QString name, QString materialNumber, std::optional<QString> sgUnique, int amount);

    // A reference: the container must outlive this widget and the callbacks it hands to cards.
    ProviderContainer &m_container;
    QString m_uniqueOrderID;
    bool m_isQelvoUser = false;
    bool m_downloading = false;
    // The last product shown, compared in show to skip needless rebuilds.
    std::optional<FullInfoProduct> m_product;
    // Holding the stream keeps the subscription alive until follow resets it.
    std::shared_ptr<RepoStream<std::optional<FullProduct>>> m_stream;
    QMetaObject::Connection m_streamConnection;
    QVBoxLayout *m_layout;
    // A QPointer, so it reads null once a card scheduled with deleteLater is actually destroyed.
    QPointer<ProductInformationCard> m_card;
};

} // namespace kestrio
