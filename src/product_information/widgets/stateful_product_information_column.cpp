#include "product_information/widgets/stateful_product_information_column.h"

#include "l10n/s.h"
#include "platform/state/provider_container.h"
#include "product_information/notifier/product_infomation_notifier.h"
#include "product_information/widgets/stateful_product_information_card.h"
#include "widgets/controls/page_padding.h"
#include "widgets/controls/side_description_widget_inside_scroll_for_right_side.h"
#include "widgets/foundation/accessibility/accessible_role.h"
#include "widgets/foundation/accessibility/tell_reader.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace kestrio {

namespace {

std::optional<QString> chosenOf(const std::shared_ptr<ProductInfomationNotifier> &notifier)
{
    if (!notifier || !notifier->state())
        return std::nullopt;
    return notifier->state()->uniqueOrderID();
}

} // namespace

StatefulProductInformationColumn::StatefulProductInformationColumn(ProviderContainer &container,
                                                                   SideDescriptionType type, QWidget *parent)
    : StatefulProductInformationColumn(container, type, Choice::shared, parent)
{
}

StatefulProductInformationColumn::StatefulProductInformationColumn(ProviderContainer &container,
                                                                   SideDescriptionType type, Choice choice,
                                                                   QWidget *parent)
    : QWidget(parent)
    , m_container(container)
    , m_type(type)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    if (choice == Choice::owners) {
        showChoice(std::nullopt);
        return;
    }
    const auto follow = [this](const std::shared_ptr<ProductInfomationNotifier> &chosen) {
        // The product shown already, chosen again, is told again: the key that chose it did
        // something.
        const bool chosenAgain = chosen && chosen->choices() != m_seenChoices;
        m_seenChoices = chosen ? chosen->choices() : 0;
        if (showChoice(chosenOf(chosen)) || chosenAgain)
            tellChosen(chosen);
    };
    const std::shared_ptr<ProductInfomationNotifier> notifier =
        container.watch(productInformationNotifierProvider, this, follow);
    m_seenChoices = notifier ? notifier->choices() : 0;
    showChoice(chosenOf(notifier));
}

void StatefulProductInformationColumn::tellChosen(const std::shared_ptr<ProductInfomationNotifier> &notifier)
{
    if (!notifier || !notifier->state())
        return;
    // A choice made beside it, in a list that keeps the keys: the reader hears what came to
    // show here, as it does of the page a narrow window opens for the same choice.
    const QWidget *focus = window()->focusWidget();
    if (focus && isAncestorOf(focus))
        return;
    const FullProduct &product = *notifier->state();
    QStringList shown;
    for (const QString &part :
         {product.materialName().value_or(QString()), product.materialNumber(), product.cylinderNumber()}) {
        if (!part.isEmpty())
            shown.append(part);
    }
    TellReader::notice(this, S::product_productInformation_subHeader(), shown.join(QLatin1String(", ")));
}

std::optional<QString> StatefulProductInformationColumn::shownProduct() const
{
    return m_showsDescription ? std::nullopt : m_shown;
}

bool StatefulProductInformationColumn::showChoice(const std::optional<QString> &uniqueOrderID)
{
    // The card follows its product by itself: only another choice builds anew.
    if (m_content && uniqueOrderID == m_shown && m_showsDescription == !uniqueOrderID.has_value())
        return false;
    m_shown = uniqueOrderID;
    m_showsDescription = !uniqueOrderID.has_value();
    if (m_content) {
        // Hidden with the keys inside, the content would pass them along the chain to a
        // control nobody chose; the column holds them instead, so that whoever hides or
        // refills it (a narrowed window's page layout) can hand them on.
        const QWidget *focus = window()->focusWidget();
        if (focus && m_content->isAncestorOf(focus))
            setFocus(Qt::OtherFocusReason);
        m_content->hide();
        m_content->deleteLater();
    }
    if (!uniqueOrderID) {
        m_content = new SideDescriptionWidgetInsideScrollForRightSide(m_type);
    } else {
        auto *scroll = new QScrollArea;
        setAccessibleRole(scroll, QAccessible::Pane);
        scroll->setAccessibleName(S::product_productInformation_subHeader());
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *inner = new QWidget;
        auto *innerLayout = new QVBoxLayout(inner);
        innerLayout->setContentsMargins(0, 0, 0, 0);
        innerLayout->addWidget(new StatefulProductInformationCard(m_container, *uniqueOrderID));
        innerLayout->addStretch(1);
        scroll->setWidget(new PagePadding(inner, {.noLeft = true}));
        scroll->viewport()->setAutoFillBackground(false);
        scroll->widget()->setAutoFillBackground(false);
        m_content = scroll;
    }
    m_layout->addWidget(m_content);
    return true;
}

} // namespace kestrio
