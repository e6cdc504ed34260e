#pragma once

#include "common/bottle_status.h"
#include "product_information/model/full_info_product.h"
#include "product_information/model/product_card_parts.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace kestrio {

class AmountButtonRow;
class BottleStatusSelect;
class ElidedLabel;
class PdfButton;
class ProductExtraInformationWidget;
class ProductInformationCardHeader;
class ProviderContainer;

struct ProductInformationCardParams {
    FullInfoProduct product;
    bool isQelvoUser = false;
    bool isDownloading = false;
    // A document button with its reference.
    std::function<void(const QString &reference)> onShowPdf{};
    // REORDER or REQUEST: special gas, product name, material number,
    // barcode ("" when none), special-gas identifier, amount.
    std::function<void(bool isSpecialGas, const QString &name, const QString &materialNumber,
                       const QString &barcode, const std::optional<QString> &sgUnique, int amount)>
        onOrder{};
    std::function<void(const QString &cylinderNumber, BottleStatus status)> onBottleStatusChanged{};
};

// The product card's content from one product: header band, name and
// number, dates and remark, status drop-down, amount row, documents and, for
// laboratory users and special gases, the extra box.
class ProductInformationCard : public QWidget {
    Q_OBJECT
public:
    ProductInformationCard(ProviderContainer &container, ProductInformationCardParams params,
                           QWidget *parent = nullptr);

    void setDownloading(bool downloading);

    [[nodiscard]] const ProductInformationCardParams &params() const { return m_params; }
    [[nodiscard]] const ProductCardParts &parts() const { return m_parts; }
    [[nodiscard]] ProductInformationCardHeader *header() const { return m_header; }
    [[nodiscard]] BottleStatusSelect *statusSelect() const { return m_status; }
    [[nodiscard]] ElidedLabel *statusLabel() const { return m_statusLabel; }
    [[nodiscard]] AmountButtonRow *amountRow() const { return m_amount; }
    [[nodiscard]] const QList<PdfButton *> &documentButtons() const { return m_documents; }
    [[nodiscard]] ProductExtraInformationWidget *extraBox() const { return m_extra; }

private:
    ProductInformationCardParams m_params;
    ProductCardParts m_parts;
    ProductInformationCardHeader *m_header = nullptr;
    ElidedLabel *m_statusLabel = nullptr;
    BottleStatusSelect *m_status = nullptr;
    AmountButtonRow *m_amount = nullptr;
    QList<PdfButton *> m_documents;
    ProductExtraInformationWidget *m_extra = nullptr;
};

} // namespace kestrio
