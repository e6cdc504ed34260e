#pragma once

#include "widgets/foundation/async_result.h"
#include "widgets/foundation/dialog_options.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace kestrio {

// One open dialog: a dimmed barrier over the whole host with the dialog centred on it.
// Nothing below it gets input while it is open.
class Navigator;

class ModalOverlay : public QWidget {
    Q_OBJECT

public:
    // Takes ownership of the dialog widget.
    ModalOverlay(QWidget *dialog, const DialogOptions &options, QWidget *parent);
    ~ModalOverlay() override;

    QWidget *dialog() const { return m_dialog; }
    const DialogOptions &options() const { return m_options; }
    AsyncResult<QVariant> result() const { return m_result; }
    bool isDismissed() const { return m_dismissed; }

    // Closes the dialog with the result (once; later calls do nothing).
    void dismiss(const QVariant &result = {});
    // Escape, Alt+Left or the mouse's Back button while this is the topmost dialog: closes
    // it with no result when the barrier may close it, otherwise nothing happens.
    void backRequest();
    // Gives the keyboard focus to the dialog as it opens: to its first text input, so that
    // typing goes there, else to its first control (a dialog of buttons answers Return).
    void focusDialog();

    // The overlay around `w` (a widget inside a dialog), or nullptr.
    static ModalOverlay *of(const QWidget *w);
    // Closes the dialog around `w` with the result; false when `w` is in no dialog.
    static bool dismissFrom(const QWidget *w, const QVariant &result = {});

Q_SIGNALS:
    void finished(const QVariant &result);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void placeDialog();
    ModalOverlay *topmostSibling() const;
    QWidget *initialFocus() const;

    QPointer<QWidget> m_dialog;
    DialogOptions m_options;
    AsyncResult<QVariant> m_result;
    QPointer<QWidget> m_focusBefore;
    QPointer<Navigator> m_pagesBefore; // the pages around m_focusBefore
    bool m_dismissed = false;
};

} // namespace kestrio
