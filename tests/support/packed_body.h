#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace kestrio::test {

// The stream formats an HTTP server packs a body in.
enum class Packing {
    gzip,       // Content-Encoding gzip
    zlib,       // Content-Encoding deflate, as the standard has it
    rawDeflate, // Content-Encoding deflate, as some servers send it
};

// The body packed by zlib as a server packs it.
QByteArray packedBody(const QByteArray &plain, Packing packing);

// Random letters, the same for the same size: they pack to about two thirds of
// their size, so that a large text takes many pieces packed or not.
QByteArray packableText(qsizetype size);

} // namespace kestrio::test
