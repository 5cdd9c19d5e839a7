#include "webserver/http/HttpResponder.h"

#include "webserver/http/ExtensionCache.h"
#include "webserver/http/HttpRequest.h"
#include "webserver/http/IocpConnection.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

constexpr std::string_view kServerName = "Halvex http server/1.0";

struct TStatusTexts {
    HttpStatus status;
    std::string_view reason;
    std::string_view pageTitle;
    std::string_view pageHeading;
};

constexpr TStatusTexts kStatusTexts[] = {
    {HttpStatus::Ok, "OK"},
    {HttpStatus::NotModified, "Not Modified"},
    {HttpStatus::BadRequest, "Bad Request", "400 Bad Request", "Bad Request"},
    {HttpStatus::Forbidden, "Forbidden", "403 Forbidden", "Forbidden"},
    {HttpStatus::NotFound, "Not Found", " 404 File Not Found", "File Not Found"},
    {HttpStatus::Error, "Internal Server Error", "500 Internal Server Error", "Internal Server Error"},
};

const TStatusTexts& TextsOf(HttpStatus status) {
    return *std::ranges::find(kStatusTexts, status, &TStatusTexts::status);
}

std::string_view ContentType(std::string_view extension) {
    constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {"htm", "text/html"},   {"html", "text/html"}, {"txt", "text/plain"},
        {"css", "text/css"},    {"bmp", "image/bmp"},  {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"}, {"png", "image/png"},  {"gif", "image/gif"},
    };
    for (const auto& [known, type] : kTypes) {
        if (known == extension)
            return type;
    }
    return "application/octet-stream";
}

std::string HttpDate(time_t time) {
    constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    tm utc{};
    gmtime_r(&time, &utc);
    return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} GMT", kDays[utc.tm_wday], utc.tm_mday, kMonths[utc.tm_mon],
                       utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

} // namespace

void CHttpResponder::HandleRequest(std::string_view text, const CWebRoot& root, CExtensionCache& extensions) {
    const auto request = CHttpRequest::Parse(text);
    if (!request || request->Method() != "GET")
        return SendError(HttpStatus::BadRequest);

    const CWebRoot::TTarget target = root.Map(request->Url());
    if (target.extension == "lum")
        return; // page templates are not published
    if (target.status != HttpStatus::Ok)
        return SendError(target.status);
    if (target.extension != "dll")
        return SendFile(*request, target);

    const CExtensionModule* module = extensions.Find(target.file);
    if (!module)
        SendError(HttpStatus::NotFound);
    else if (!module->Answer(*request, m_connection))
        SendError(HttpStatus::Error);
}

void CHttpResponder::SendFile(const CHttpRequest& request, const CWebRoot::TTarget& target) {
    CDescriptor file(open(target.file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0)
        return SendError(errno == ENOENT ? HttpStatus::NotFound : HttpStatus::Forbidden);

    const std::string modified = HttpDate(status.st_mtime);
    const std::string_view known = request.Header("If-Modified-Since:").value_or("");
    if (known.substr(0, known.find(';')) == modified) {
        m_connection.Send(Head(HttpStatus::NotModified, "", 0));
        return;
    }
    const std::string headers =
        fmt::format("Content-Type: {}\r\nLast-Modified: {}\r\n", ContentType(target.extension), modified);
    m_connection.SendFile(Head(HttpStatus::Ok, headers, status.st_size), std::move(file), status.st_size);
}

void CHttpResponder::SendError(HttpStatus status) {
    const TStatusTexts& texts = TextsOf(status);
    const std::string page =
        fmt::format("<HTML>\r\n<HEAD><TITLE>{}</TITLE></HEAD>\r\n<BODY><h2>{}</h2></BODY>\r\n</HTML>\r\n",
                    texts.pageTitle, texts.pageHeading);
    m_connection.Send(Head(status, "Content-Type: text/html\r\n", std::ssize(page)) + page);
}

std::string CHttpResponder::Head(HttpStatus status, std::string_view moreHeaders, int64_t contentLength) const {
    return fmt::format("HTTP/1.0 {} {}\r\nServer: {}\r\nDate: {}\r\n{}Content-Length: {}\r\n\r\n",
                       static_cast<int>(status), TextsOf(status).reason, kServerName,
                       HttpDate(std::chrono::system_clock::to_time_t(m_clock.Now())), moreHeaders, contentLength);
}
