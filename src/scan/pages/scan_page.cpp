/*
 * Builds the scan page's widget tree and then places it, together with the side widget, into a
 * PageLayoutBuilder. The tree is a column holding the header, the entry row under a
 * BlockingProgressIndicator, the band with title and clear button, a divider, and a stacked widget
 * that switches between an empty message and the list. Each user action is passed on through a
 * callback in ScanPageParams, and each callback is checked before it is called, so an unset
 * callback makes its control do nothing. The owning page changes what is shown through
 * setProducts, setBusy and setSelection. The two builders assign the member pointers that the
 * constructor later uses to set the tab order.
 */
#include "scan/pages/scan_page.h"

#include "l10n/s.h"
#include "scan/widgets/focus_ring.h"
#include "scan/widgets/scan_button.h"
#include "scan/widgets/scanned_product_list_view.h"
#include "theme/apply_theme.h"
#include "widgets/controls/default_outlined_button.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/header_widget.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/line_divider.h"
#include "widgets/controls/page_padding.h"
#include "widgets/controls/wrapped_label.h"
#include "widgets/foundation/blocking_progress_indicator.h"
#include "widgets/foundation/page_layout/page_layout_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// `label` shows `text` in the style.
QLabel *scanPageLabel(QLabel *label, const QString &text, const TextStyle &style)
{
    // With plain text, a translated string that contains markup characters is shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(style.font());
    QPalette palette = label->palette();
    // The colour is set on the WindowText role, which is the palette role a QLabel uses to paint
    // its text.
    palette.setColor(QPalette::WindowText, style.color);
    label->setPalette(palette);
    return label;
}

} // namespace

ScanPage::ScanPage(ScanPageParams params, QWidget *sideWidget, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_side(sideWidget)
{
    const ThemeExtras &extras = kit::extras();

    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new HeaderWidget(S::scan_page_header()));
    layout->addSpacing(kit::px(extras.spacingNormal));
    // buildEntryRow assigns m_field and m_scanButton here, before the setTabOrder calls at the end
    // use them.
    m_entry = new BlockingProgressIndicator(buildEntryRow());
    layout->addWidget(m_entry);
    layout->addSpacing(kit::px(extras.spacingNormal));
    // buildBand assigns m_clearButton, which is also needed for the tab order.
    layout->addWidget(buildBand());
    layout->addWidget(new LineDivider(LineDividerSize::medium, currentTheme().colorScheme.primary));

    // The model is parented to the page, and the view is built on top of it.
    m_model = new ScannedProductListModel(this);
    m_list = new ScannedProductListView(m_model);
    connect(m_list, &ScannedProductListView::rowTapped, this, [this](int row) {
        if (m_params.onItemSelected)
            m_params.onItemSelected(m_model->productAt(row).barcode.value_or(QString()));
    });
    connect(m_list, &ScannedProductListView::addToCartTapped, this, [this](int row) {
        const SimpleProduct &product = m_model->productAt(row);
        if (m_params.onAddToCart)
            m_params.onAddToCart(product.materialNumber, product.sgUnique);
    });
    m_empty = scanPageLabel(new WrappedLabel, S::scan_page_no_previous_scans_message(),
                            currentTheme().textTheme.bodyMedium);
    m_empty->setAlignment(Qt::AlignCenter);
    // The empty message is added first and the list second; setProducts switches between them by
    // widget, not by index.
    m_listStack = new QStackedWidget;
    m_listStack->addWidget(m_empty);
    m_listStack->addWidget(m_list);
    layout->addWidget(m_listStack, 1);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // PagePadding wraps the column, and the builder lays the column and the side widget out as the
    // two panes.
    auto *builder = new PageLayoutBuilder(new PagePadding(column), sideWidget);
    // The column showed a row of the list; with no scans yet the field takes the keyboard.
    builder->setSideFocusReturn(m_listStack);
    outer->addWidget(builder);

    // The keyboard order goes field, scan button, clear button, list, top to bottom as they appear
    // on screen. It depends on all four pointers having been set by the builders above.
    setTabOrder(m_field, m_scanButton);
    setTabOrder(m_scanButton, m_clearButton);
    setTabOrder(m_clearButton, m_list);
}

