/*
 * Connects ScanPage to the app's data. A code from the scanner page or from the typed field goes
 * through handleBarcode to the history notifier. The notifier's new state comes back through
 * onHistory, which turns the entries into a stream of stocked products from the repository. Each
 * value of that stream passes through onProducts to render, which rebuilds the rows and the
 * selection. m_selectedCode and m_pendingInfoCode carry the selection and a deferred product page
 * across that round trip. Layout data decides whether a chosen product goes into the side column
 * or opens as a pushed page, and m_busy keeps out new codes while one is being handled.
 */
#include "scan/pages/stateful_scan_page.h"

#include "cart/controller/cart_controller.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "product_information/model/full_info_product.h"
#include "product_information/widgets/product_information_page.h"
#include "product_information/widgets/stateful_product_information_column.h"
#include "repo/provider/provider.h"
#include "repo/repositories/product_repository.h"
#include "scan/notifier/scanned_items_notifier.h"
#include "scan/pages/barcode_scanner_page.h"
#include "scan/pages/scan_page.h"
#include "scan/provider/scan_provider.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/layout_data.h"
#include "widgets/foundation/page_layout/page_layout.h"

#include <QEvent>
#include <QFocusEvent>
#include <QVBoxLayout>

namespace kestrio {

StatefulScanPage::StatefulScanPage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , m_container(container)
{
    ScanPageParams params;
    params.onScanPressed = [this] { onScanButtonPressed(); };
    params.onClear = [this] { onClearButtonPressed(); };
    params.onItemSelected = [this](const QString &code) { onItemSelected(code); };
    params.onBarcodeEntered = [this](const QString &text) { barcodeEntered(text); };
    params.onAddToCart = [this](const QString &materialNumber, const std::optional<QString> &sgUnique) {
        addToCart(materialNumber, sgUnique);
    };
    // The page's choice is its own: a choice in another tab, or a tab tap, leaves it alone.
    m_sideColumn = new StatefulProductInformationColumn(container, SideDescriptionType::scan,
                                                        StatefulProductInformationColumn::Choice::owners);
    m_page = new ScanPage(std::move(params), m_sideColumn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    // The filter selects the field's text when keyboard focus is given back to it; see
    // eventFilter.
    m_page->barcodeField()->installEventFilter(this);

    // The value returned by watch is handled here at once, and each later value arrives through
    // the lambda.
    listenToDeliveries(container.watch(
        productRepositoryProvider, this,
        [this](const std::shared_ptr<ProductRepository> &repository) { listenToDeliveries(repository); }));
    onHistory(container.watch(
        scannedItemsNotifierProvider, this,
        [this](const std::shared_ptr<ScannedItemsNotifier> &notifier) { onHistory(notifier); }));
    followLayoutData();
}

StatefulScanPage::~StatefulScanPage()
{
    // Both connections are cut in the destructor body, before the members are destroyed, so a late
    // callback cannot reach a page that is being torn down.
    QObject::disconnect(m_productsConnection);
    QObject::disconnect(m_layoutConnection);
}

SimpleProduct StatefulScanPage::fullProductToSimpleProduct(const FullProduct &product)
{
    SimpleProduct simple;
    simple.type = product.isSpecialGas() ? SimpleProductType::labLine : SimpleProductType::normal;
    simple.composition = product.lablineMixtureName().value_or(QString());
    simple.materialName = product.materialName().value_or(QString());
    simple.materialNumber = product.materialNumber();
    simple.cylinderNumber = product.cylinderNumber();
    simple.deliveryDate = product.deliveryDate();
    simple.productionDate = product.productionDate();
    simple.expirationDate = product.expirationDate();
    simple.barcode = product.barCode().value_or(QString());
    simple.sgUnique = product.SG_UNIQUE();
    simple.remark = product.remark();
    const std::optional<QString> &filling = product.cylinderFillingStatus();
    // Only the texts "1" or "true" count as filled; an absent value or any other text counts as
    // not filled.
    simple.filled = filling && (*filling == u"1" || *filling == u"true");
    return simple;
}

int StatefulScanPage::selectedIndex() const
{
    for (qsizetype i = 0; i < m_products.size(); ++i) {
        // The barcode is optional, so a product without one never matches, not even an empty
        // selected code.
        if (m_products.at(i).barCode() == m_selectedCode)
            return int(i);
    }
    return -1;
}

// Actions

void StatefulScanPage::onScanButtonPressed()
{
    // Presses are ignored while a code is being handled.
    if (m_busy)
        return;
    startDetached(scanAndHandle(), QStringLiteral("Scanning a barcode"));
}

QCoro::Task<> StatefulScanPage::scanAndHandle()
{
    QPointer<StatefulScanPage> self(this);
    // The entry row stays covered for as long as the scanner page is open.
    setBusy(true);
    const std::optional<QString> answer = co_await scanBarcode();
    if (!self)
        co_return;
    // No code, or one shorter than kMinimumCodeLength, just lifts the cover; handleBarcode lifts
    // it in the other case.
    if (!answer || answer->size() < kMinimumCodeLength) {
        setBusy(false);
        co_return;
    }
    co_await handleBarcode(*answer, false);
}

QCoro::Task<std::optional<QString>> StatefulScanPage::scanBarcode()
{
    return BarcodeScannerPage::scan(m_container, this);
}

void StatefulScanPage::barcodeEntered(const QString &text)
{
    // A short typed code is ignored without any message.
    if (m_busy || text.size() < kMinimumCodeLength)
        return;
    setBusy(true);
    // true lets the look-up also treat the code as a cylinder number; scanned codes pass false.
    startDetached(handleBarcode(text, true), QStringLiteral("Looking up a typed code"));
}

QCoro::Task<> StatefulScanPage::handleBarcode(QString code, bool entered)
{
    QPointer<StatefulScanPage> self(this);
    // A scanned code is also written into the field, so it shows there.
    m_page->barcodeField()->setText(code);
    setBusy(true);
    const std::shared_ptr<ScannedItemsNotifier> history = m_history;
    std::optional<ScannedItem> entry;
    // Without a notifier the entry stays none, and nothing is selected or opened.
    if (history)
        entry = co_await history->addScannedItemForBarcodeIfNotLatest(code, entered);
    if (!self)
        co_return;
    bool known = false;
    if (entry) {
        m_selectedCode = entry->barcode;
        // The page for this code opens later, in onProducts, once the stream shows its product,
        // unless the loop below finds the product already listed.
        m_pendingInfoCode = code;
        render();
        // The list may already show the new cylinder; otherwise its next value opens the page.
        for (const FullProduct &product : std::as_const(m_products)) {
            if (product.barCode() == code || product.cylinderNumber() == code) {
                m_pendingInfoCode.clear();
                known = true;
                break;
            }
        }
    }
    // The cover lifts before the product page covers the field, so that the field has the
    // keys back when that page closes.
    setBusy(false);
    if (known)
        maybeShowInfoPage(code);
}

void StatefulScanPage::onClearButtonPressed()
{
    // Without a notifier this does nothing; with one, the emptied history reaches the list through
    // onHistory.
    if (m_history)
        startDetached(m_history->clearScannedItems(), QStringLiteral("Clearing the scan history"));
}

void StatefulScanPage::onItemSelected(const QString &code)
{
    m_selectedCode = code;
    // Clearing the pending code stops a later stream value from opening a second page.
    m_pendingInfoCode.clear();
    render();
    maybeShowInfoPage(code);
}

void StatefulScanPage::maybeShowInfoPage(const QString &code)
{
    // While the side column is shown, render puts the product there instead of opening a page; an
    // empty code, from a row without a barcode, opens nothing.
    if (m_sideColumnShown || code.isEmpty())
        return;
    Navigator *navigator = Navigator::of(this);
    if (!navigator)
        return;
    // The first product whose barcode or cylinder number equals the code is opened.
    for (const FullProduct &product : std::as_const(m_products)) {
        if (product.barCode() == code || product.cylinderNumber() == code) {
            auto *page = new PageLayout(
                new ProductInformationPage(m_container, fullProductToFullInfoProduct(product)));
            startDetached(navigator->push(page), QStringLiteral("Opening a scanned product"));
            return;
        }
    }
}

void StatefulScanPage::addToCart(const QString &materialNumber, const std::optional<QString> &sgUnique)
{
    const std::shared_ptr<CartController> cart = m_container.read(cartProvider);
    // Without a cart controller the tap does nothing.
    if (!cart)
        return;
    // The task keeps the controller alive until the cart has taken the product.
    startDetached(
        [](std::shared_ptr<CartController> controller, QString number,
           std::optional<QString> sg) -> QCoro::Task<> {
            co_await controller->addByMaterialNumberAndSgUnique(std::move(number), std::move(sg));
        }(cart, materialNumber, sgUnique),
        QStringLiteral("Adding a scanned product to the cart"));
}

// State

void StatefulScanPage::onHistory(const std::shared_ptr<ScannedItemsNotifier> &notifier)
{
    m_history = notifier;
    QList<ScannedItem> entries;
    // A missing notifier and a history that has not been read are both treated as an empty
    // history.
    if (notifier && notifier->state())
        entries = notifier->state()->scannedItems;
    const std::shared_ptr<ProductRepository> repository = m_container.read(productRepositoryProvider);
    // The subscription is kept while both the entries and the repository are unchanged; the first
    // call always passes, because m_lastEntries starts empty.
    if (m_lastEntries && *m_lastEntries == entries && repository == m_lastRepository)
        return;
    m_lastEntries = entries;
    m_lastRepository = repository;

    // The old stream is dropped before the new one starts, so results for an older history cannot
    // arrive afterwards.
    QObject::disconnect(m_productsConnection);
    m_productsStream.reset();
    if (entries.isEmpty() || !repository) {
        onProducts({});
        return;
    }
    QList<ProductByBarcodeRequest> requests;
    requests.reserve(entries.size());
    for (const ScannedItem &entry : std::as_const(entries))
        requests.append(ProductByBarcodeRequest{entry.barcode, entry.couldBeCylinderNumber});
    m_productsStream = repository->getManyStockedByBarcodeStream(std::move(requests));
    m_productsConnection =
        m_productsStream->subscribe(this, [this](const FullProductList &products) { onProducts(products); });
}

void StatefulScanPage::onProducts(const FullProductList &products)
{
    m_products = products;
    // The selection is dropped once its product is no longer in the list.
    if (!m_selectedCode.isEmpty() && selectedIndex() < 0)
        m_selectedCode.clear();
    render();
    if (!m_pendingInfoCode.isEmpty()) {
        const QString code = m_pendingInfoCode;
        for (const FullProduct &product : std::as_const(m_products)) {
            if (product.barCode() == code || product.cylinderNumber() == code) {
                m_pendingInfoCode.clear();
                maybeShowInfoPage(code);
                break;
            }
        }
    }
}

void StatefulScanPage::listenToDeliveries(const std::shared_ptr<ProductRepository> &repository)
{
    // A repeated repository is ignored; a null one ends the listening.
    if (repository == m_deliveriesRepository)
        return;
    m_deliveriesRepository = repository;
    // Listening starts the repository's update check, so old deliveries are
    // fetched again; the values themselves reach the page through its own stream.
    m_deliveriesStream = repository ? repository->allStream() : nullptr;
}

void StatefulScanPage::setBusy(bool busy)
{
    m_busy = busy;
    m_page->setBusy(busy);
    // A handheld reader types the next code and Return straight away: it replaces the
    // code shown rather than adding to it.
    if (InputField *field = m_page->barcodeField(); !busy && field->hasFocus())
        field->selectAll();
}

bool StatefulScanPage::eventFilter(QObject *watched, QEvent *event)
{
    // The keys given back to the field (a closed product page or scanner, the busy cover
    // lifting) replace the code shown, as Tab does; a click still places the cursor.
    if (watched == m_page->barcodeField() && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() == Qt::OtherFocusReason)
        m_page->barcodeField()->selectAll();
    return QWidget::eventFilter(watched, event);
}

void StatefulScanPage::render()
{
    QList<ScannedProductListModel::Row> rows;
    rows.reserve(m_products.size());
    for (const FullProduct &product : std::as_const(m_products))
        rows.append({product.uniqueOrderID(), fullProductToSimpleProduct(product)});
    m_page->setProducts(rows);
    const int index = selectedIndex();
    m_page->setSelection(index, m_sideColumnShown);
    // The side column shows a product only when the column is visible and a row is selected;
    // otherwise it is told to show none.
    if (index >= 0 && m_sideColumnShown)
        m_sideColumn->showChoice(m_products.at(index).uniqueOrderID());
    else
        m_sideColumn->showChoice(std::nullopt);
}

// Layout

bool StatefulScanPage::event(QEvent *event)
{
    const bool result = QWidget::event(event);
    // The nearest LayoutData depends on the page's ancestors, so it is looked for again after a
    // reparent or a show.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        followLayoutData();
    return result;
}

void StatefulScanPage::followLayoutData()
{
    LayoutData *nearest = LayoutData::find(this);
    if (nearest == m_layoutData)
        return;
    QObject::disconnect(m_layoutConnection);
    m_layoutData = nearest;
    if (nearest)
        m_layoutConnection = connect(nearest, &LayoutData::dataChanged, this, &StatefulScanPage::onLayout);
    // Called even when no layout data was found, so that the side column then counts as hidden.
    onLayout();
}

void StatefulScanPage::onLayout()
{
    const std::optional<LayoutDataData> geometry = m_layoutData ? m_layoutData->data() : std::nullopt;
    const bool shown = geometry && geometry->sideColumnShown;
    // The page renders again only when the side column's visibility changes.
    if (shown == m_sideColumnShown)
        return;
    m_sideColumnShown = shown;
    render();
}

} // namespace kestrio
