#pragma once

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <string>

namespace kestrio::test {

// A barcode drawn by ZXing's own writer on a larger white picture (the rest of
// what a camera sees), turned by the given angle.
inline QImage barcodePicture(ZXing::BarcodeFormat format, const std::string &text, int width, int height,
                             int degrees = 0)
{
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(format).setMargin(10).encode(text, width, height);
    QImage code(bits.width(), bits.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < bits.height(); ++y) {
        uchar *line = code.scanLine(y);
        for (int x = 0; x < bits.width(); ++x)
            line[x] = bits.get(x, y) ? 0 : 255;
    }
    QImage canvas(code.width() + 80, code.height() + 120, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(40, 60, code);
    painter.end();
    return degrees == 0 ? canvas : canvas.transformed(QTransform().rotate(degrees));
}

} // namespace kestrio::test
