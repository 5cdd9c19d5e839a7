#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// The system's own error numbers. They stand in logs and alerts as reply codes, so they never change.

constexpr int kErrorFileNotFound = 2;
constexpr int kErrorPathNotFound = 3;
constexpr int kErrorAccessDenied = 5;
constexpr int kErrorInvalidHandle = 6;
constexpr int kErrorOutOfMemory = 8;
constexpr int kErrorInvalidData = 13;
constexpr int kErrorGeneralFailure = 31;
constexpr int kErrorFileExists = 80;
constexpr int kErrorInvalidParameter = 87;
constexpr int kErrorDiskFull = 112;
constexpr int kErrorFileTooLarge = 223;
constexpr int kErrorAborted = 995;
constexpr int kErrorFileCorrupt = 1392;
constexpr int kErrorTimeout = 1460;
constexpr int kErrorWrongVersion = 1638;
constexpr int kErrorSealedSecret = 6000;
constexpr int kErrorSocketAccess = 10013;
constexpr int kErrorReplyTooLarge = 10040;
constexpr int kErrorAddressInUse = 10048;
constexpr int kErrorNetworkUnreachable = 10051;
constexpr int kErrorConnectionReset = 10054;
constexpr int kErrorNotConnected = 10057;
constexpr int kErrorPeerClosed = 10058;
constexpr int kErrorConnectionRefused = 10061;
constexpr int kErrorHostUnreachable = 10065;
constexpr int kErrorUnknownHost = 11001;
constexpr int kErrorLookupTryAgain = 11002;
constexpr int kErrorInvalidUrl = 12005;
constexpr int kErrorCertificateDate = 12037;
constexpr int kErrorCertificateName = 12038;
constexpr int kErrorCertificateAuthority = 12045;
constexpr int kErrorInvalidReply = 12152;
constexpr int kErrorSecureChannel = 12157;

int ErrorFromErrno(int errnoValue);

/// The text of an error number in the language of this run.
std::string ErrorText(int code);

/// A failed call to the system or a peer. `what()` is fit to show: the file, the reason and the call.
class CSystemError : public std::runtime_error {
public:
    CSystemError(int code, std::string_view call, const std::filesystem::path& file = {});

    int Code() const { return m_code; }

    /// Empty when the error names no file.
    const std::filesystem::path& File() const { return m_file; }

private:
    int m_code;
    std::filesystem::path m_file;
};

/// Throws the CSystemError that `errno` stands for.
[[noreturn]] void ThrowErrno(std::string_view call, const std::filesystem::path& file = {});
