// The bare process that start_bench compares with: the C++ runtime, one
// line of text, then it waits to be ended.
#include <unistd.h>

#include <cstdio>

int main() {
    std::fputs("Select\n", stdout);
    std::fflush(stdout);
    ::pause();
}
