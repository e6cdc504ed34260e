#pragma once

#include "widgets/controls/side_description_type.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace kestrio {

class ProductInfomationNotifier;
class ProviderContainer;

// The side column beside the stock, history and scan lists: the chosen
// product's card, or the feature's description while nothing is chosen.
class StatefulProductInformationColumn : public QWidget {
    Q_OBJECT
public:
    // Whose choice the column shows: the shared product-information state's, or
    // its owner's alone (the scan page keeps a choice of its own).
    enum class Choice { shared, owners };

    StatefulProductInformationColumn(ProviderContainer &container, SideDescriptionType type,
                                     QWidget *parent = nullptr);
    StatefulProductInformationColumn(ProviderContainer &container, SideDescriptionType type, Choice choice,
                                     QWidget *parent = nullptr);

    // The shown card's uniqueOrderID; none while the description shows.
    [[nodiscard]] std::optional<QString> shownProduct() const;

    // The card of that item, or the description for none; whether it was not shown already.
    bool showChoice(const std::optional<QString> &uniqueOrderID);

private:
    // Tells a screen reader of the product chosen beside the column.
    void tellChosen(const std::shared_ptr<ProductInfomationNotifier> &notifier);

    ProviderContainer &m_container;
    SideDescriptionType m_type;
    std::optional<QString> m_shown;
    bool m_showsDescription = false;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_content;
    // The notifier's count of choices last seen.
    quint64 m_seenChoices = 0;
};

} // namespace kestrio
