/*
 * Builds the settings dialog's content and rebuilds it whenever the layout watch reports another
 * width variant. The constructor makes only an empty outer column. Each build discards the
 * previous body and creates every control anew, wires it to the actions given at construction, and
 * fills it from m_values. setValues updates the existing controls in place and stores the values,
 * so a later rebuild starts from them.
 */
#include "settings/pages/settings_page.h"

#include "l10n/s.h"
#include "links/widgets/information_widget.h"
#include "settings/widgets/settings_information_label.h"
#include "settings/widgets/settings_switch.h"
#include "theme/apply_theme.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/header_widget.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/line_divider.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// Keeps a label that wraps up to its control from touching it.
constexpr int kRowGap = 8;

// "Demo Mode" and "Filter": large, light and grey. They wrap, breaking a word that is
// wider than the room beside the control, so that the control always keeps its size.
ElidedLabel *rowLabel(const QString &text)
{
    auto *label = new ElidedLabel(text, {}, kit::extras().greyColor, 0);
    QFont f = label->font();
    // The large light text comes from pixel size 21 at weight 300; setTextFont hands the font to
    // the label rather than setFont.
    f.setPixelSize(21);
    f.setWeight(QFont::Weight(300));
    label->setTextFont(f);
    return label;
}

QWidget *row(QWidget *label, QWidget *control)
{
    // The label gets all the stretch (factor 1) and the control none, so spare width goes to the
    // label while the control keeps its size, centred vertically, kRowGap pixels away.
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kRowGap);
    layout->addWidget(label, 1);
    layout->addWidget(control, 0, Qt::AlignVCenter);
    return widget;
}

void gap(QVBoxLayout *layout, int amount)
{
    // A fixed vertical space in pixels, not a stretch.
    layout->addSpacing(amount);
}

} // namespace

SettingsPage::SettingsPage(ProviderContainer &container, const SettingsNotifierState &values,
                           SettingsPageActions actions, QWidget *parent)
    : QWidget(parent)
    , m_container(container)
    , m_values(values)
    , m_actions(std::move(actions))
{
    // No controls are made here; only build creates them, through the layout watch's callback, so
    // the control getters return nullptr until the first build.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_layoutWatch.watch();
}

void SettingsPage::setValues(const SettingsNotifierState &values)
{
    // This needs the controls from build. m_values is kept so that a rebuild for another variant
    // shows these values, not the ones given at construction.
    m_values = values;
    m_email->setValue(values.email);
    m_name->setValue(values.costumerName.value_or(QString()));
    m_number->setValue(values.costumerNumber);
    m_switch->setValue(values.prohibitOrder);
}

bool SettingsPage::event(QEvent *e)
{
    // The layout watch sees every event first, so it can notice a width change and call build; the
    // event is then handled as usual.
    m_layoutWatch.handle(e);
    return QWidget::event(e);
}

