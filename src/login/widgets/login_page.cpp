/*
 * Builds the log-in screen as one column: logo, header, text, three fields, two named slots and an
 * action area. The column is wrapped in a ConstrainedForm at kLoginWidth, then PagePadding,
 * AppGradient and a scroll area. setValid and setLoggingIn update the params and rebuild the
 * action area, which holds either the sign-in button or a progress indicator. Return in any field
 * and the button both lead to onLogin. On a non-spontaneous show the page focuses the first empty
 * field, or waits until open dialogs have closed.
 */
#include "login/widgets/login_page.h"

#include "l10n/s.h"
#include "links/widgets/information_widget.h"
#include "links/widgets/link_widget.h"
#include "login/widgets/constrained_form.h"
#include "login/widgets/login_form_field.h"
#include "theme/app_gradient.h"
#include "theme/apply_theme.h"
#include "widgets/controls/circular_progress_indicator.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/fixed_space.h"
#include "widgets/controls/header_widget.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/page_padding.h"
#include "widgets/controls/wrapped_label.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/focus_in_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace kestrio {

namespace {

constexpr int kLogoSide = 30;
constexpr int kLogoVertical = 40;
constexpr int kBottomTextSize = 21;

QColor pageGreyColor()
{
    const Theme &theme = currentTheme();
    return theme.extras ? theme.extras->greyColor : QColor::fromRgba(0xFF626262);
}

QWidget *logo()
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(kLogoSide, kLogoVertical, kLogoSide, kLogoVertical);
    // The logo is fixed at the SVG's own default size, so it never scales with the page.
    auto *svg = new QSvgWidget(QStringLiteral(":/assets/graphics/ostrel_logo.svg"));
    svg->setObjectName(QStringLiteral("loginLogo"));
    svg->setFixedSize(svg->renderer()->defaultSize());
    layout->addWidget(svg, 0, Qt::AlignHCenter);
    return box;
}

QLabel *bottomText()
{
    // The thin weight is set both on the font and as font-weight 100 in the style sheet.
    auto *label = new WrappedLabel(S::login_bottom_text());
    label->setObjectName(QStringLiteral("loginBottomText"));
    QFont font = label->font();
    font.setPixelSize(kBottomTextSize);
    font.setWeight(QFont::Thin);
    label->setFont(font);
    const QColor grey = pageGreyColor();
    label->setStyleSheet(QStringLiteral("color: rgba(%1, %2, %3, %4); font-weight: 100;")
                             .arg(grey.red())
                             .arg(grey.green())
                             .arg(grey.blue())
                             .arg(grey.alpha()));
    return label;
}

// The slot holds only a stretch and carries a name. updateTabOrder takes any tab-focusable
// children of the forgot-password slot and links from an InformationWidget placed in the
// information slot.
QWidget *emptySlot(const QString &name)
{
    auto *slot = new QWidget;
    slot->setObjectName(name);
    auto *layout = new QHBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    return slot;
}

} // namespace

LoginPage::LoginPage(Params params, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
{
    // Widgets are added top to bottom in on-screen order, with fixed spacers between them.
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    layout->addWidget(logo());
    layout->addWidget(new HeaderWidget(S::login_header()));
    layout->addWidget(FixedSpace::vertical(FixedSpaceSize::small));
    layout->addWidget(bottomText());
    layout->addWidget(FixedSpace::vertical(FixedSpaceSize::normal));
    m_email = new LoginFormField(S::login_email_label(), S::login_email_hint_text(), false);
    m_email->setObjectName(QStringLiteral("loginEmail"));
    layout->addWidget(m_email);
    layout->addWidget(FixedSpace::vertical(FixedSpaceSize::normal));
    m_customerNumber =
        new LoginFormField(S::login_costumer_number_label(), S::login_costumer_number_hint_text(), false);
    m_customerNumber->setObjectName(QStringLiteral("loginCustomerNumber"));
    layout->addWidget(m_customerNumber);
    layout->addWidget(FixedSpace::vertical(FixedSpaceSize::normal));
    m_password = new LoginFormField(S::login_password_label(), S::login_password_hint_text(), true);
    m_password->setObjectName(QStringLiteral("loginPassword"));
    layout->addWidget(m_password);
    layout->addWidget(FixedSpace::vertical(FixedSpaceSize::small));
    m_forgotPasswordSlot = emptySlot(QStringLiteral("forgotPasswordSlot"));
    layout->addWidget(m_forgotPasswordSlot);
    layout->addWidget(FixedSpace::vertical(FixedSpaceSize::huge));

    auto *action = new QWidget;
    m_actionLayout = new QVBoxLayout(action);
    m_actionLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(action);
    layout->addWidget(FixedSpace::vertical(FixedSpaceSize::huge));
    m_informationSlot = emptySlot(QStringLiteral("informationSlot"));
    layout->addWidget(m_informationSlot);
    // The trailing stretch keeps the content at the top when the viewport is taller than the
    // column.
    layout->addStretch();

    // Each wrapper takes the previous widget as its child, and the scroll area takes the outermost
    // one.
    auto *form = new ConstrainedForm(column, ConstrainedForm::kLoginWidth);
    auto *padding = new PagePadding(form, PagePadding::Flags{});
    auto *gradient = new AppGradient(padding);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("loginScroll"));
    // The gradient follows the viewport width, and with the horizontal bar off the content is
    // never scrolled sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not a stop of its own: the tab key goes from the last link back to the first field.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(gradient);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // Return in any of the three fields goes through submit, so it obeys the isLoggingIn guard.
    for (LoginFormField *field : {m_email, m_customerNumber, m_password})
        connect(field, &LoginFormField::submitted, this, &LoginPage::submit);

    // Creates the first action widget from the initial params and sets the tab order.
    rebuildAction();
}

