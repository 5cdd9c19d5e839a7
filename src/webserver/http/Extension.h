#pragma once

// What an extension module is built against. It is a shared object beneath the web root whose name ends in
// ".dll"; a request for it is answered by its ExtentionProc. The names are spelled as modules export them.

#include <cstddef>
#include <cstdint>

/// One request. It is valid during the call only. Each field is one machine word, and extensions are built to
/// this order, so it must not change.
struct TExtensionControlBlock {
    void* context;
    const char* method;
    const char* query;

    /// Not set by the server: an extension must not read them.
    uintptr_t unset[3];

    /// Sends the bytes as they are, status line and headers included. Returns 0 on failure.
    int (*WriteClient)(void* context, const char* data, int length);

    /// `name` includes the colon and counts byte for byte. Stores as much of the value as fits, with a zero
    /// behind it, and returns 0 when there is no such header.
    int (*GetHeader)(void* context, const char* name, char* buffer, int size);
};

static_assert(offsetof(TExtensionControlBlock, method) == 1 * sizeof(void*));
static_assert(offsetof(TExtensionControlBlock, query) == 2 * sizeof(void*));
static_assert(offsetof(TExtensionControlBlock, unset) == 3 * sizeof(void*));
static_assert(offsetof(TExtensionControlBlock, WriteClient) == 6 * sizeof(void*));
static_assert(offsetof(TExtensionControlBlock, GetHeader) == 7 * sizeof(void*));
static_assert(sizeof(TExtensionControlBlock) == 8 * sizeof(void*));

extern "C" {

/// Called once after loading. Returns 0 to refuse.
int InitExtention();

/// Called on several threads at once. Returns 0 when it has answered; otherwise the server answers 500.
int ExtentionProc(TExtensionControlBlock* request);

/// Called once before unloading.
void UninitExtension();
}
