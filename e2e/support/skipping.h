#pragma once
// A case whose program is not in the build yet is skipped, and CTest is told so by the
// exit code: each case runs as a test of its own.
#include <QtTest>

namespace e2e {
constexpr int skippedExitCode = 77;
inline bool& skipped()
{
    static bool any = false;
    return any;
}
} // namespace e2e

#define E2E_SKIP(message)                                                                                              \
    do {                                                                                                               \
        e2e::skipped() = true;                                                                                         \
        QSKIP(message);                                                                                                \
    } while (false)

// Like QTEST_MAIN, with the skip told to CTest.
#define E2E_MAIN(TestClass)                                                                                            \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        QGuiApplication application(argc, argv);                                                                       \
        TestClass test;                                                                                                \
        const int failed = QTest::qExec(&test, argc, argv);                                                            \
        return failed == 0 && e2e::skipped() ? e2e::skippedExitCode : failed;                                          \
    }
