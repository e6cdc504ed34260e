#pragma once

#include "widgets/controls/side_description_type.h"

#include <QWidget>

namespace kestrio {

class ProviderContainer;

// The side column beside the stock, history and scan lists: the chosen
// product's card, or the feature's description while nothing is chosen.
class StatefulProductInformationColumn : public QWidget {
    Q_OBJECT
public:
    StatefulProductInformationColumn(ProviderContainer &container, SideDescriptionType type,
                                     QWidget *parent = nullptr);
};

} // namespace kestrio
