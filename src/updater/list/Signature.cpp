#include "updater/list/Signature.h"

#include "base/Text.h"

#include <QByteArray>

#include <sodium.h>

namespace {

// A key and a signature both begin with the name of the algorithm and the id of the key.
constexpr size_t kAlgorithmSize = 2;
constexpr size_t kHeadSize = kAlgorithmSize + 8;
constexpr std::string_view kPlainAlgorithm = "Ed";
constexpr std::string_view kHashedAlgorithm = "ED";
constexpr std::string_view kCommentLabel = "trusted comment: ";

enum Line { kUntrustedComment, kSignature, kTrustedComment, kCommentSignature, kLineCount };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string FromBase64(std::string_view text) {
    return QByteArray::fromBase64(QByteArray(text.data(), std::ssize(text))).toStdString();
}

std::string Blake2b(std::string_view content) {
    unsigned char hash[crypto_generichash_BYTES_MAX];
    crypto_generichash(hash, sizeof hash, Bytes(content), content.size(), nullptr, 0);
    return {std::begin(hash), std::end(hash)};
}

bool Verify(std::string_view message, std::string_view signature, std::string_view key) {
    return signature.size() == crypto_sign_BYTES && key.size() == crypto_sign_PUBLICKEYBYTES &&
           crypto_sign_verify_detached(Bytes(signature), Bytes(message), message.size(), Bytes(key)) == 0;
}

} // namespace

bool IsSignedBy(std::string_view content, std::string_view signatureFile, std::string_view publicKey) {
    const std::vector<std::string> lines = Split(ReplaceAll(signatureFile, "\r\n", "\n"), '\n');
    if (sodium_init() < 0 || lines.size() < kLineCount || !lines[kTrustedComment].starts_with(kCommentLabel))
        return false;
    const std::string keyRecord = FromBase64(publicKey);
    const std::string signatureRecord = FromBase64(lines[kSignature]);
    const bool hashed = signatureRecord.starts_with(kHashedAlgorithm);
    if (keyRecord.size() < kHeadSize || signatureRecord.size() < kHeadSize ||
        !(hashed || signatureRecord.starts_with(kPlainAlgorithm)))
        return false;

    const std::string key = keyRecord.substr(kHeadSize);
    const std::string signature = signatureRecord.substr(kHeadSize);
    const std::string comment = lines[kTrustedComment].substr(kCommentLabel.size());
    return Verify(hashed ? Blake2b(content) : content, signature, key) &&
           Verify(signature + comment, FromBase64(lines[kCommentSignature]), key);
}
