#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace kestrio {

// Turns the desktop's back gestures (Escape, the mouse's Back button, Alt+Left) aimed at a
// widget or anything inside it into one call of a handler, telling whether it was Escape
// (which only closes or pops) or a full back request. Not while a dialog is open: those
// keys belong to the dialog then.
class BackRequestFilter : public QObject {
    Q_OBJECT

public:
    enum class Gesture { escape, back };
    using Handler = std::function<void(Gesture)>;

    // Watches the whole application on behalf of the target.
    BackRequestFilter(QWidget *target, Handler handler);
    ~BackRequestFilter() override;

    // Whether the event is one of the back gestures, whoever it is for.
    static bool isBackRequest(const QEvent *event);
    // Which gesture a back request is.
    static Gesture gestureOf(const QEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isForTarget(QObject *receiver) const;

    QPointer<QWidget> m_target;
    Handler m_handler;
};

} // namespace kestrio
