#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

namespace kestrio {

// QString::fromUtf8 drops a byte-order mark at the start of its input. Inside a JSON
// string U+FEFF is an ordinary character, and keys and values must come through whole.
inline QString exactUtf8(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

} // namespace kestrio
