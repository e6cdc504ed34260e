#include "cart/widgets/cart_date_picker.h"

#include "cart/widgets/cart_delivery_calendar.h"
#include "intl/intl.h"
#include "l10n/s.h"
#include "theme/apply_theme.h"
#include "widgets/controls/default_button.h"
#include "widgets/foundation/dialog_frame.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/modal_overlay.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLocale>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// The calendar refuses days outside its range but draws them like the others;
// paint every such day a page can show in the disabled text colour. A page
// shows at most six weeks, so 42 days either side cover every month in range.
void markOutOfRangeDaysDisabled(QCalendarWidget *calendar, QDate first, QDate last)
{
    constexpr int kDaysOnAPage = 42;
    QTextCharFormat disabled;
    disabled.setForeground(calendar->palette().brush(QPalette::Disabled, QPalette::Text));
    for (int day = 1; day <= kDaysOnAPage; ++day) {
        calendar->setDateTextFormat(first.addDays(-day), disabled);
        calendar->setDateTextFormat(last.addDays(day), disabled);
    }
}

// The locale of the texts' language. Qt reads "sr_RS" as Serbian in Cyrillic letters, as
// CLDR has it, while that catalogue is written in Latin ones ("sr_Cyrl" is the Cyrillic one).
QLocale textsLocale()
{
    const QString name = Intl::currentLocale();
    if (name == QLatin1String("sr_RS"))
        return QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    return QLocale(name);
}

} // namespace

CartDatePicker::CartDatePicker(QDate first, QDate last, QDate initial, QWidget *parent)
    : QWidget(parent)
    , m_calendar(new CartDeliveryCalendar(this))
{
    setObjectName(QStringLiteral("cartDatePicker"));
    setAccessibleName(S::cart_deliveryDate_button());
    // Month and weekday names follow the texts' language, not the system's.
    m_calendar->setLocale(textsLocale());
    m_calendar->setDateRange(first, last);
    markOutOfRangeDaysDisabled(m_calendar, first, last);
    m_calendar->setSelectedDate(initial);
    m_calendar->setGridVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setAccessibleName(S::cart_deliveryDate_button());
    // A click or Enter on a day picks it; the arrow keys only move.
    connect(m_calendar, &QCalendarWidget::clicked, this,
            [this](QDate date) { ModalOverlay::dismissFrom(this, date); });
    connect(m_calendar, &QCalendarWidget::activated, this,
            [this](QDate date) { ModalOverlay::dismissFrom(this, date); });
    const Theme &t = currentTheme();
    // Outlined: the primary colour on the dialog's background.
    auto *cancel = new DefaultButton({.foregroundColor = t.colorScheme.primary,
                                      .fontSize = t.textTheme.labelLarge.pixelSize,
                                      .label = S::product_amount_dialog_cancel_btn(),
                                      .shrink = true,
                                      .fontWeight = 500,
                                      .outlined = true},
                                     this);
    cancel->setAccessibleName(S::product_amount_dialog_cancel_btn());
    cancel->setOnPressed([this] { ModalOverlay::dismissFrom(this); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(m_calendar);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cancel);
    column->addLayout(row);
    m_calendar->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<std::optional<QDate>> CartDatePicker::pick(const QWidget *context, QDate first, QDate last,
                                                       QDate initial)
{
    DialogHost *host = DialogHost::of(context);
    if (host == nullptr)
        co_return std::nullopt;
    const QVariant answer =
        co_await host->showDialog(new DialogFrame(new CartDatePicker(first, last, initial), 16));
    if (answer.typeId() != QMetaType::QDate)
        co_return std::nullopt;
    co_return answer.toDate();
}

} // namespace kestrio
