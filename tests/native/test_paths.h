#pragma once
// Where a test finds the checkout's files and the programs it starts. CTest
// hands them over as the test runs rather than the compiler: a test program
// then compiles alike in every clone, and a fresh clone's build comes from the
// compiler cache that another clone filled.

#include <QString>
#include <QtGlobal>

namespace paths {

inline QString fromEnvironment(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        qFatal("%s is not set: run the test through ctest", name);
    return value;
}

// The tests' own data, tests/native/data.
inline QString testData(const QString &rest = {}) { return fromEnvironment("VELMAR_TEST_DATA") + rest; }
// The checkout's root.
inline QString sourceDir(const QString &rest = {}) { return fromEnvironment("VELMAR_SOURCE_DIR") + rest; }
// The program's start-up with the tests' switches.
inline QString probe() { return fromEnvironment("VELMAR_PROBE"); }

} // namespace paths
