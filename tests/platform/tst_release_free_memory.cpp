#include "platform/memory/release_free_memory.h"
#include "support/registered_test.h"

#include <QByteArray>
#include <QTest>

#include <dlfcn.h>
#include <link.h>

#include <array>

using namespace kestrio;

namespace {

// Compiled into the program, so read from its file.
constexpr std::array<quint32, 64 * 1024> kTable = [] {
    std::array<quint32, 64 * 1024> table{};
    for (quint32 i = 0; i < table.size(); ++i)
        table[i] = i * 2654435761U;
    return table;
}();

// A checksum of `size` bytes, read one by one outside the address sanitizer's
// checks: some linkers put read-only data in the program's first segment, with
// the sanitizer's guard zones between the items.
__attribute__((no_sanitize("address"))) quint64 checksumOf(const unsigned char *bytes, size_t size)
{
    quint64 sum = 14695981039346656037ULL;
    for (size_t at = 0; at < size; ++at)
        sum = (sum ^ bytes[at]) * 1099511628211ULL;
    return sum;
}

// A checksum of the program's first segment, the one releaseProgramLoadTables()
// gives back.
quint64 programFirstSegmentSum()
{
    quint64 sum = 0;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *out) {
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr) &header = info->dlpi_phdr[i];
                if (header.p_type == PT_LOAD && header.p_offset == 0) {
                    *static_cast<quint64 *>(out) =
                        checksumOf(reinterpret_cast<const unsigned char *>(info->dlpi_addr + header.p_vaddr),
                                   size_t(header.p_filesz));
                }
            }
            return 1;
        },
        &sum);
    return sum;
}

} // namespace

class TestReleaseFreeMemory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Released pages come back as they were, whether read from the program's file or
    // written by it (those the system has nowhere to read again from).
    void releasedPagesKeepTheirContents()
    {
        QByteArray expected;
        for (quint32 i = 0; i < kTable.size(); ++i) {
            const quint32 value = i * 2654435761U;
            expected.append(reinterpret_cast<const char *>(&value), sizeof(value));
        }
        releaseResidentPages(kTable.data(), qsizetype(sizeof(kTable)));
        QCOMPARE(QByteArray::fromRawData(reinterpret_cast<const char *>(kTable.data()), sizeof(kTable)),
                 expected);

        QByteArray written(1024 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < written.size(); ++i)
            written[i] = char(i * 7);
        const QByteArray before = written;
        releaseResidentPages(written.constData(), written.size());
        QCOMPARE(written, before);
    }

    // The program still reads its headers and symbols, and finds its libraries'
    // functions, after the tables that linked it are given back.
    void programLinksAfterItsLoadTablesAreReleased()
    {
        const quint64 before = programFirstSegmentSum();
        QVERIFY(before != 0);
        releaseProgramLoadTables();
        QCOMPARE(programFirstSegmentSum(), before);
        QVERIFY(dlsym(RTLD_DEFAULT, "qVersion") != nullptr);
    }
};

KESTRIO_TEST_GUILESS_MAIN(TestReleaseFreeMemory)
#include "tst_release_free_memory.moc"
