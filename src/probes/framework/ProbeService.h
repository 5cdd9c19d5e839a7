#pragma once

#include "contract/ProbeExports.h"
#include "probes/framework/ServiceBase.h"

#include <new>

/// What a probe says about its type.
struct TProbeType {
    const char* name;
    QString description;
    bool detectable = false;
    int graphScale = 0;

    /// Empty: the response time in milliseconds.
    QString valueName;
    QString valueUnit;
    bool flagA = true;
};

/// The base of a probe whose own settings are a `TSettings`. The probe adds a static `TProbeType Type()`, and
/// overrides ExchangeSettings, GetServiceInfo, AddPages and Check; docs/probes.md walks through one.
template <typename TSettings>
class CProbeService : public CServiceBase {
public:
    bool Configure(QWidget* parent, const NotificationNames& notifications, int page) override {
        TSettings draft = m_settings;
        if (!RunSheet(m_typeName, parent, notifications, page, [&](CSheet& sheet) { AddPages(sheet, draft); }))
            return false;
        OnConfigured(draft);
        m_settings = std::move(draft);
        return true;
    }

    void SetTypeName(const char* name) { m_typeName = name; }

protected:
    /// The pages edit `draft`, which outlives them and replaces the settings after OK.
    virtual void AddPages(CSheet& sheet, TSettings& draft) = 0;

    /// After OK, while m_settings still holds the old settings.
    virtual void OnConfigured(TSettings& /*draft*/) {}

    void ResetSettings() override { m_settings = {}; }

    TSettings m_settings;

private:
    const char* m_typeName = "";
};

void FillServiceInfo(TExtServiceInfo* info, const TProbeType& type, const char* picture);

template <typename TService>
CExtService* CreateProbeService() {
    static const char* const typeName = TService::Type().name;
    auto* service = new (std::nothrow) TService;
    if (service)
        service->SetTypeName(typeName);
    return service;
}

/// The plug-in's SVG picture; `add_probe` defines it.
extern const char kProbePicture[];

/// Defines the five functions that a plug-in exports.
#define EXPORT_PROBE(TService)                                                                                         \
    int EXT_InitService() {                                                                                            \
        TService::InitPlugin();                                                                                        \
        return 1;                                                                                                      \
    }                                                                                                                  \
    int EXT_UninitService() {                                                                                          \
        TService::UninitPlugin();                                                                                      \
        return 0;                                                                                                      \
    }                                                                                                                  \
    void EXT_GetInfo(TExtServiceInfo* info) {                                                                          \
        FillServiceInfo(info, TService::Type(), kProbePicture);                                                        \
    }                                                                                                                  \
    CExtService* EXT_CreateService() {                                                                                 \
        return CreateProbeService<TService>();                                                                         \
    }                                                                                                                  \
    void EXT_ReleaseService(CExtService* service) {                                                                    \
        delete service;                                                                                                \
    }
