#pragma once

#include <QByteArray>
#include <QByteArrayList>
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

// The body in gzip as many times as layers: the inner layers stored (as large
// as what they hold), the outermost packed as tightly as zlib packs. Each
// coding of "gzip, gzip, …" then gives about the plain body's size.
QByteArray packedInLayers(const QByteArray &plain, int layers);

// The body in gzip as many times as layers, each layer stored: put around a
// packed body, a stack of codings whose work is nearly all in the innermost.
QByteArray storedInLayers(const QByteArray &body, int layers);

// A gzip stream of that many empty blocks (ten bits each; rounded up to a
// multiple of four), then the plain body: zlib takes a while over the blocks
// and gives nothing out for them, so the body stays far within any bound on
// what it unpacks to.
QByteArray gzipAfterEmptyBlocks(const QByteArray &plain, qsizetype emptyBlocks);

// The body unpacked one coding at a time, each by a decoder of its own (and
// so within the bound on its own): all the work its codings take. Empty when
// a stream is not whole.
QByteArray unpackedCodingByCoding(const QByteArray &packed, const QByteArrayList &codings);

// A head, count copies of one byte and a tail, packed as tightly as zlib
// packs them (the copies about a thousandfold, a MiB at a time): an answer
// that unpacks to far more than a client should hold.
QByteArray packedBomb(Packing packing, qint64 count, char byte = '\0', const QByteArray &head = QByteArray(),
                      const QByteArray &tail = QByteArray());

// Random letters, the same for the same size: they pack to about two thirds of
// their size, so that a large text takes many pieces packed or not.
QByteArray packableText(qsizetype size);

// Those letters a thousand at a time, each thousand followed by runLength
// spaces: the longer the runs, the tighter it packs (about 12 times with runs
// of 6,500, 31 times with 20,000, 57 times with 40,000).
QByteArray textWithRuns(qsizetype size, qsizetype runLength);

} // namespace kestrio::test
