#pragma once

#include "widgets/foundation/layout_state_watch.h"

#include <QWidget>

namespace kestrio {

class LinkWidget;
class ProviderContainer;

// The four information links (about, legal information, contact, data policy) at the
// foot of the log-in page and the settings: two columns in the wide layout, one in the
// narrow one.
class InformationWidget : public QWidget {
    Q_OBJECT

public:
    explicit InformationWidget(ProviderContainer &container, QWidget *parent = nullptr);

    LayoutVariant variant() const { return m_variant; }
    // The links in their reading order (and tab order) for the current arrangement.
    QList<LinkWidget *> links() const;

protected:
    bool event(QEvent *e) override;

private:
    void arrange(LayoutVariant variant);

    // First, so that it is there for the events the links' construction sends.
    LayoutStateWatch m_layoutWatch{this, [this](LayoutVariant variant) { arrange(variant); }};
    LinkWidget *m_about;
    LinkWidget *m_legal;
    LinkWidget *m_contact;
    LinkWidget *m_dataPolicy;
    LayoutVariant m_variant = LayoutVariant::small;
    bool m_arranged = false;
};

} // namespace kestrio
