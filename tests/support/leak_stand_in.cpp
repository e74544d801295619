// SPDX-License-Identifier: GPL-3.0-or-later
// Loses one block of memory, in a function of a name no suppression of the project's holds,
// and ends with status 0: under the leak checker it fails unless the suppressions it was given
// name that function (tests/support/check_script_guards.sh, mode "leaks").
#include <cstdlib>

namespace {
// Written through a volatile pointer, so that the optimiser keeps the allocation.
void *volatile held = nullptr;
}

extern "C" __attribute__((noinline)) void vantrelLeakStandIn()
{
    held = std::malloc(64);
    held = nullptr;
}

int main()
{
    vantrelLeakStandIn();
    return 0;
}
