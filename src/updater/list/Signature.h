#pragma once

#include <string_view>

/// Whether `signatureFile`, the text of a ".minisig" file, signs the content and its own trusted comment under
/// `publicKey`, the second line of a minisign public key file.
bool IsSignedBy(std::string_view content, std::string_view signatureFile, std::string_view publicKey);
