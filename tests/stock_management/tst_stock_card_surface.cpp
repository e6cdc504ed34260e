/*
 * Checks that StockRowPainter::paintCardSurface draws exactly the pixels of a reference drawing.
 * The reference paints four translucent shadow layers, then a white surface whose top corners are
 * rounded only on a head row and whose bottom corners are rounded only on the last row of a card.
 * For each row rectangle and pixel ratio, all eight combinations of first, last and head are
 * painted onto copies of one gradient backdrop and compared pixel for pixel.
 */
#include "stock_management/widgets/stock_row_painter.h"
#include "support/registered_test.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>
#include <QtTest>

using namespace kestrio;

namespace {

// The card's surface as it looks: four shadow layers, each over the whole
// card, then the white surface over them.
void paintLayerOverLayer(QPainter &painter, const QRect &rowRect, bool first, bool lastOfCard, bool head)
{
    const QRect card = StockRowPainter::cardRect(rowRect, first, lastOfCard);
    const double radius = StockRowPainter::kCardRadius;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 1; i <= 4; ++i) {
        // The layer alpha falls as the layer grows: 11, 8, 5 and 2 for i from 1 to 4.
        painter.setBrush(QColor(0, 0, 0, 14 - 3 * i));
        const QRectF around =
            QRectF(card).adjusted(-i / 2.0, head ? -i / 4.0 : 0, i / 2.0, lastOfCard ? i : 0);
        QPainterPath path;
        path.addRoundedRect(around, radius + i / 2.0, radius + i / 2.0);
        // Each layer is clipped to the row, extended 4 px upward on a head row, so shadow spills
        // only into the row and just above a head.
        painter.setClipRect(QRectF(rowRect).adjusted(0, head ? -4 : 0, 0, 0));
        painter.drawPath(path);
    }
    painter.setClipping(false);
    const QRectF r(card);
    // Top corners are rounded only on a head row and bottom corners only on the last row; a zero
    // radius collapses the arcs to points, giving square corners.
    const double top = head ? radius : 0;
    const double bottom = lastOfCard ? radius : 0;
    QPainterPath surface;
    surface.moveTo(r.left(), r.top() + top);
    surface.arcTo(QRectF(r.left(), r.top(), 2 * top, 2 * top), 180, -90);
    surface.lineTo(r.right() - top, r.top());
    surface.arcTo(QRectF(r.right() - 2 * top, r.top(), 2 * top, 2 * top), 90, -90);
    surface.lineTo(r.right(), r.bottom() - bottom);
    surface.arcTo(QRectF(r.right() - 2 * bottom, r.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 0, -90);
    surface.lineTo(r.left() + bottom, r.bottom());
    surface.arcTo(QRectF(r.left(), r.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    surface.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(surface);
    painter.restore();
}

// Something uneven and partly transparent below the card, so that every
// layer's blending shows.
QImage backdrop(const QSize &size, double pixelRatio)
{
    // The image is allocated in device pixels, and the device pixel ratio is set so painting uses
    // logical coordinates; at ratio 1.25 a 100-px side becomes 125 pixels.
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(240, 120, 30));
    // The end colour has alpha 140, so the backdrop is partly transparent and shows how
    // translucent layers blend.
    gradient.setColorAt(1, QColor(20, 60, 250, 140));
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
    return image;
}

} // namespace

class TestStockCardSurface : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The surface is drawn in parts (bands, plain fills inside); every pixel
    // must come out as drawing the layers whole makes it.
    void paintsTheSamePixelsAsLayerOverLayer_data()
    {
        QTest::addColumn<QRect>("row");
        QTest::addColumn<double>("pixelRatio");
        const QList<QSize> sizes{{1250, 190}, {1250, 333}, {700, 97}, {700, 150},
                                 {90, 150},   {400, 61},   {400, 40}};
        for (const QSize &size : sizes) {
            // Offsets 0 and 7 move the row off round coordinates.
            for (int offset : {0, 7}) {
                const QRect row(QPoint(5 + offset, 20 + offset), size);
                QTest::addRow("%dx%d+%d", size.width(), size.height(), offset) << row << 1.0;
            }
        }
        // The ratios 2 and 1.25 cover whole-number and fractional device scaling.
        QTest::newRow("scaled twice") << QRect(10, 20, 700, 190) << 2.0;
        QTest::newRow("scaled by a quarter") << QRect(10, 20, 700, 190) << 1.25;
    }
    void paintsTheSamePixelsAsLayerOverLayer()
    {
        QFETCH(QRect, row);
        QFETCH(double, pixelRatio);
        // The canvas leaves 40 px past the row's right and bottom edges for shadow to fall on.
        const QSize canvas(row.right() + 40, row.bottom() + 40);
        // The three low bits of shape select first (1), last (2) and head (4); shape 5 is a first
        // head row that is not last.
        for (int shape = 0; shape < 8; ++shape) {
            const bool first = shape & 1;
            const bool last = shape & 2;
            const bool head = shape & 4;
            QImage expected = backdrop(canvas, pixelRatio);
            // Both images start from the identical backdrop, so only the painting can differ.
            QImage actual = expected.copy();
            {
                // Each painter ends at the close of its block, which finishes its painting before
                // the images are compared.
                QPainter painter(&expected);
                paintLayerOverLayer(painter, row, first, last, head);
            }
            {
                QPainter painter(&actual);
                StockRowPainter::paintCardSurface(painter, row, first, last, head);
            }
            // The comparison is exact, and a failure names the flag combination that differed.
            if (actual != expected)
                QFAIL(qPrintable(
                    QStringLiteral("first %1, last %2, head %3 differ").arg(first).arg(last).arg(head)));
        }
    }
};

KESTRIO_TEST_MAIN(TestStockCardSurface)
#include "tst_stock_card_surface.moc"
