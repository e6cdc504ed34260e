#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class QScrollArea;

namespace kestrio {

class DialogFrame;
class HeaderWidget;
class LayoutState;
class TintedSvgWidget;

// The standard dialog frame: a title with a close picture above scrolling content, padded
// 24, with corners of 32 in the wide layout and 16 in the small one; at most 600 wide in
// the wide layout.
class DefaultDialog : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 600;

    // Takes ownership of the content.
    DefaultDialog(const QString &title, QWidget *content, QWidget *parent = nullptr);

    // Opens the dialog on the root dialog host above `context`; completes with the result
    // it is closed with (none for the close picture, the barrier or Escape).
    static QCoro::Task<QVariant> show(const QWidget *context, DefaultDialog *dialog);

    QWidget *content() const { return m_content; }
    HeaderWidget *titleWidget() const { return m_title; }
    QWidget *closeButton() const { return m_close; }
    DialogFrame *frame() const { return m_frame; }
    LayoutState *layoutState() const { return m_state; }

    // Closes the dialog (its overlay) with a result.
    void close(const QVariant &result = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void applyVariant();

    QWidget *m_content;
    LayoutState *m_state;
    DialogFrame *m_frame;
    HeaderWidget *m_title;
    QWidget *m_close;
    QScrollArea *m_scroll;
};

} // namespace kestrio
