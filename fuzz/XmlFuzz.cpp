#include "base/XmlParser.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto root = ParseXml({reinterpret_cast<const char*>(data), size}))
        ParseXml(root->ToString());
    return 0;
}