void SettingsPage::build(LayoutVariant variant)
{
    // A first call always builds, even for the default small variant; later calls with the same
    // variant return at once, so repeated layout events do not recreate the controls.
    if (m_built && variant == m_variant)
        return;
    m_built = true;
    m_variant = variant;
    // Deleting the old body deletes all its child controls and layouts. m_body is a QPointer, so
    // it is null on the first call and delete does nothing.
    delete m_body;

    // Wraps an action so that a press with an empty std::function does nothing instead of throwing
    // std::bad_function_call.
    const auto call = [](const std::function<void()> &action) {
        return [action] {
            if (action)
                action();
        };
    };
    DefaultButtonParams wideButton;
    wideButton.fontSize = 21;
    wideButton.fontWeight = 700;

    // Switch Customer and Logout share the 21 px bold style; Logout differs only in its secondary
    // background.
    DefaultButtonParams switchCustomer = wideButton;
    switchCustomer.label = S::settings_switch_customer();
    switchCustomer.onPressed = call(m_actions.switchCustomer);
    m_switchCustomer = new DefaultButton(switchCustomer);
    m_switchCustomer->setObjectName(QStringLiteral("switchCustomerButton"));

    DefaultButtonParams logout = wideButton;
    logout.label = S::settings_logout();
    logout.backgroundColor = currentTheme().colorScheme.secondary;
    logout.onPressed = call(m_actions.logout);
    m_logout = new DefaultButton(logout);
    m_logout->setObjectName(QStringLiteral("logoutButton"));

    DefaultButtonParams editFilters;
    editFilters.label = S::settings_edit_filters();
    editFilters.fontSize = 16;
    editFilters.fontWeight = 700;
    editFilters.shrink = true;
    editFilters.onPressed = call(m_actions.editFilters);
    m_editFilters = new DefaultButton(editFilters);
    m_editFilters->setObjectName(QStringLiteral("editFiltersButton"));

    // The switch does not flip itself: it only reports the requested value, and it shows the new
    // state once setValues passes it back in.
    const std::function<void(bool)> demoModeChanged = m_actions.demoModeChanged;
    m_switch = new SettingsSwitch(m_values.prohibitOrder, [demoModeChanged](bool value) {
        if (demoModeChanged)
            demoModeChanged(value);
    });
    m_email = new SettingsInformationLabel(S::settings_email_label(), m_values.email);
    // A missing customer name is shown as an empty value.
    m_name = new SettingsInformationLabel(S::settings_customer_name_label(),
                                          m_values.costumerName.value_or(QString()));
    m_number = new SettingsInformationLabel(S::settings_customer_number_label(), m_values.costumerNumber);

    auto *header = new HeaderWidget(S::settings_customer_information(), true, Qt::AlignLeft);
    QWidget *demoRow = row(rowLabel(S::settings_demo_mode_label()), m_switch);
    QWidget *filterRow = row(rowLabel(S::settings_filter_label()), m_editFilters);
    auto *information = new InformationWidget(m_container);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Wide puts the header, then the three details beside the two buttons in halves of equal
    // stretch, then a divider, the demo and filter rows and the links. Narrow is one column with
    // Logout below the filter row.
    if (variant == LayoutVariant::wide) {
        column->addWidget(header);
        gap(column, 16);

        auto *details = new QVBoxLayout;
        details->setSpacing(16);
        details->addWidget(m_email);
        details->addWidget(m_name);
        details->addWidget(m_number);
        // These stretches keep each half top-aligned when the other is taller.
        details->addStretch(1);
        auto *buttons = new QVBoxLayout;
        buttons->setSpacing(48);
        buttons->addWidget(m_switchCustomer);
        buttons->addWidget(m_logout);
        buttons->addStretch(1);
        auto *halves = new QHBoxLayout;
        halves->setSpacing(16);
        halves->addLayout(details, 1);
        halves->addLayout(buttons, 1);
        column->addLayout(halves);

        gap(column, 16);
        column->addWidget(new LineDivider(LineDividerSize::small, currentTheme().colorScheme.secondary));
        gap(column, 16);
        column->addWidget(demoRow);
        gap(column, 24);
        column->addWidget(filterRow);
        gap(column, 48);
        column->addWidget(information);
    } else {
        gap(column, 16);
        column->addWidget(header);
        gap(column, 16);
        column->addWidget(m_email);
        gap(column, 16);
        column->addWidget(m_name);
        gap(column, 16);
        column->addWidget(m_number);
        gap(column, 48);
        column->addWidget(m_switchCustomer);
        gap(column, 48);
        column->addWidget(demoRow);
        gap(column, 24);
        column->addWidget(filterRow);
        gap(column, 48);
        column->addWidget(m_logout);
        gap(column, 48);
        column->addWidget(information);
    }
    m_body = body;
    // Each build adds the new body to the outer column in place of the deleted one.
    layout()->addWidget(body);
}

} // namespace kestrio
