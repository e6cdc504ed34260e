#include "support/registered_test.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace kestrio::test {

namespace {

// Filled by the registrations' static initialisers, so it must exist before the first.
std::map<std::string, TestClassRunner> &registeredClasses()
{
    static std::map<std::string, TestClassRunner> classes;
    return classes;
}

std::string testNameOf(const char *sourceFile)
{
    std::string name(sourceFile);
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos) {
        name.erase(0, slash + 1);
    }
    const auto dot = name.find('.');
    if (dot != std::string::npos) {
        name.erase(dot);
    }
    return name;
}

void printUsage(const char *program)
{
    std::fprintf(stderr, "usage: %s TEST_CLASS [QtTest arguments]\nthe test classes of this program:\n",
                 program);
    for (const auto &entry : registeredClasses()) {
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
    }
}

} // namespace

bool registerTestClass(const char *sourceFile, TestClassRunner run)
{
    const auto [position, added] = registeredClasses().emplace(testNameOf(sourceFile), run);
    if (!added) {
        std::fprintf(stderr, "two test classes are registered as %s\n", position->first.c_str());
        std::abort();
    }
    return true;
}

} // namespace kestrio::test

int main(int argc, char *argv[])
{
    using kestrio::test::registeredClasses;
    if (argc < 2) {
        kestrio::test::printUsage(argv[0]);
        return 2;
    }
    const auto found = registeredClasses().find(argv[1]);
    if (found == registeredClasses().end()) {
        std::fprintf(stderr, "no test class %s\n", argv[1]);
        kestrio::test::printUsage(argv[0]);
        return 2;
    }
    // The application takes its name from the program's name (settings and data folders
    // are named after it), so the class runs under the name its own program had.
    std::string program(argv[0]);
    const auto slash = program.find_last_of('/');
    program = (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + found->first;
    std::vector<char *> arguments;
    arguments.push_back(program.data());
    for (int i = 2; i < argc; ++i) {
        arguments.push_back(argv[i]);
    }
    arguments.push_back(nullptr);
    return found->second(static_cast<int>(arguments.size()) - 1, arguments.data());
}
