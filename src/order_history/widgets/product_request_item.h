#pragma once

#include "order_history/model/order_history_view_type.h"

#include <QWidget>

#include <functional>

namespace kestrio {

class ColoredSvgAssetButton;
class InputField;
class TextFieldValue;

// The free-text product request below the order history: a titled field bound
// to the notifier's text and a blue REQUEST button. In the card view the form
// stands in a card with the button in its band; in the list view the button
// follows the form at the right.
class ProductRequestItem : public QWidget {
    Q_OBJECT
public:
    ProductRequestItem(OrderHistoryViewType viewType, TextFieldValue &controller,
                       std::function<void()> onRequest, QWidget *parent = nullptr);

    [[nodiscard]] OrderHistoryViewType viewType() const { return m_viewType; }
    [[nodiscard]] InputField *field() const { return m_field; }
    [[nodiscard]] ColoredSvgAssetButton *button() const { return m_button; }

private:
    InputField *m_field;
    ColoredSvgAssetButton *m_button;
    OrderHistoryViewType m_viewType;
};

} // namespace kestrio
