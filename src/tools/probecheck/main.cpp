// probecheck FILE...: makes the first calls of each plug-in, as the station will make them, and writes a line for
// each plug-in that came through them. One that faults ends this program, and not the station that asked.

#include "contract/FirstCalls.h"

#include <cstdio>

int main(int argc, char** argv) {
    for (int file = 1; file < argc; ++file) {
        TryFirstCalls(argv[file]);
        std::puts("passed");
        std::fflush(stdout);
    }
    return 0;
}
