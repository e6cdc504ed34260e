/*
 * Shows one item of the customer's data as a small light italic caption above a larger value, both
 * wrapped and grey. Both labels come from settingsLabel; setValue replaces the value text and
 * works out again whether it can be selected.
 */
#include "settings/widgets/settings_information_label.h"

#include "widgets/controls/kit_style.h"
#include "widgets/controls/wrapped_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// A text may be selected to be copied; an empty one takes no keys, which would say nothing.
void selectableWhenSet(QLabel *label)
{
    // This reads the current text, so it must run again after every setText, as setValue does.
    label->setTextInteractionFlags(label->text().isEmpty() ? Qt::NoTextInteraction
                                                           : Qt::TextSelectableByMouse);
}

QLabel *settingsLabel(const QString &text, int size, int weight, bool italic)
{
    auto *label = new WrappedLabel(text);
    selectableWhenSet(label);
    QFont f = label->font();
    f.setPixelSize(size);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kit::extras().greyColor);
    label->setPalette(p);
    return label;
}

} // namespace

SettingsInformationLabel::SettingsInformationLabel(const QString &label, const QString &value,
                                                   QWidget *parent)
    : QWidget(parent)
    , m_label(settingsLabel(label, 14, 300, true))
    , m_value(settingsLabel(value, 18, 400, false))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(m_label);
    column->addWidget(m_value);
}

void SettingsInformationLabel::setValue(const QString &value)
{
    m_value->setText(value);
    selectableWhenSet(m_value);
}

QString SettingsInformationLabel::label() const
{
    return m_label->text();
}

QString SettingsInformationLabel::value() const
{
    return m_value->text();
}

} // namespace kestrio
