/*
 * Builds the standard dialog: a body widget holds a title row (header plus close picture) above a
 * frameless scroll area that carries the content, and the body sits in a DialogFrame that a
 * LayoutState displays. The LayoutState's variant drives applyVariant, which sets the frame's
 * corner radius and the dialog's maximum width. applyVariant runs at construction, on every
 * variantChanged, and again on parent changes and show. show hands the dialog to the DialogHost
 * found from a context widget, and both close and the close picture end it through ModalOverlay.
 * Height is computed height-for-width, and an event filter keeps it current when the content's
 * layout changes.
 */
#include "widgets/controls/default_dialog.h"

#include "widgets/controls/header_widget.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/tinted_svg_widget.h"
#include "widgets/foundation/accessibility/accessible_role.h"
#include "widgets/foundation/dialog_frame.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/focus_mark.h"
#include "widgets/foundation/key_stroke_gate.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/modal_overlay.h"
#include "widgets/foundation/standard_texts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kestrio {

namespace {

constexpr int kPadding = 24;
constexpr int kTitleGap = 8;
// Side of the square close picture; it is also the title row's least height in heightForWidth and
// part of the minimum size hint.
constexpr int kCloseSide = 32;
// The dialog keeps 16 from the window's left and right edges and 32 from top and bottom.
const QMargins kInsets(16, 32, 16, 32);

// The close picture; a tap on it closes the dialog around it.
class ClosePicture : public TintedSvgWidget {
public:
    // A fixed 32-by-32 picture that takes focus only by Tab and is named with the standard close
    // text.
    explicit ClosePicture(QWidget *parent)
        : TintedSvgWidget(QStringLiteral(":/assets/graphics/close_settings.svg"),
                          QSize(kCloseSide, kCloseSide), {}, parent)
    {
        setFixedSize(kCloseSide, kCloseSide);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        // A picture to Qt; a screen reader must meet a button it can press.
        setAccessibleRole(this, QAccessible::Button);
        setAccessibleName(StandardTexts::close());
    }

protected:
    // The focus mark's radius is half the side, 16, so on a 32-square widget the mark is round.
    void paintEvent(QPaintEvent *e) override
    {
        TintedSvgWidget::paintEvent(e);
        if (hasFocus()) {
            QPainter painter(this);
            paintFocusMark(painter, QRectF(rect()), kCloseSide / 2.0);
        }
    }
    // Only the keys KeyStrokeGate accepts as activation close the overlay, with no result; every
    // other key goes to the base class unchanged.
    void keyPressEvent(QKeyEvent *e) override
    {
        if (KeyStrokeGate::isActivationKey(e->key())) {
            e->accept();
            ModalOverlay::dismissFrom(this);
            return;
        }
        TintedSvgWidget::keyPressEvent(e);
    }
    // Accepting the press keeps it from passing to the parent and makes this widget receive the
    // matching release.
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // The release must be inside the widget, so dragging off the picture before letting go
        // cancels the tap.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
            ModalOverlay::dismissFrom(this);
        }
    }
};

} // namespace

DefaultDialog::DefaultDialog(const QString &title, QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
    , m_state(new LayoutState(this))
{
    setAccessibleName(title);
    auto *body = new QWidget;
    m_title = new HeaderWidget(title, false, Qt::AlignLeft, body);
    m_close = new ClosePicture(body);
    m_scroll = new QScrollArea(body);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setMinimumHeight(0);
    // With minimum height 0 and an Ignored vertical policy, the scroll area takes whatever height
    // the dialog is given, so tall content scrolls instead of pushing the dialog past its room.
    m_scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // With null content nothing is placed in the scroll area, no filter is installed, and
    // heightForWidth counts the content as 0 high.
    if (content) {
        m_scroll->setWidget(content);
        // The scroll area hides the content's new height from the layouts around it.
        content->installEventFilter(this);
    }

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(m_title, 1);
    // Top alignment keeps the close picture level with the title's first line when the title
    // wraps.
    titleRow->addWidget(m_close, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);
    column->addLayout(titleRow);
    column->addSpacing(kTitleGap);
    column->addWidget(m_scroll, 1);

    m_frame = new DialogFrame(body, kit::extras().radiusNormal);
    m_state->setContent(m_frame);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_state);
    // Connected first, then applied once by hand, so the radius and width are right before the
    // first variant change arrives.
    connect(m_state, &LayoutState::variantChanged, this, &DefaultDialog::applyVariant);
    applyVariant();
}

// With no host above `context` the dialog is deleted here, so the caller must not touch it
// afterwards, and the task completes at once with an empty QVariant.
QCoro::Task<QVariant> DefaultDialog::show(const QWidget *context, DefaultDialog *dialog)
{
    DialogHost *host = DialogHost::of(context);
    if (host == nullptr) {
        delete dialog;
        // This function is not itself a coroutine, so an immediately called coroutine lambda makes
        // the ready task.
        return []() -> QCoro::Task<QVariant> { co_return QVariant(); }();
    }
    DialogOptions options;
    options.insets = kInsets;
    return host->showDialog(dialog, options);
}

void DefaultDialog::close(const QVariant &result)
{
    ModalOverlay::dismissFrom(this, result);
}

bool DefaultDialog::event(QEvent *e)
{
    // The variant is read again at these moments as well as on variantChanged.
    if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show) {
        applyVariant();
    }
    return QWidget::event(e);
}

bool DefaultDialog::eventFilter(QObject *watched, QEvent *e)
{
    // Only layout requests from the content are turned into updateGeometry; the event still goes
    // on to the base class, so nothing is filtered out.
    if (watched == m_content && e->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QWidget::eventFilter(watched, e);
}

void DefaultDialog::applyVariant()
{
    // Wide: big radius and at most 600 wide; otherwise the normal radius and no width limit.
    const bool wide = m_state->variant() == LayoutVariant::wide;
    const ThemeExtras &extras = kit::extras();
    m_frame->setRadius(wide ? extras.radiusBig : extras.radiusNormal);
    setMaximumWidth(wide ? kMaxWidth : QWIDGETSIZE_MAX);
    updateGeometry();
}

QSize DefaultDialog::sizeHint() const
{
    // As wide as the room allows (up to the maximum width); as high as the content needs.
    constexpr int kWide = 4000;
    // In the wide layout the maximum is 600, so the height is taken at 600; in the small one the
    // maximum is QWIDGETSIZE_MAX and std::min gives 4000.
    return {kWide, heightForWidth(std::min(kWide, maximumWidth()))};
}

QSize DefaultDialog::minimumSizeHint() const
{
    // 24 + 24 + 32 = 80 each way: the padding around the close picture alone.
    return {2 * kPadding + kCloseSide, 2 * kPadding + kCloseSide};
}

bool DefaultDialog::hasHeightForWidth() const
{
    return true;
}

int DefaultDialog::heightForWidth(int width) const
{
    // For width 600: inner 552, title width 520; with a 40-high title and 300-high content the
    // result is 48 + 40 + 8 + 300 = 396. Below 48 the inner width clamps to 0.
    const int inner = std::max(0, width - 2 * kPadding);
    const int titleWidth = std::max(0, inner - kCloseSide);
    const int titleHeight = std::max(kCloseSide, m_title->heightForWidth(titleWidth));
    int contentHeight = 0;
    if (m_content) {
        contentHeight = m_content->hasHeightForWidth() ? m_content->heightForWidth(inner)
                                                       : m_content->sizeHint().height();
    }
    return 2 * kPadding + titleHeight + kTitleGap + std::max(0, contentHeight);
}

} // namespace kestrio
