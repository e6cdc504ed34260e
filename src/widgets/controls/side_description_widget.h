#pragma once

#include "widgets/controls/side_description_type.h"

#include <QWidget>

class QLabel;

namespace kestrio {

class ElidedLabel;
class TintedSvgWidget;

// The feature description shown in an empty side column: a faint picture and title.
class SideDescriptionWidget : public QWidget {
    Q_OBJECT

public:
    explicit SideDescriptionWidget(SideDescriptionType type, QWidget *parent = nullptr);

    SideDescriptionType type() const { return m_type; }
    ElidedLabel *titleLabel() const { return m_title; }
    QLabel *textLabel() const { return m_text; }
    TintedSvgWidget *icon() const { return m_icon; }

    static QString titleFor(SideDescriptionType type);
    static QString iconPathFor(SideDescriptionType type);

private:
    SideDescriptionType m_type;
    TintedSvgWidget *m_icon;
    ElidedLabel *m_title;
    QLabel *m_text;
};

} // namespace kestrio
