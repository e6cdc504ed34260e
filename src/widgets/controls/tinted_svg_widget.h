#pragma once

#include <QColor>
#include <QWidget>

namespace kestrio {

// Draws an SVG picture at a size, optionally tinted to one colour, centred in the widget.
class TintedSvgWidget : public QWidget {
    Q_OBJECT

public:
    // A width or height of 0 or less follows the picture's aspect ratio; an invalid tint
    // keeps the picture's own colours.
    explicit TintedSvgWidget(const QString &path = {}, QSize size = {}, const QColor &tint = {},
                             QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    QSize pictureSize() const;
    void setPictureSize(QSize size);
    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString m_path;
    QSize m_size;
    QColor m_tint;
};

} // namespace kestrio
