// Does what its query says, and keeps a diary of its life in the home folder.

#include "webserver/http/Extension.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string AtHome(const char* name) {
    return std::string(getenv("HOME")) + "/" + name;
}

bool Exists(const char* name) {
    return access(AtHome(name).c_str(), F_OK) == 0;
}

void Note(const char* event) {
    FILE* diary = fopen(AtHome("diary").c_str(), "a");
    fputs(event, diary);
    fclose(diary);
}

[[gnu::constructor]] void Loaded() {
    Note("load ");
}

} // namespace

int InitExtention() {
    Note("init ");
    return !Exists("refuse");
}

void UninitExtension() {
    Note("uninit ");
}

int ExtentionProc(TExtensionControlBlock* request) {
    const std::string query = request->query;
    if (query == "fail")
        return 1;
    if (query == "hold") {
        Note("#");
        while (!Exists("release"))
            usleep(10'000);
    }
    char header[6];
    const int found = request->GetHeader(request->context, "X-Name:", header, sizeof header);
    const std::string reply = query == "large" ? std::string(8 << 20, 'x')
                                               : request->method + ("|" + query + "|") + (found ? header : "none");
    request->WriteClient(request->context, reply.data(), static_cast<int>(reply.size()));
    return 0;
}
