#pragma once

#include "product_information/widgets/cylinder_widget.h"

#include <QString>

namespace kestrio {

class ProviderContainer;

// The cylinder of a product, in the colours of its gas.
class ProductCylinder : public CylinderWidget {
    Q_OBJECT
public:
    ProductCylinder(ProviderContainer &container, const QString &materialNumber, QWidget *parent = nullptr);
};

} // namespace kestrio
