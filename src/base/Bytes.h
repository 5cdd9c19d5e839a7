#pragma once

#include <span>
#include <string_view>

// Plain records as the bytes of a binary file.

template <typename T>
std::string_view BytesOf(const T& value, size_t count = 1) {
    return {reinterpret_cast<const char*>(&value), count * sizeof(T)};
}

template <typename T>
std::span<char> BufferOf(T& value, size_t count = 1) {
    return {reinterpret_cast<char*>(&value), count * sizeof(T)};
}
