#include "platform/Errors.h"

#include "base/Text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>

namespace {

struct TError {
    int code;
    int errnoValues[2];
    const char* text;
};

constexpr TError kErrors[] = {
    {kErrorFileNotFound, {ENOENT}, QT_TRANSLATE_NOOP("Errors", "The file was not found.")},
    {kErrorPathNotFound, {ENOTDIR, ELOOP}, QT_TRANSLATE_NOOP("Errors", "The path was not found.")},
    {4, {EMFILE, ENFILE}, QT_TRANSLATE_NOOP("Errors", "Too many files are open.")},
    {kErrorAccessDenied, {EACCES, EPERM}, QT_TRANSLATE_NOOP("Errors", "Access is denied.")},
    {kErrorInvalidHandle, {EBADF}, QT_TRANSLATE_NOOP("Errors", "The handle is invalid.")},
    {kErrorOutOfMemory, {ENOMEM}, QT_TRANSLATE_NOOP("Errors", "There is not enough memory.")},
    {kErrorInvalidData, {}, QT_TRANSLATE_NOOP("Errors", "The data is invalid.")},
    {17, {EXDEV}, QT_TRANSLATE_NOOP("Errors", "The file cannot be moved to another file system.")},
    {19, {EROFS}, QT_TRANSLATE_NOOP("Errors", "The file system is read-only.")},
    {kErrorGeneralFailure, {}, QT_TRANSLATE_NOOP("Errors", "The system reported a failure.")},
    {32, {EBUSY, ETXTBSY}, QT_TRANSLATE_NOOP("Errors", "The file is in use.")},
    {kErrorFileExists, {EEXIST}, QT_TRANSLATE_NOOP("Errors", "The file already exists.")},
    {kErrorInvalidParameter, {EINVAL}, QT_TRANSLATE_NOOP("Errors", "A parameter is incorrect.")},
    {kErrorDiskFull, {ENOSPC, EDQUOT}, QT_TRANSLATE_NOOP("Errors", "There is not enough space on the disk.")},
    {145, {ENOTEMPTY}, QT_TRANSLATE_NOOP("Errors", "The folder is not empty.")},
    {193, {ENOEXEC}, QT_TRANSLATE_NOOP("Errors", "The file is not a program.")},
    {206, {ENAMETOOLONG, E2BIG}, QT_TRANSLATE_NOOP("Errors", "The name or the command line is too long.")},
    {kErrorFileTooLarge, {EFBIG}, QT_TRANSLATE_NOOP("Errors", "The file has reached its greatest size.")},
    {336, {EISDIR}, QT_TRANSLATE_NOOP("Errors", "A folder stands where a file is needed.")},
    {kErrorAborted, {ECANCELED}, QT_TRANSLATE_NOOP("Errors", "The operation was stopped.")},
    {1117, {EIO}, QT_TRANSLATE_NOOP("Errors", "The device could not be read or written.")},
    {kErrorFileCorrupt, {}, QT_TRANSLATE_NOOP("Errors", "The file is damaged.")},
    {kErrorTimeout, {}, QT_TRANSLATE_NOOP("Errors", "The operation timed out.")},
    {kErrorWrongVersion, {}, QT_TRANSLATE_NOOP("Errors", "The file has another version or format.")},
    {kErrorSealedSecret,
     {},
     QT_TRANSLATE_NOOP("Errors", "A stored password cannot be read with this user's key file. Restore the key file or "
                                 "enter the password again.")},
    {9001, {}, QT_TRANSLATE_NOOP("Errors", "The name server could not read the query.")},
    {9002, {}, QT_TRANSLATE_NOOP("Errors", "The name server reported a failure.")},
    {9003, {}, QT_TRANSLATE_NOOP("Errors", "The DNS name does not exist.")},
    {9004, {}, QT_TRANSLATE_NOOP("Errors", "The name server does not support the query.")},
    {9005, {}, QT_TRANSLATE_NOOP("Errors", "The name server refused the query.")},
    {9501, {}, QT_TRANSLATE_NOOP("Errors", "The name has no record of that type.")},
    {9502, {}, QT_TRANSLATE_NOOP("Errors", "The name server's reply is invalid.")},
    {9560, {}, QT_TRANSLATE_NOOP("Errors", "The DNS name is invalid.")},
    {kErrorSocketAccess,
     {},
     QT_TRANSLATE_NOOP("Errors", "This user may not ping. An administrator can allow it with: "
                                 "sysctl -w net.ipv4.ping_group_range='0 2147483647'")},
    {kErrorReplyTooLarge, {EMSGSIZE}, QT_TRANSLATE_NOOP("Errors", "The message is too large.")},
    {kErrorAddressInUse, {EADDRINUSE}, QT_TRANSLATE_NOOP("Errors", "The address and port are already in use.")},
    {10049, {EADDRNOTAVAIL}, QT_TRANSLATE_NOOP("Errors", "The address is not available on this computer.")},
    {10050, {ENETDOWN}, QT_TRANSLATE_NOOP("Errors", "The network is down.")},
    {kErrorNetworkUnreachable, {ENETUNREACH}, QT_TRANSLATE_NOOP("Errors", "The network is unreachable.")},
    {10053, {ECONNABORTED}, QT_TRANSLATE_NOOP("Errors", "The connection was aborted.")},
    {kErrorConnectionReset,
     {ECONNRESET, EPIPE},
     QT_TRANSLATE_NOOP("Errors", "The connection was reset by the remote host.")},
    {10055, {ENOBUFS}, QT_TRANSLATE_NOOP("Errors", "The system has no buffer space left.")},
    {kErrorNotConnected, {ENOTCONN}, QT_TRANSLATE_NOOP("Errors", "The socket is not connected.")},
    {kErrorPeerClosed,
     {ESHUTDOWN},
     QT_TRANSLATE_NOOP("Errors", "The remote host closed the connection before its reply was complete.")},
    {10060, {ETIMEDOUT}, QT_TRANSLATE_NOOP("Errors", "The remote host did not respond.")},
    {kErrorConnectionRefused, {ECONNREFUSED}, QT_TRANSLATE_NOOP("Errors", "The connection was refused.")},
    {10064, {EHOSTDOWN}, QT_TRANSLATE_NOOP("Errors", "The host is down.")},
    {kErrorHostUnreachable, {EHOSTUNREACH}, QT_TRANSLATE_NOOP("Errors", "The host is unreachable.")},
    {kErrorUnknownHost, {}, QT_TRANSLATE_NOOP("Errors", "No such host is known.")},
    {kErrorLookupTryAgain, {}, QT_TRANSLATE_NOOP("Errors", "The name server did not answer.")},
    {kErrorInvalidUrl, {}, QT_TRANSLATE_NOOP("Errors", "The URL is invalid.")},
    {kErrorCertificateDate,
     {},
     QT_TRANSLATE_NOOP("Errors", "The server's certificate has expired or is not valid yet.")},
    {kErrorCertificateName,
     {},
     QT_TRANSLATE_NOOP("Errors", "The server's certificate was made out to another host name.")},
    {kErrorCertificateAuthority,
     {},
     QT_TRANSLATE_NOOP("Errors", "The server's certificate was not issued by a trusted authority.")},
    {kErrorInvalidReply, {}, QT_TRANSLATE_NOOP("Errors", "The server's reply is invalid.")},
    {kErrorSecureChannel, {}, QT_TRANSLATE_NOOP("Errors", "The secure connection could not be set up.")},
};

std::string Describe(int code, std::string_view call, const std::filesystem::path& file) {
    return fmt::format("{}{}{} ({}, {})", file.string(), file.empty() ? "" : ": ", ErrorText(code), call, code);
}

} // namespace

int ErrorFromErrno(int errnoValue) {
    for (const TError& error : kErrors) {
        if (errnoValue != 0 && std::ranges::count(error.errnoValues, errnoValue) > 0)
            return error.code;
    }
    return kErrorGeneralFailure;
}

std::string ErrorText(int code) {
    const auto* error = std::ranges::find(kErrors, code, &TError::code);
    if (error == std::end(kErrors))
        return Fill(QCoreApplication::translate("Errors", "Error %1."), code).toStdString();
    return QCoreApplication::translate("Errors", error->text).toStdString();
}

CSystemError::CSystemError(int code, std::string_view call, const std::filesystem::path& file)
    : std::runtime_error(Describe(code, call, file)), m_code(code), m_file(file) {}

void ThrowErrno(std::string_view call, const std::filesystem::path& file) {
    throw CSystemError(ErrorFromErrno(errno), call, file);
}
