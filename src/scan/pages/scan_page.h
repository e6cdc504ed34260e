#pragma once

#include "scan/widgets/scanned_product_list_model.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QStackedWidget;

namespace kestrio {

class BlockingProgressIndicator;
class DefaultOutlinedButton;
class InputField;
class ScanButton;
class ScannedProductListView;

struct ScanPageParams {
    std::function<void()> onScanPressed{};
    std::function<void()> onClear{};
    // With the row's barcode, "" when its product has none.
    std::function<void(const QString &)> onItemSelected{};
    std::function<void(const QString &)> onBarcodeEntered{};
    std::function<void(const QString &materialNumber, const std::optional<QString> &sgUnique)> onAddToCart{};
};

// The scan page's layout: the header, the entry row (field, "OR", SCAN) that
// is covered while busy, the band with "PREVIOUS SCANS" and CLEAR, and the
// list; the side widget goes into the side column of the two-pane layout.
// It keeps no state of its own: the stateful page sets what it shows.
class ScanPage : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of the side widget.
    ScanPage(ScanPageParams params, QWidget *sideWidget, QWidget *parent = nullptr);

    // The entry field is its own text controller.
    [[nodiscard]] InputField *barcodeField() const { return m_field; }
    [[nodiscard]] ScanButton *scanButton() const { return m_scanButton; }
    [[nodiscard]] DefaultOutlinedButton *clearButton() const { return m_clearButton; }
    [[nodiscard]] ScannedProductListView *listView() const { return m_list; }
    [[nodiscard]] ScannedProductListModel *listModel() const { return m_model; }
    [[nodiscard]] BlockingProgressIndicator *entryCover() const { return m_entry; }
    [[nodiscard]] QLabel *emptyMessage() const { return m_empty; }
    [[nodiscard]] QWidget *sideWidget() const { return m_side; }

    void setProducts(const QList<ScannedProductListModel::Row> &rows);
    void setBusy(bool busy);
    [[nodiscard]] bool isBusy() const;
    // The selected row is highlighted only while the side column is shown, and
    // the rows then show the info icon.
    void setSelection(int selectedIndex, bool sideColumnShown);

private:
    QWidget *buildEntryRow();
    QWidget *buildBand();

    ScanPageParams m_params;
    InputField *m_field = nullptr;
    ScanButton *m_scanButton = nullptr;
    BlockingProgressIndicator *m_entry = nullptr;
    DefaultOutlinedButton *m_clearButton = nullptr;
    ScannedProductListModel *m_model = nullptr;
    ScannedProductListView *m_list = nullptr;
    QLabel *m_empty = nullptr;
    QStackedWidget *m_listStack = nullptr;
    QWidget *m_side = nullptr;
};

} // namespace kestrio
