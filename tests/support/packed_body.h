#pragma once

#include <QByteArray>

namespace kestrio::test {

// The stream formats an HTTP server packs a body in.
enum class Packing {
    gzip,       // Content-Encoding gzip
    zlib,       // Content-Encoding deflate, as the standard has it
    rawDeflate, // Content-Encoding deflate, as some servers send it
};

// The body packed by zlib as a server packs it.
QByteArray packedBody(const QByteArray &plain, Packing packing);

} // namespace kestrio::test
