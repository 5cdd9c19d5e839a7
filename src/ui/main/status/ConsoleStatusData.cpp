#include "ui/main/status/ConsoleStatusData.h"

#include "base/Text.h"
#include "core/model/Captions.h"
#include "core/model/ResultTexts.h"
#include "ui/common/Colors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFailuresPerMark = 5;

void Enter(TConsoleStatusEntry& entry, NodeState state) {
    entry.state = state;
    entry.errorCount = 0;
    entry.status = EXT_STATUS_OK;
}

/// A node that is failing already keeps the word of its first failure.
void Fail(TConsoleStatusEntry& entry, int status, int errorCount) {
    if (entry.state != NodeState::Error)
        entry.status = status;
    entry.state = NodeState::Error;
    entry.errorCount = std::max(entry.errorCount, errorCount);
}

/// The relative luminance of a colour, as the contrast of two colours is reckoned from it.
double Luminance(const QColor& color) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

double Contrast(const QColor& one, const QColor& other) {
    const double first = Luminance(one);
    const double second = Luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// The chosen title colour where it can be read on the cell's background, else black or white, whichever stands
/// out more: a failing cell is red whatever colour the options give its title. The grey of a service that is not
/// monitored is meant to recede, and stays.
QColor ReadableOn(const QColor& text, const QColor& background) {
    constexpr double kReadableContrast = 4.5;
    if (Contrast(text, background) >= kReadableContrast)
        return text;
    return Contrast(Qt::black, background) >= Contrast(Qt::white, background) ? QColor(Qt::black) : QColor(Qt::white);
}

TGraphLook ColorsOf(const TGraphOptions& options, bool enabled) {
    constexpr QColor kGrey(0x80, 0x80, 0x80);
    if (!enabled) {
        return {.titleText = kGrey,
                .valueText = kGrey,
                .frame = QColor(0x60, 0x60, 0x60),
                .plot = QColor(0xeb, 0xeb, 0xeb),
                .line = QColor(0x70, 0x70, 0x70),
                .fill = kGrey};
    }
    return {.titleText = ColorFromBgr(options.graph_titlecolor),
            .valueText = Qt::black,
            .frame = Qt::black,
            .plot = ColorFromBgr(options.graph_backcolor),
            .line = ColorFromBgr(options.graph_linecolor),
            .fill = ColorFromBgr(options.graph_linebackcolor)};
}

} // namespace

CConsoleStatusData::CConsoleStatusData(CStationDoc& doc) : m_doc(doc) {
    connect(&doc, &CStationDoc::NodeAdded, this, &CConsoleStatusData::AddNode);
    connect(&doc, &CStationDoc::NodeChanged, this, &CConsoleStatusData::RefreshNode);
    connect(&doc, &CStationDoc::NodeRemoved, this, [this](const CTreeNode* node) { m_entries.erase(node); });
    connect(&doc, &CStationDoc::SettingsChanged, this, &CConsoleStatusData::ApplyGraphSettings);
    connect(&doc, &CStationDoc::MonitoringStarted, this, &CConsoleStatusData::ResetForStart);
    connect(&doc, &CStationDoc::PollResultApplied, this, &CConsoleStatusData::ApplyPollResult);
    connect(&doc, &CStationDoc::CycleEnded, this, &CConsoleStatusData::RecomputeServerStates);
    ApplyGraphSettings();
}

const TConsoleStatusEntry* CConsoleStatusData::Find(const CTreeNode* node) const {
    const auto found = m_entries.find(node);
    return found != m_entries.end() ? &found->second : nullptr;
}

Overlay CConsoleStatusData::GetStatusImage(const TConsoleStatusEntry& entry) {
    constexpr Overlay kByState[] = {Overlay::None, Overlay::Off, Overlay::Normal};
    constexpr Overlay kByLength[] = {Overlay::Error, Overlay::Error6, Overlay::Error11, Overlay::Error16};
    if (entry.state != NodeState::Error)
        return kByState[static_cast<int>(entry.state)];
    return kByLength[std::min<int>((entry.errorCount - 1) / kFailuresPerMark, std::size(kByLength) - 1)];
}

void CConsoleStatusData::DrawGraph(QPainter& painter, QPoint origin, CServiceNode& service,
                                   const QColor& background) const {
    const TConsoleStatusEntry* entry = Find(&service);
    if (!entry || !entry->series)
        return;
    const auto options = m_doc.Env().Options();
    TGraphLook look = ColorsOf(*options, service.IsEnabled());
    if (service.IsEnabled())
        look.titleText = ReadableOn(look.titleText, background);
    look.title = ToQString(GetGraphTitle(*options, service));
    look.unit = service.GetPlugin() ? GetValueLabels(&service).unit : QString();
    entry->series->Draw(painter, origin, look, background);
}

void CConsoleStatusData::AddNode(const TViewHint& hint) {
    if (const auto* service = NodeCast<CServiceNode>(hint.node)) {
        const CProbePlugin* plugin = service->GetPlugin();
        m_entries[service].series.emplace(m_style, plugin ? plugin->Info().graphScale : 0);
        RefreshNode(hint);
    } else if (hint.node->Type() == NodeType::Device) {
        m_entries.try_emplace(hint.node);
    }
}

void CConsoleStatusData::RefreshNode(const TViewHint& hint) {
    const auto* service = NodeCast<CServiceNode>(hint.node);
    if (!service || !Find(service))
        return;
    TConsoleStatusEntry& entry = m_entries[service];
    if (!service->IsEnabled())
        Enter(entry, NodeState::Off);
    else if (entry.state == NodeState::Off)
        Enter(entry, NodeState::NoResult);
}

void CConsoleStatusData::ApplyGraphSettings() {
    const auto options = m_doc.Env().Options();
    m_style.SetLayout({options->graph_width, options->graph_height});
    for (auto& [node, entry] : m_entries) {
        if (entry.series)
            entry.series->Resize();
    }
}

void CConsoleStatusData::ResetForStart() {
    for (auto& [node, entry] : m_entries) {
        if (entry.state != NodeState::Off)
            Enter(entry, NodeState::NoResult);
        if (entry.series)
            entry.series->Reset();
    }
    ApplyGraphSettings();
}

void CConsoleStatusData::ApplyPollResult(const CServiceNode* service) {
    const CPollResult& result = service->LastResult();
    TConsoleStatusEntry& entry = m_entries.at(service);
    TConsoleStatusEntry& server = m_entries.at(&service->Device());
    if (entry.series)
        entry.series->AddSample(result.rtt);

    if (IsFailing(result.status)) {
        if (entry.state != NodeState::Off)
            Fail(entry, result.status, entry.errorCount + 1);
        Fail(server, result.status, entry.errorCount);
        return;
    }
    if (entry.state != NodeState::Off)
        Enter(entry, NodeState::Normal);
    // A failing server waits for the end of the cycle: another of its services may still be down.
    if (server.state == NodeState::NoResult)
        Enter(server, NodeState::Normal);
}

void CConsoleStatusData::RecomputeServerStates() {
    for (const auto& [id, device] : m_doc.Devices()) {
        TConsoleStatusEntry& server = m_entries.at(device.get());
        Enter(server, NodeState::NoResult);
        for (const CServiceNode* service : device->Services()) {
            const TConsoleStatusEntry& entry = m_entries.at(service);
            if (entry.state == NodeState::Error)
                Fail(server, entry.status, entry.errorCount);
            else
                server.state = std::max(server.state, entry.state);
        }
    }
}
