#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace kestrio::fuzz {

// One entry per decoder of outside input. Each reads the bytes as that decoder
// would get them and checks what must hold for every input; a broken property
// aborts, which the fuzzer and the seed test both report.
int jsonReader(QByteArrayView data);
int deliveriesReader(QByteArrayView data);
int backendRecords(QByteArrayView data);
int crmModels(QByteArrayView data);
int sessionFile(QByteArrayView data);
int linksDocument(QByteArrayView data);
int documentAnswer(QByteArrayView data);
int documentName(QByteArrayView data);

struct Entry {
    QString name; // also the folder of its seeds under fuzz/corpus/
    int (*run)(QByteArrayView);
};
QList<Entry> entries();

} // namespace kestrio::fuzz
