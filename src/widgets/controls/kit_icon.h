#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace kestrio {

// An icon of the kit: a glyph of the application's icon font, or an SVG picture drawn
// tinted in one colour.
class KitIcon {
public:
    KitIcon() = default;

    static KitIcon glyph(char32_t codePoint);
    static KitIcon svg(const QString &path);
    // The document icon of the document buttons.
    static KitIcon pdf();
    // The outlined bin of the scan page's clear button.
    static KitIcon deleteOutline();

    bool isNull() const { return m_codePoint == 0 && m_path.isEmpty(); }
    bool isGlyph() const { return m_codePoint != 0; }
    char32_t codePoint() const { return m_codePoint; }
    QString path() const { return m_path; }

    // Draws the icon `size` high (and wide), centred in `box`, in `color`.
    void paint(QPainter &painter, const QRectF &box, double size, const QColor &color) const;

    bool operator==(const KitIcon &) const = default;

private:
    char32_t m_codePoint = 0;
    QString m_path;
};

} // namespace kestrio