QWidget *ScanPage::buildEntryRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kit::px(kit::extras().spacingNormal));

    InputFieldParams fieldParams;
    fieldParams.hint = S::scan_page_enter_barcode_hint();
    fieldParams.prefixIcon = KitIcon::glyph(kit::kIconSearch);
    fieldParams.fontSize = 18;
    fieldParams.textInputAction = TextInputAction::search;
    // Submitted text is passed on as typed, with no length check at this point.
    fieldParams.onSubmitted = [this](const QString &text) {
        if (m_params.onBarcodeEntered)
            m_params.onBarcodeEntered(text);
    };
    m_field = new InputField(fieldParams);
    m_field->setAccessibleName(S::scan_page_enter_barcode_hint());
    // Keeps the field at least 120 pixels wide when the row is narrow.
    m_field->setMinimumWidth(120);
    layout->addWidget(m_field, 1);

    QLabel *orLabel = scanPageLabel(new QLabel(row), S::scan_page_enter_or_button_text(),
                                    currentTheme().textTheme.titleMedium);
    layout->addWidget(orLabel);

    m_scanButton = new ScanButton([this] {
        if (m_params.onScanPressed)
            m_params.onScanPressed();
    });
    layout->addWidget(m_scanButton);
    return row;
}

QWidget *ScanPage::buildBand()
{
    const Theme &theme = currentTheme();
    auto *band = new QWidget;
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    // When the theme has no extras, the band falls back to a white background.
    palette.setColor(QPalette::Window,
                     kit::hasExtras() ? kit::extras().bandBackgroundColor : QColor(Qt::white));
    band->setPalette(palette);
    auto *layout = new QHBoxLayout(band);
    const int pad = kit::px(kit::extras().spacingSmall);
    layout->setContentsMargins(pad, pad, pad, pad);

    TextStyle titleStyle = theme.textTheme.bodyMedium;
    titleStyle.pixelSize = 16;
    titleStyle.weight = 700;
    titleStyle.color = theme.colorScheme.primary;
    auto *title =
        new ElidedLabel(S::scan_page_previous_scans_title(), titleStyle.font(), titleStyle.color, 1);
    layout->addWidget(title, 1);

    DefaultOutlinedButtonParams clear;
    clear.label = S::scan_page_clear_btn();
    clear.icon = KitIcon::deleteOutline();
    clear.iconSize = 16;
    clear.fontSize = 14;
    clear.foregroundColor = theme.colorScheme.primary;
    clear.backgroundColor = theme.colorScheme.background;
    // The button only reports the press; clearing the history and refreshing the list are left to
    // the callback's owner.
    clear.onPressed = [this] {
        if (m_params.onClear)
            m_params.onClear();
    };
    m_clearButton = new DefaultOutlinedButton(clear);
    m_clearButton->setAccessibleName(S::scan_page_clear_btn());
    new FocusRing(m_clearButton, 4);
    layout->addWidget(m_clearButton);
    return band;
}

void ScanPage::setProducts(const QList<ScannedProductListModel::Row> &rows)
{
    m_model->setRows(rows);
    // The cast gives both branches of the conditional the same QWidget pointer type. An empty list
    // of rows shows the message; any rows show the list.
    m_listStack->setCurrentWidget(rows.isEmpty() ? static_cast<QWidget *>(m_empty) : m_list);
}

void ScanPage::setBusy(bool busy)
{
    // Only the entry row is covered; the band and the list stay usable while busy.
    m_entry->setBlocking(busy);
}

bool ScanPage::isBusy() const
{
    return m_entry->isBlocking();
}

void ScanPage::setSelection(int selectedIndex, bool sideColumnShown)
{
    // -1 removes the highlight. For example, with selectedIndex 2 and the side column hidden, no
    // row is highlighted, but row 2 still becomes the current index below.
    m_model->setHighlightedRow(sideColumnShown ? selectedIndex : -1);
    m_list->setInformation(sideColumnShown);
    // The keyboard acts on the product the page shows, in the side column or on a page of
    // its own: a new code read, or a row chosen.
    if (selectedIndex >= 0 && selectedIndex < m_model->rowCount())
        m_list->setCurrentIndex(m_model->index(selectedIndex));
}

} // namespace kestrio
