/*
 * Builds the product-request row: a title, an input field kept in step with a TextFieldValue in
 * both directions, and a button that calls onRequest. In the card view the form and the button
 * band sit inside a DefaultCard with 16 px inner side margins; in the list view they sit directly
 * in the row. The outer side margins equal the delegate's kMargin, so the block lines up with the
 * painted rows.
 */
#include "order_history/widgets/product_request_item.h"

#include "l10n/s.h"
#include "order_history/widgets/order_history_row_delegate.h"
#include "platform/state/text_field_value.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/default_card.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/kit_style.h"
#include "widgets/foundation/accessibility/row_widget_accessible.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

ProductRequestItem::ProductRequestItem(OrderHistoryViewType viewType, TextFieldValue &controller,
                                       std::function<void()> onRequest, QWidget *parent)
    : QWidget(parent)
    , m_viewType(viewType)
{
    // It stands in a row of the history's list.
    RowWidgetAccessible::mark(this);
    setAccessibleName(S::order_history_product_request_title());
    auto *form = new QWidget;
    auto *formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(0, 8, 0, 0);
    formLayout->setSpacing(8);
    auto *title = new QLabel(S::order_history_product_request_title());
    title->setTextFormat(Qt::PlainText);
    const TextStyle titleStyle = kit::extras().productNameStyle.withSize(16);
    title->setFont(titleStyle.font());
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, titleStyle.color);
    title->setPalette(palette);
    formLayout->addWidget(title);

    InputFieldParams params;
    params.hint = S::order_history_product_request_hint_text();
    params.fontSize = 18;
    m_field = new InputField(params);
    // The field starts from the controller's text, so a block rebuilt after a view switch still
    // shows what was typed.
    m_field->setText(controller.text());
    m_field->setAccessibleName(S::order_history_product_request_title());
    // Only user edits write to the controller, so the setText in the reverse binding below does
    // not write back.
    connect(m_field, &QLineEdit::textEdited, &controller, &TextFieldValue::setText);
    connect(&controller, &TextFieldValue::textChanged, m_field, [this](const QString &text) {
        // Skipping equal text keeps the caret in place when the change came from this field.
        if (m_field->text() != text)
            m_field->setText(text);
    });
    formLayout->addWidget(m_field);

    ColoredSvgAssetButtonParams buttonParams;
    buttonParams.assetPath = QStringLiteral(":/assets/graphics/add_to_cart.svg");
    buttonParams.foregroundColor = QColor(Qt::white);
    buttonParams.backgroundColor = kit::extras().blueColor;
    // The request callback moves into the button; the widget keeps no other copy of it.
    buttonParams.onPressed = std::move(onRequest);
    buttonParams.label = viewType == OrderHistoryViewType::card ? S::order_history_order_card_request()
                                                                : S::order_history_product_request_button();
    m_button = new ColoredSvgAssetButton(buttonParams);
    m_button->setAccessibleName(S::order_history_product_request_title() + QStringLiteral(": ")
                                + buttonParams.label);

    auto *band = new QHBoxLayout;
    band->setContentsMargins(0, 8, 0, 8);
    band->addStretch(1);
    band->addWidget(m_button);

    auto *body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(form);
    bodyLayout->addLayout(band);

    auto *layout = new QVBoxLayout(this);
    // kMargin (24) on both sides matches the rows the delegate paints.
    layout->setContentsMargins(OrderHistoryRowDelegate::kMargin, 0, OrderHistoryRowDelegate::kMargin, 0);
    if (viewType == OrderHistoryViewType::card) {
        // The form takes the place of an item card's product row.
        auto *card = new DefaultCard({body});
        layout->addWidget(card);
        // The inner side padding applies only inside the card; in the list view the body runs to
        // the outer margins.
        bodyLayout->setContentsMargins(16, 0, 16, 0);
    } else {
        layout->addWidget(body);
    }
}

} // namespace kestrio
