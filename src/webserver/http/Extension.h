#pragma once

// What an extension module is built against. It is a shared object beneath the web root whose name ends in
// ".dll"; a request for it is answered by its ExtentionProc. The names are spelled as modules export them.

/// One request. It is valid during the call only.
struct TExtensionControlBlock {
    void* context;
    const char* method;
    const char* query;

    /// Sends the bytes as they are, status line and headers included. Returns 0 on failure.
    int (*WriteClient)(void* context, const char* data, int length);

    /// `name` includes the colon and counts byte for byte. Stores as much of the value as fits, with a zero
    /// behind it, and returns 0 when there is no such header.
    int (*GetHeader)(void* context, const char* name, char* buffer, int size);
};

extern "C" {

/// Called once after loading. Returns 0 to refuse.
int InitExtention();

/// Called on several threads at once. Returns 0 when it has answered; otherwise the server answers 500.
int ExtentionProc(TExtensionControlBlock* request);

/// Called once before unloading.
void UninitExtension();
}
