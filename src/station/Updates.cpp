#include "platform/Folders.h"
#include "station/Areas.h"
#include "station/StationApp.h"
#include "updater/startup/UpdateCheckThread.h"

// Once the window is up, the installed update becomes the build number, and a newer one starts Renewo.
void WireUpdates(CStationApp& station) {
    QObject::connect(&station, &CStationApp::StartedUp, &station, [&station] {
        station.Keep<CUpdateCheckThread>(ProgramFolder(),
                                         [&station](uint32_t installed) { station.SetBuildNumber(installed); });
    });
}
