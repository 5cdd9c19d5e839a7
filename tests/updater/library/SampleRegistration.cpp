#include <cstdio>
#include <cstdlib>
#include <string>

// Notes the call in the diary of the home folder, and fails when it cannot.
extern "C" int DllRegisterServer() {
    FILE* diary = fopen((std::string(getenv("HOME")) + "/diary").c_str(), "a");
    if (!diary)
        return 5;
    fputs("registered\n", diary);
    return fclose(diary);
}
