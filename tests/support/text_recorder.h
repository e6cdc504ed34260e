/*
 * Records each text a QPainter draws on this device, in drawing order, with the box it covers. All
 * painting goes through an engine that appends to the public texts and boxes lists; paths,
 * polygons and pixmaps are accepted and dropped.
 */
#pragma once

#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QStringList>

namespace kestrio::test {

// A paint device that keeps the texts drawn on it, in order, with the box each one
// covers: what a row's painting shows, without comparing pixels.
class TextRecorder : public QPaintDevice {
public:
    QStringList texts;
    QList<QRectF> boxes;

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    // A fixed 2000 by 1000 pixel device at 96 dpi with a pixel ratio of 1, so text laid out here
    // does not depend on the screen.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 2000;
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return 1 * QPaintDevice::devicePixelRatioFScale();
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine(QStringList &texts, QList<QRectF> &boxes)
            : QPaintEngine(AllFeatures)
            , m_texts(texts)
            , m_boxes(boxes)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &baseline, const QTextItem &item) override
        {
            m_texts.append(item.text());
            // The box is taken from the baseline: its top is the baseline minus the ascent, and
            // its height is ascent plus descent. For example, baseline (10, 30) with ascent 12,
            // descent 4 and width 50 gives (10, 18, 50, 16).
            m_boxes.append(QRectF(baseline.x(), baseline.y() - item.ascent(), item.width(),
                                  item.ascent() + item.descent()));
        }
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        Type type() const override { return User; }

    private:
        QStringList &m_texts;
        QList<QRectF> &m_boxes;
    };
    // Mutable because paintEngine() is const. Declared after texts and boxes, so the references it
    // binds point to lists that are already constructed.
    mutable Engine m_engine{texts, boxes};
};

} // namespace kestrio::test
