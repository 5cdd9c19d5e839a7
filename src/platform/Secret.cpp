#include "platform/Secret.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <QByteArray>

#include <sodium.h>

namespace {

constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

[[noreturn]] void ThrowUnreadable() {
    throw CSystemError(kErrorSealedSecret, "unseal", CSecret::KeyFile());
}

const bool sodiumReady = sodium_init() >= 0;

std::string ReadKey() {
    std::error_code error;
    std::string key = std::filesystem::exists(CSecret::KeyFile(), error) ? ReadFile(CSecret::KeyFile()) : "";
    if (!sodiumReady || key.size() != crypto_secretbox_KEYBYTES)
        ThrowUnreadable();
    return key;
}

// Linked into place, so that of two processes that both find no key the first one's stays.
void CreateKeyIfMissing() {
    const std::filesystem::path path = CSecret::KeyFile();
    if (std::error_code error; std::filesystem::exists(path, error))
        return;
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(Bytes(key));
    CreateFolders(path.parent_path(), kPrivateFolder);
    CAtomicFile file(path, kPrivateFile);
    file.Write(key);
    if (fsync(CFile(file.TemporaryPath(), O_RDONLY).Descriptor()) != 0)
        ThrowErrno("fsync", path);
    if (link(file.TemporaryPath().c_str(), path.c_str()) != 0 && errno != EEXIST)
        ThrowErrno("link", path);
}

} // namespace

CSecret CSecret::FromStored(std::string stored) {
    CSecret secret = FromPlain(std::move(stored));
    secret.m_sealed = secret.m_text.starts_with(kSealedPrefix);
    return secret;
}

CSecret CSecret::FromPlain(std::string plain) {
    CSecret secret;
    secret.m_text = std::move(plain);
    return secret;
}

std::string CSecret::Reveal() const {
    if (!m_sealed)
        return m_text;
    std::string key = ReadKey();
    std::string box =
        QByteArray::fromBase64(QByteArray::fromStdString(m_text.substr(kSealedPrefix.size())), kBase64).toStdString();
    if (box.size() < kOverhead)
        ThrowUnreadable();
    std::string plain(box.size() - kOverhead, '\0');
    if (crypto_secretbox_open_easy(Bytes(plain), Bytes(box) + kNonceSize, box.size() - kNonceSize, Bytes(box),
                                   Bytes(key)) != 0)
        ThrowUnreadable();
    return plain;
}

std::string CSecret::Stored() const {
    if (m_sealed || m_text.empty())
        return m_text;
    CreateKeyIfMissing();
    std::string key = ReadKey();
    std::string plain = m_text;
    std::string box(kOverhead + plain.size(), '\0');
    randombytes_buf(box.data(), kNonceSize);
    crypto_secretbox_easy(Bytes(box) + kNonceSize, Bytes(plain), plain.size(), Bytes(box), Bytes(key));
    return std::string(kSealedPrefix) + QByteArray::fromStdString(box).toBase64(kBase64).toStdString();
}

std::filesystem::path CSecret::KeyFile() {
    return ProfileFolder() / "quorvane.key";
}
