#include "widgets/foundation/standard_texts.h"

#include <QCoreApplication>

namespace kestrio {

// The contexts are those that Qt's catalogues translate into every language they have.
QString StandardTexts::close()
{
    return QCoreApplication::translate("QMdiSubWindow", "Close");
}

QString StandardTexts::back()
{
    return QCoreApplication::translate("QFileDialog", "Back");
}

QString StandardTexts::preview()
{
    return QCoreApplication::translate("QPrintWidget", "Preview");
}

} // namespace kestrio
