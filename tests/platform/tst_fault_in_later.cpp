/*
 * Tests faultInLater, which takes the start and capacity of a reserved buffer and makes its pages
 * resident in work that the global QThreadPool's waitForDone() waits for, while the caller goes
 * on. The tests count resident pages with mincore, wait for the pool, and then check both that the
 * pages came in and that bytes written meanwhile were kept.
 */
#include "platform/memory/fault_in_later.h"
#include "support/registered_test.h"

#include <QByteArray>
#include <QTest>
#include <QThreadPool>

#include <sys/mman.h>
#include <unistd.h>

#include <vector>

using namespace kestrio;

namespace {

// How many of the pages wholly inside the range are resident.
qsizetype residentPages(const char *data, qsizetype size)
{
    const auto pageSize = quintptr(sysconf(_SC_PAGESIZE));
    // Begin rounds up and end rounds down to a page boundary, so only whole pages count. With
    // 4096-byte pages, 0x1010 and a size of 0x3000 give 0x2000 to 0x4000: two pages.
    const quintptr begin = (reinterpret_cast<quintptr>(data) + pageSize - 1) & ~(pageSize - 1);
    const quintptr end = (reinterpret_cast<quintptr>(data) + quintptr(size)) & ~(pageSize - 1);
    // A range that holds no whole page counts none.
    if (end <= begin)
        return 0;
    std::vector<unsigned char> resident((end - begin) / pageSize);
    // mincore fills one byte per page, with the low bit set when the page is resident; on failure
    // -1 comes back, which the later >= check fails.
    if (mincore(reinterpret_cast<void *>(begin), end - begin, resident.data()) != 0)
        return -1;
    qsizetype count = 0;
    for (const unsigned char page : resident)
        count += page & 1;
    return count;
}

} // namespace

class TestFaultInLater : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Reserved and left alone, a body's pages are faulted in by the worker.
    void theReservedPagesAreFaultedIn()
    {
#if defined(MADV_POPULATE_WRITE)
        // Two pages of probe, so that one whole page aligned to the boundary lies inside it for
        // madvise.
        std::vector<char> probe(size_t(sysconf(_SC_PAGESIZE)) * 2);
        const auto pageSize = quintptr(sysconf(_SC_PAGESIZE));
        void *page = reinterpret_cast<void *>((reinterpret_cast<quintptr>(probe.data()) + pageSize - 1)
                                              & ~(pageSize - 1));
        // A kernel that refuses MADV_POPULATE_WRITE cannot fault pages in on request, so the test
        // is skipped rather than failed.
        if (madvise(page, pageSize, MADV_POPULATE_WRITE) != 0)
            QSKIP("this kernel does not fault pages in on request");
#else
        QSKIP("this system does not fault pages in on request");
#endif
        constexpr qsizetype size = 16 * 1024 * 1024;
        QByteArray body;
        // A fresh 16 MiB reservation is mostly untouched, so fewer than half its pages are
        // resident before the call.
        body.reserve(size);
        const qsizetype pages = size / sysconf(_SC_PAGESIZE);
        QVERIFY(residentPages(body.constData(), size) < pages / 2);
        faultInLater(body.constData(), body.capacity());
        QThreadPool::globalInstance()->waitForDone();
        // Two pages of slack for a range that may not start or end on a page boundary.
        QVERIFY(residentPages(body.constData(), size) >= pages - 2);
    }

    // A body written piece by piece while the worker faults its pages in keeps every
    // byte written.
    void theBodyKeepsWhatIsWrittenMeanwhile()
    {
        constexpr qsizetype size = 16 * 1024 * 1024;
        QByteArray body;
        body.reserve(size);
        faultInLater(body.constData(), body.capacity());
        QByteArray expected;
        expected.reserve(size);
        for (qsizetype piece = 0; body.size() < size; ++piece) {
            // Pieces of 12305 bytes, 4096 * 3 + 17, end mid-page and each carries its own letter,
            // so a write lost while a page comes in shows as a wrong byte.
            const QByteArray chunk(std::min<qsizetype>(size - body.size(), 4096 * 3 + 17),
                                   char('a' + piece % 26));
            body.append(chunk);
            expected.append(chunk);
        }
        // Waits for the worker, so the compare sees the body after every page was faulted in.
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(body == expected);
    }
};

KESTRIO_TEST_GUILESS_MAIN(TestFaultInLater)
#include "tst_fault_in_later.moc"
