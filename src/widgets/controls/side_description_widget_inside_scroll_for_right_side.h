#pragma once

#include "widgets/controls/side_description_type.h"

#include <QScrollArea>

namespace kestrio {

class SideDescriptionWidget;

// The feature description for a page's side column: scrolling, with the page padding
// except on the left.
class SideDescriptionWidgetInsideScrollForRightSide : public QScrollArea {
    Q_OBJECT

public:
    explicit SideDescriptionWidgetInsideScrollForRightSide(SideDescriptionType type,
                                                           QWidget *parent = nullptr);

    SideDescriptionWidget *description() const { return m_description; }

private:
    SideDescriptionWidget *m_description;
};

} // namespace kestrio
