// Writes a deliveries answer body of the given size, for trying the client
// against a fake backend: generate_deliveries <count> <file>.

#include "delivery_data_generator.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int count = args.size() == 3 ? args.at(1).toInt(&ok) : 0;
    if (!ok || count < 0) {
        QTextStream(stderr) << "usage: generate_deliveries <count> <file>\n";
        return 2;
    }
    QSaveFile file(args.at(2));
    if (!file.open(QIODevice::WriteOnly) || file.write(kestrio::bench::DeliveryDataGenerator::body(count)) < 0
        || !file.commit()) {
        QTextStream(stderr) << "cannot write " << args.at(2) << '\n';
        return 1;
    }
    return 0;
}
