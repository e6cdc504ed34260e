// Leaks on purpose, in program code that Qt runs, so that the sanitized test build shows its
// leak suppressions (system_library_leaks.supp) leave such a leak reported:
// sanitizer/own_leak_is_reported passes only on the report.

#include <QThread>

#include <memory>

namespace {

// Written through a volatile, so that the allocation cannot be left out, then cleared.
char *volatile planted = nullptr;

void plantLeak()
{
    planted = new char[4321];
    planted = nullptr;
}

} // namespace

int main()
{
    // On a thread that ends before the check: no stack or register left over from the
    // allocation can still seem to point at it.
    const std::unique_ptr<QThread> thread(QThread::create(plantLeak));
    thread->start();
    thread->wait();
    return 0;
}
