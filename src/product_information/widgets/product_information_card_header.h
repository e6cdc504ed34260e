#pragma once

#include "product_information/model/full_info_product.h"

#include <QWidget>

namespace kestrio {

class CircularProgressIndicator;
class ProviderContainer;

// The card's band: the drawn cylinder beside the barcode, and a progress
// indicator while a document downloads.
class ProductInformationCardHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 112;

    ProductInformationCardHeader(ProviderContainer &container, const FullInfoProduct &product,
                                 bool isDownloading, QWidget *parent = nullptr);

    void setDownloading(bool downloading);
    [[nodiscard]] bool isDownloading() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CircularProgressIndicator *m_progress;
};

} // namespace kestrio
