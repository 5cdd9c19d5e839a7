// An extension built to the documented layout of the request record alone, as one written elsewhere would be: it
// includes nothing of the server's, and answers with what it reads through the record's two functions.

#include <cstring>
#include <string>

namespace {

struct TRequest {
    void* context;
    const char* method;
    const char* query;
    void* unset[3];
    int (*WriteClient)(void* context, const char* data, int length);
    int (*GetHeader)(void* context, const char* name, char* buffer, int size);
};

} // namespace

extern "C" {

int InitExtention() {
    return 1;
}

void UninitExtension() {}

int ExtentionProc(TRequest* request) {
    char agent[16] = "";
    request->GetHeader(request->context, "X-Name:", agent, sizeof agent);
    const std::string reply = std::string(request->method) + "|" + request->query + "|" + agent;
    return request->WriteClient(request->context, reply.data(), static_cast<int>(reply.size())) ? 0 : 1;
}
}
