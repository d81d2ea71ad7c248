#pragma once
// Root writes whatever a file's mode forbids, so a test of what a mode forbids, run as
// root, runs its own test function again as the unprivileged user nobody:
//
//     if (forms::testing::runningAsRoot()) {
//         QCOMPARE(forms::testing::rerunAsNobody(), 0);
//         return;
//     }

namespace forms::testing {

bool runningAsRoot();

// The current test function, and its data row, run by this test executable as nobody
// (util-linux's setpriv); its exit code, or -1 if it did not run to its end.
int rerunAsNobody();

} // namespace forms::testing
