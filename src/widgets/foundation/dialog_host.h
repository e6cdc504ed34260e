#pragma once

#include "widgets/foundation/dialog_options.h"
#include "widgets/foundation/single_child_host.h"

#include <QCoroTask>
#include <QVariant>

namespace kestrio {

class ModalOverlay;

// The root host of in-window dialogs, placed at the top of the application's widgets.
// Dialogs open above its content (and above each other) and answer through a task. While
// one is open, every back request in the window goes to the topmost, wherever the focus is.
class DialogHost : public SingleChildHost {
    Q_OBJECT

public:
    explicit DialogHost(QWidget *parent = nullptr);
    ~DialogHost() override;

    // Takes ownership of the dialog widget; the task completes with the result the dialog
    // is dismissed with (an invalid QVariant for the barrier, Escape or a closing host).
    QCoro::Task<QVariant> showDialog(QWidget *dialog, const DialogOptions &options = {});
    // The overlay itself, for callers that keep a handle on the open dialog.
    ModalOverlay *openDialog(QWidget *dialog, const DialogOptions &options = {});

    int dialogCount() const;
    ModalOverlay *topOverlay() const;

    // The outermost host among `w` and its parents (the root host), or nullptr.
    static DialogHost *of(const QWidget *w);

Q_SIGNALS:
    void dialogOpened(QWidget *dialog);
    void dialogClosed(QWidget *dialog);

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QList<ModalOverlay *> overlays() const;
};

} // namespace kestrio
