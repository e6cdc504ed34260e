#pragma once

#include "common/product_display/model/simple_product.h"
#include "repo/repositories/product_lists.h"
#include "repo/repositories/repo_stream.h"
#include "scan/model/scanned_item.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace kestrio {

class LayoutData;
class ProductRepository;
class ProviderContainer;
class ScanPage;
class StatefulProductInformationColumn;
class ScannedItemsNotifier;

// The scan tab's first page: codes scanned with the camera or typed, looked up
// among the customer's stocked cylinders, kept in the scan history, and the
// matching cylinders listed newest first. A chosen row shows its card in the
// side column, or opens the product page in the narrow layout.
class StatefulScanPage : public QWidget {
    Q_OBJECT
public:
    // Codes shorter than this are ignored, typed or scanned.
    static constexpr int kMinimumCodeLength = 5;

    explicit StatefulScanPage(ProviderContainer &container, QWidget *parent = nullptr);
    ~StatefulScanPage() override;

    [[nodiscard]] static SimpleProduct fullProductToSimpleProduct(const FullProduct &product);

    [[nodiscard]] ScanPage *page() const { return m_page; }
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] QString selectedCode() const { return m_selectedCode; }
    [[nodiscard]] const FullProductList &products() const { return m_products; }
    [[nodiscard]] int selectedIndex() const;
    [[nodiscard]] bool sideColumnShown() const { return m_sideColumnShown; }
    [[nodiscard]] StatefulProductInformationColumn *sideColumn() const { return m_sideColumn; }

    // The page's actions, as its controls call them.
    void onScanButtonPressed();
    void barcodeEntered(const QString &text);
    void onClearButtonPressed();
    void onItemSelected(const QString &code);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<> scanAndHandle();
    QCoro::Task<> handleBarcode(QString code, bool entered = false);
    QCoro::Task<std::optional<QString>> scanBarcode();
    void maybeShowInfoPage(const QString &code);
    void addToCart(const QString &materialNumber, const std::optional<QString> &sgUnique);

    void onHistory(const std::shared_ptr<ScannedItemsNotifier> &notifier);
    void onProducts(const FullProductList &products);
    void listenToDeliveries(const std::shared_ptr<ProductRepository> &repository);
    void followLayoutData();
    void onLayout();
    void setBusy(bool busy);
    void render();

    ProviderContainer &m_container;
    ScanPage *m_page = nullptr;
    StatefulProductInformationColumn *m_sideColumn = nullptr;
    bool m_busy = false;
    QString m_selectedCode;
    FullProductList m_products;
    bool m_sideColumnShown = false;
    // The code of a new entry whose product page opens (narrow layout) once
    // the list shows its cylinder.
    QString m_pendingInfoCode;

    std::shared_ptr<ScannedItemsNotifier> m_history;
    std::optional<QList<ScannedItem>> m_lastEntries;
    std::shared_ptr<ProductRepository> m_lastRepository;
    std::shared_ptr<RepoStream<FullProductList>> m_productsStream;
    QMetaObject::Connection m_productsConnection;
    std::shared_ptr<ProductRepository> m_deliveriesRepository;
    std::shared_ptr<RepoStream<FullProductList>> m_deliveriesStream;

    QPointer<LayoutData> m_layoutData;
    QMetaObject::Connection m_layoutConnection;
};

} // namespace kestrio
