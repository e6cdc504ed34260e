#include "links/widgets/information_widget.h"

#include "l10n/s.h"
#include "links/widgets/link_widget.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

namespace kestrio {

namespace {

constexpr int kLinkGap = 8;
constexpr int kColumnGap = 24;

} // namespace

InformationWidget::InformationWidget(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , m_about(new LinkWidget(container, S::link_about_ostrel(), LinkedAction::about, this))
    , m_legal(new LinkWidget(container, S::link_legal_informations(), LinkedAction::legalInformation, this))
    , m_contact(new LinkWidget(container, S::link_contact(), LinkedAction::contact, this))
    , m_dataPolicy(new LinkWidget(container, S::link_data_policy(), LinkedAction::dataPrivacy, this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_layoutWatch.watch();
}

QList<LinkWidget *> InformationWidget::links() const
{
    // Wide: two columns read row by row, as the eye goes.
    if (m_variant == LayoutVariant::wide)
        return {m_about, m_contact, m_legal, m_dataPolicy};
    return {m_legal, m_dataPolicy, m_about, m_contact};
}

bool InformationWidget::event(QEvent *e)
{
    m_layoutWatch.handle(e);
    return QWidget::event(e);
}

void InformationWidget::arrange(LayoutVariant variant)
{
    if (m_arranged && variant == m_variant)
        return;
    m_arranged = true;
    m_variant = variant;
    delete layout();

    if (variant == LayoutVariant::wide) {
        // Two equal columns: the left one leans on the gap from the left, the right
        // one from the right.
        auto *grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(kColumnGap);
        grid->setVerticalSpacing(kLinkGap);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        grid->addWidget(m_about, 0, 0, Qt::AlignRight);
        grid->addWidget(m_legal, 1, 0, Qt::AlignRight);
        grid->addWidget(m_contact, 0, 1, Qt::AlignLeft);
        grid->addWidget(m_dataPolicy, 1, 1, Qt::AlignLeft);
        // A text that wraps keeps to the side its column leans on.
        for (LinkWidget *link : {m_about, m_legal})
            link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (LinkWidget *link : {m_contact, m_dataPolicy})
            link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(kLinkGap);
        for (LinkWidget *link : links()) {
            column->addWidget(link, 0, Qt::AlignHCenter);
            link->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
    // The tab key follows the reading order of the arrangement; the four stay together
    // wherever the chain around them puts the first.
    const QList<LinkWidget *> order = links();
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

} // namespace kestrio
