#include "script/lum/Blowfish.h"

#include <nettle/blowfish.h>

#include <stdexcept>

namespace {

void CheckLength(std::span<char> data) {
    if (data.size() % CBlowfish::kBlockBytes != 0)
        throw std::invalid_argument("Incorrect buffer length");
}

uint8_t* Bytes(std::span<char> data) {
    return reinterpret_cast<uint8_t*>(data.data());
}

} // namespace

CBlowfish::CBlowfish(std::string_view key) : m_context(std::make_unique<blowfish_ctx>()) {
    if (key.empty())
        throw std::invalid_argument("Incorrect key length");
    key = key.substr(0, kMaxKeyBytes);
    // A weak key is refused by nettle's check only; its schedule is set up all the same, and a stored template
    // was made under whatever key the user chose.
    blowfish_set_key(m_context.get(), key.size(), reinterpret_cast<const uint8_t*>(key.data()));
}

CBlowfish::~CBlowfish() = default;

void CBlowfish::Decipher(std::span<char> data) const {
    CheckLength(data);
    blowfish_decrypt(m_context.get(), data.size(), Bytes(data), Bytes(data));
}

void CBlowfish::Encipher(std::span<char> data) const {
    CheckLength(data);
    blowfish_encrypt(m_context.get(), data.size(), Bytes(data), Bytes(data));
}
