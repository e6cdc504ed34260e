/*
 * A CylinderWidget whose painter comes from the colour service's decoration for a material number,
 * read once at construction.
 */
#include "product_information/widgets/product_cylinder.h"

#include "platform/state/provider_container.h"
#include "product_information/provider/provider.h"

namespace kestrio {

namespace {

CylinderPainter painterFor(ProviderContainer &container, const QString &materialNumber)
{
    const auto service = container.read(cylinderDecorationServiceProvider);
    // Without a service the cylinder gets an empty decoration, so construction still succeeds.
    return CylinderPainter::fromDecoration(service ? service->decorationForProduct(materialNumber)
                                                   : CylinderDecoration{});
}

} // namespace

ProductCylinder::ProductCylinder(ProviderContainer &container, const QString &materialNumber, QWidget *parent)
    : CylinderWidget(painterFor(container, materialNumber), parent)
{
}

} // namespace kestrio
