#include "reports/htmlviews/HtmlViewGenerator.h"
#include "station/Areas.h"
#include "station/StationApp.h"
#include "ui/dialogs/HtmlViewSheet.h"
#include "webserver/control/WebServerHost.h"

void WireHtmlViews(CStationApp& station) {
    auto& host = station.Keep<CWebServerHost>();
    auto& generator = station.Keep<CHtmlViewGenerator>(station.Doc());
    station.Monitoring().Engine().SetHtmlViewSource(&generator);
    station.Commands().Handle(Command::HtmlViews,
                              [&station, &host] { RunHtmlViewSheet(station.Doc(), host, &station.Frame()); });

    // A web server that starts with the station and fails opens its settings, once the host has answered.
    QObject::connect(&station, &CStationApp::StartedUp, &host, [&station, &host] {
        const auto options = station.Env().Options();
        if (!options->htmlview_autostart || CWebServerHost::IsRunning())
            return;
        QObject::connect(
            &host, &CWebServerHost::StartFinished, &station,
            [&station](TWebHostStart outcome) {
                if (outcome == TWebHostStart::Failed || outcome == TWebHostStart::NoVerdict)
                    station.Commands().Run(Command::HtmlViews);
            },
            Qt::SingleShotConnection);
        host.Start(
            {options->htmlview_ip, options->htmlview_port, options->htmlview_folder, options->htmlview_defaultdoc});
    });
}
