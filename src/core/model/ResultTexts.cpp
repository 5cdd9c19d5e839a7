#include "core/model/ResultTexts.h"

#include "base/Text.h"
#include "core/model/ProbePlugin.h"
#include "core/model/ServiceNode.h"

QString StatusWord(int status) {
    switch (status) {
    case EXT_STATUS_NONE:
    case EXT_STATUS_OK:
        return QCoreApplication::translate("ResultTexts", "Normal");
    case EXT_STATUS_FAILED:
        return QCoreApplication::translate("ResultTexts", "Protocol error");
    case EXT_STATUS_RTT_EXCEEDED:
    case EXT_STATUS_ERROR:
        return QCoreApplication::translate("ResultTexts", "Network error");
    case EXT_STATUS_CHANGED:
        return QCoreApplication::translate("ResultTexts", "Fatal error");
    default:
        return {};
    }
}

QString FormatPollTime(double time) {
    const TLocalTime local = DateToSystemTime(time);
    return local.date.toString(QCoreApplication::translate("ResultTexts", "MM/dd/yyyy")) + ' ' +
           local.time.toString("HH:mm:ss");
}

TValueLabels GetValueLabels(CServiceNode* service) {
    const CProbePlugin* plugin = service ? service->GetPlugin() : nullptr;
    if (!plugin)
        return {"RTT", "ms"};
    // A script says itself what it measures.
    const CPluginCallNote note = service->NoteCalls(PluginCall::ReadingSettings);
    if (const CExtService* object = EqualsNoCase(plugin->TypeName(), "vbs") ? service->GetUiInstance() : nullptr) {
        const TGraphLabels labels = object->GetGraphLabels();
        return {ToQString(labels.title), ToQString(labels.valueAxis)};
    }
    return {plugin->Info().valueName, plugin->Info().valueUnit};
}
