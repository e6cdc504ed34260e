#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kestrio {

// A widget that shows one content widget filling it; subclasses draw overlays above it.
class SingleChildHost : public QWidget {
    Q_OBJECT

public:
    explicit SingleChildHost(QWidget *parent = nullptr);

    // Takes ownership; a previous content widget is deleted.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }

private:
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_content;
};

} // namespace kestrio
