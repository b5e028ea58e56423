#pragma once

// A minimal test harness for the Qt-free Win32 tests, which are built with mingw-w64 and run
// under Wine. TEST(name) { ... } registers a case; CHECK(condition) records a failure and goes
// on; REQUIRE(condition) records a failure and leaves the case. main() runs every case, prints
// one line per case and a closing "N passed, N failed" line, and exits non-zero on any failure.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace harness {

struct TestCase
{
    const char *name;
    void (*body)();
};

inline std::vector<TestCase> &registry()
{
    static std::vector<TestCase> cases;
    return cases;
}

inline int &failuresInCase()
{
    static int failures = 0;
    return failures;
}

struct Registrar
{
    Registrar(const char *name, void (*body)()) { registry().push_back({name, body}); }
};

struct RequireFailed
{
};

inline void fail(const char *file, int line, const char *expression, const std::string &detail)
{
    ++failuresInCase();
    std::printf("  %s:%d: CHECK(%s) failed%s%s\n", file, line, expression,
                detail.empty() ? "" : ": ", detail.c_str());
    std::fflush(stdout);
}

inline int runAll()
{
    int passed = 0;
    int failed = 0;
    for (const TestCase &testCase : registry()) {
        failuresInCase() = 0;
        try {
            testCase.body();
        } catch (const RequireFailed &) {
        } catch (const std::exception &error) {
            fail(__FILE__, __LINE__, "no exception", error.what());
        }
        const bool ok = failuresInCase() == 0;
        std::printf("%s %s\n", ok ? "PASS" : "FAIL", testCase.name);
        std::fflush(stdout);
        (ok ? passed : failed)++;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}

} // namespace harness

#define TEST(name)                                                                                 \
    static void name();                                                                            \
    static const harness::Registrar name##_registrar(#name, name);                                 \
    static void name()

#define CHECK_DETAIL(condition, detail)                                                            \
    do {                                                                                           \
        if (!(condition))                                                                          \
            harness::fail(__FILE__, __LINE__, #condition, (detail));                               \
    } while (false)

#define CHECK(condition) CHECK_DETAIL(condition, std::string())

#define REQUIRE(condition)                                                                         \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            harness::fail(__FILE__, __LINE__, #condition, std::string());                          \
            throw harness::RequireFailed{};                                                        \
        }                                                                                          \
    } while (false)

#define TEST_MAIN()                                                                                \
    int main() { return harness::runAll(); }