void LoginPage::submit()
{
    // Like the button: the action itself does nothing while the form is not valid, and
    // nothing starts a second log-in while one runs.
    if (!m_params.isLoggingIn && m_params.onLogin)
        m_params.onLogin();
}

void LoginPage::updateTabOrder()
{
    // The chain runs email, customer number, password, the forgot-password slot's focusable
    // widgets, sign-in, and then the information links.
    QList<QWidget *> chain{static_cast<QWidget *>(m_email->input()), m_customerNumber->input(),
                           m_password->input()};
    for (QWidget *child : m_forgotPasswordSlot->findChildren<QWidget *>()) {
        if (child->focusPolicy() & Qt::TabFocus)
            chain.append(child);
    }
    // There is no button while a log-in runs, so the progress indicator is left out of the chain.
    if (m_signIn)
        chain.append(m_signIn);
    if (auto *information = m_informationSlot->findChild<InformationWidget *>()) {
        for (QWidget *link : information->links())
            chain.append(link);
    }
    // Links each widget to the one before it; a chain shorter than two sets nothing.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

void LoginPage::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The page comes up new (start, log-out, customer switch) with nothing on it chosen; a
    // window restored from the task bar keeps what the user had.
    if (!e->spontaneous())
        focusFirstEmptyField();
}

void LoginPage::focusFirstEmptyField()
{
    // Under a dialog (a log-out from the settings) the focus is the dialog's; the page
    // takes it when the last dialog has gone, or typing would go nowhere.
    if (DialogHost *host = DialogHost::of(this); host && host->dialogCount() > 0) {
        // Single-shot: each dialog close calls this again, which reconnects while dialogs remain,
        // so focus moves only after the last one closes.
        connect(host, &DialogHost::dialogClosed, this, &LoginPage::focusFirstEmptyField,
                Qt::SingleShotConnection);
        return;
    }
    // For example, with the email filled in and the customer number empty, the customer number
    // input gets focus. With all three filled in, the sign-in button gets it.
    for (LoginFormField *field : {m_email, m_customerNumber, m_password}) {
        if (field->text().isEmpty()) {
            giveFocusInView(field->input());
            return;
        }
    }
    if (m_signIn)
        giveFocusInView(m_signIn);
}

void LoginPage::setValid(bool valid)
{
    // An unchanged value returns early, so the button is not recreated.
    if (m_params.valid == valid)
        return;
    m_params.valid = valid;
    rebuildAction();
}

void LoginPage::setLoggingIn(bool loggingIn)
{
    if (m_params.isLoggingIn == loggingIn)
        return;
    m_params.isLoggingIn = loggingIn;
    // Rebuilds with the same early return as setValid, swapping the button and the progress
    // indicator only on a real change.
    rebuildAction();
}

void LoginPage::rebuildAction()
{
    // The old widgets may be in the middle of their own click: delete later. The focus
    // stays on the action: a keyboard user is not thrown back to the top of the page.
    const bool actionHadFocus = (m_signIn && m_signIn->hasFocus()) || (m_progress && m_progress->hasFocus());
    if (m_signIn) {
        m_actionLayout->removeWidget(m_signIn);
        m_signIn->hide();
        m_signIn->deleteLater();
        m_signIn = nullptr;
    }
    if (m_progress) {
        m_actionLayout->removeWidget(m_progress);
        m_progress->hide();
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    // After this, exactly one of m_signIn and m_progress exists.
    if (m_params.isLoggingIn) {
        m_progress = new CircularProgressIndicator;
        m_progress->setObjectName(QStringLiteral("loginProgress"));
        m_actionLayout->addWidget(m_progress, 0, Qt::AlignHCenter);
        m_progress->show();
        // Holds the focus (not in the tab chain) until the button comes back.
        if (actionHadFocus)
            m_progress->setFocus(Qt::OtherFocusReason);
        // Returns before updateTabOrder; the order is set again when the button is rebuilt.
        return;
    }
    DefaultButtonParams button;
    button.label = S::login_sign_in();
    button.fontSize = 21;
    button.fontWeight = 700;
    // Invalid colour: the theme's primary colour.
    button.backgroundColor = m_params.valid ? QColor() : pageGreyColor();
    // No isLoggingIn check here, since the button exists only while no log-in runs.
    button.onPressed = [this] {
        if (m_params.onLogin)
            m_params.onLogin();
    };
    m_signIn = new DefaultButton(button);
    m_signIn->setObjectName(QStringLiteral("loginSignIn"));
    m_actionLayout->addWidget(m_signIn);
    m_signIn->show();
    // The tab order is set again because the button is a new widget each time.
    updateTabOrder();
    if (actionHadFocus)
        giveFocusInView(m_signIn);
}

} // namespace kestrio
