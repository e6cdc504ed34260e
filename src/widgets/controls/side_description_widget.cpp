/*
 * Builds a centred column for an empty side panel: a 16 gap, a picture in a fixed 240x200 box, a
 * 16 gap, the title, a 16 gap and a body text. Two switches map each feature kind to its localised
 * title and to the resource path of its picture, giving an empty string for a value outside the
 * enum. All three parts are dimmed by scaling their alpha. The picture is white at 0.38, the title
 * is its style colour at 0.2 and the body is its style colour at 0.6. A vertical Maximum policy
 * keeps the column from growing past its hint.
 */
#include "widgets/controls/side_description_widget.h"

#include "l10n/s.h"
#include "theme/apply_theme.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/tinted_svg_widget.h"
#include "widgets/controls/wrapped_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

namespace {

constexpr int kDescriptionGap = 16;

// Makes a wrapping label, centred horizontally and aligned to the top, whose text colour is set
// through the palette's WindowText role.
QLabel *centredLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
{
    auto *label = new WrappedLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    return label;
}

// A title of one word wider than the column is made smaller to fit, rather than pushing
// past the column's padding and losing its last letters.
ElidedLabel *centredTitle(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
{
    // The title is a one-word label that shrinks to fit the column.
    auto *title = new ElidedLabel(text, font, color, 0, parent);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return title;
}

QColor withOpacity(QColor c, double opacity)
{
    // The opacity multiplies the existing alpha, so a colour at 0.5 with an opacity of 0.6 ends at
    // 0.3.
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}

} // namespace

QString SideDescriptionWidget::titleFor(SideDescriptionType type)
{
    switch (type) {
    case SideDescriptionType::stock:
        return S::side_bar_feature_description_stock_management_title();
    case SideDescriptionType::history:
        return S::side_bar_feature_description_order_history_title();
    case SideDescriptionType::scan:
        return S::side_bar_feature_description_barcode_scan_title();
    }
    return {};
}

QString SideDescriptionWidget::iconPathFor(SideDescriptionType type)
{
    switch (type) {
    case SideDescriptionType::stock:
        return QStringLiteral(":/assets/graphics/side_icon_stock.svg");
    case SideDescriptionType::history:
        return QStringLiteral(":/assets/graphics/side_icon_history.svg");
    case SideDescriptionType::scan:
        return QStringLiteral(":/assets/graphics/side_icon_scan.svg");
    }
    return {};
}

SideDescriptionWidget::SideDescriptionWidget(SideDescriptionType type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
{
    const Theme &t = currentTheme();
    // The picture is fitted into a box 240 wide and 200 high, in white at 38 percent.
    m_icon = new TintedSvgWidget(iconPathFor(type), QSize(0, 200), withOpacity(Qt::white, 0.38), this);
    m_icon->setFixedSize(240, 200);
    // The title uses the display-large style at 32 pixels.
    const TextStyle titleStyle = t.textTheme.displayLarge.withSize(32);
    m_title = centredTitle(titleFor(type), titleStyle.font(), withOpacity(titleStyle.color, 0.2), this);
    // The panel is made with an empty text.
    m_text = centredLabel(QString(), t.textTheme.bodyMedium.font(),
                          withOpacity(t.textTheme.bodyMedium.color, 0.6), this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(kDescriptionGap);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addSpacing(kDescriptionGap);
    column->addWidget(m_title);
    column->addSpacing(kDescriptionGap);
    column->addWidget(m_text);
    // A vertical Maximum policy means the column is never stretched taller than its content.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

} // namespace kestrio
