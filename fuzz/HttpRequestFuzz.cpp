#include "webserver/http/HttpRequest.h"
#include "webserver/http/RequestBuffer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto whole = CHttpRequest::Parse(bytes);

    // A request is the same however it is cut into blocks, and its URL can be handed to the system.
    CRequestBuffer buffer;
    if (!buffer.Append(bytes.substr(0, size / 2)))
        buffer.Append(bytes.substr(size / 2));
    const auto gathered = CHttpRequest::Parse(buffer.Finalize());
    if (whole && (!gathered || gathered->Url() != whole->Url() || whole->Url().find('\0') != std::string::npos))
        __builtin_trap();
    return 0;
}
