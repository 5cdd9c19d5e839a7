#include "updater/actions/Fetch.h"

#include "base/Text.h"

#include <QCoreApplication>

THttpRequest UpdateRequest(std::string url) {
    return {.url = std::move(url),
            .headers = {{"User-Agent", "Halvex Renewo"}, {"Cache-Control", "no-cache"}},
            .proxy = std::nullopt,
            .followRedirects = true};
}

CStatusError::CStatusError(int status)
    : std::runtime_error(
          Fill(QCoreApplication::translate("Fetch", "The update server answered with the HTTP status %1."), status)
              .toStdString()) {}

std::string Fetch(const THttpRequest& request, const CDeadline& deadline) {
    THttpReply reply = CHttpClient().Perform(request, deadline);
    if (reply.status / 100 != 2)
        throw CStatusError(reply.status);
    return std::move(reply.body);
}
