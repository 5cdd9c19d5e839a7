#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Stands for a secret wherever one would be shown.
constexpr std::string_view kMaskedSecret = "********";

/// A password, community or connection string. It is stored sealed under this user's key file; a value
/// that was stored in the clear is still read.
class CSecret {
public:
    CSecret() = default;

    static CSecret FromStored(std::string stored);
    static CSecret FromPlain(std::string plain);

    bool IsEmpty() const { return m_text.empty(); }

    /// Throws a CSystemError with kErrorSealedSecret when the key file does not open it.
    std::string Reveal() const;

    /// The text to store. A sealed value comes back as it was read, even one that cannot be revealed.
    /// Makes the key file on first use, and throws a CSystemError when that fails.
    std::string Stored() const;

    /// kMaskedSecret, or nothing for an empty secret.
    std::string Masked() const { return std::string(IsEmpty() ? "" : kMaskedSecret); }

    /// Sealed values begin with this, and go on in letters, digits, "-" and "_".
    static constexpr std::string_view kSealedPrefix = "sealed1:";

    static std::filesystem::path KeyFile();

private:
    std::string m_text;
    bool m_sealed = false;
};
