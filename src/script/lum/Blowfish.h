#pragma once

#include <memory>
#include <span>
#include <string_view>

struct blowfish_ctx;

/// The Blowfish block cipher in ECB mode, as enciphered page templates use it. Throws std::invalid_argument
/// for a key of no bytes and for data that is not whole blocks.
class CBlowfish {
public:
    static constexpr size_t kBlockBytes = 8;
    static constexpr size_t kMaxKeyBytes = 56; ///< a longer key is cut

    explicit CBlowfish(std::string_view key);
    ~CBlowfish();
    CBlowfish(const CBlowfish&) = delete;
    CBlowfish& operator=(const CBlowfish&) = delete;

    /// In place; every block on its own.
    void Decipher(std::span<char> data) const;
    void Encipher(std::span<char> data) const;

private:
    std::unique_ptr<blowfish_ctx> m_context;
};
