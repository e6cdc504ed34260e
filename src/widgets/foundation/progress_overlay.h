#pragma once

#include "widgets/foundation/single_child_host.h"

#include <QPointer>

class QLabel;

namespace kestrio {

class InputBlocker;
class Navigator;

// Surrounds the application content. While shown, a barrier covers it with a spinner and
// a text on a dark panel, and takes all input: mouse, keys, shortcuts and focus.
class ProgressOverlay : public SingleChildHost {
    Q_OBJECT

public:
    explicit ProgressOverlay(QWidget *parent = nullptr);
    ~ProgressOverlay() override;

    // Shows the barrier with the text (outside text: shown as plain text); a second call
    // while shown only replaces the text.
    void showProgress(const QString &text);
    void dismiss();
    bool isShowing() const;
    QString text() const;

    // The nearest overlay among `w` and its parents, or nullptr.
    static ProgressOverlay *of(const QWidget *w);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QWidget *m_barrier = nullptr;
    QLabel *m_label = nullptr;
    QPointer<InputBlocker> m_blocker;
    QPointer<QWidget> m_focusBefore;
    QPointer<Navigator> m_pagesBefore; // the pages around m_focusBefore
};

} // namespace kestrio
