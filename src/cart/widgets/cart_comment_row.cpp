/*
 * Wraps one InputField whose text starts as the given comment, or as empty when there is none. The
 * row filters the field's events and calls the commit callback with the field's text on submit and
 * on focus loss.
 */
#include "cart/widgets/cart_comment_row.h"

#include "l10n/s.h"
#include "widgets/controls/input_field.h"

#include <QEvent>
#include <QVBoxLayout>

namespace kestrio {

CartCommentRow::CartCommentRow(const SimpleProduct &product, const std::optional<QString> &comment,
                               std::function<void(const QString &)> onCommit, QWidget *parent)
    : QWidget(parent)
    , m_onCommit(std::move(onCommit))
{
    m_field = new InputField({.hint = S::cart_labline_comment_hint(),
                              .fontSize = 18,
                              .onSubmitted = [this](const QString &) { commit(); },
                              .textInputAction = TextInputAction::done},
                             this);
    // The object name carries the material number, so each line's field has its own name.
    m_field->setObjectName(QStringLiteral("cartComment_") + product.materialNumber);
    m_field->setAccessibleName(S::cart_labline_comment_hint());
    m_field->setText(comment.value_or(QString()));
    m_field->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
}

bool CartCommentRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::FocusOut)
        commit();
    // The event is passed on, not consumed, so the field still handles its own focus loss.
    return QWidget::eventFilter(watched, event);
}

void CartCommentRow::commit()
{
    // Without a callback, submitting and leaving the field do nothing.
    if (m_onCommit)
        m_onCommit(m_field->text());
}

} // namespace kestrio
