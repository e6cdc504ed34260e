#pragma once

#include <QString>
#include <QStringView>

namespace kestrio {

// The entry point `symbol` of the module `fileName`, loaded beside the program first,
// else from `buildPath`, where the build put it; none, with a warning naming `what`,
// when neither loads. The module stays loaded for the rest of the run.
QFunctionPointer moduleEntry(const QString &fileName, const QString &buildPath, const char *symbol,
                             QStringView what);

} // namespace kestrio
