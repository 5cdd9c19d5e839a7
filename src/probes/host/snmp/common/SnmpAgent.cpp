#include "probes/host/snmp/common/SnmpAgent.h"

#include "base/Text.h"
#include "contract/ExtService.h"
#include "platform/Profile.h"

namespace {

constexpr const char* kBuiltInCommunity = "quimby";

} // namespace

std::string DefaultCommunity() {
    return CProfile().value("snmp community", kBuiltInCommunity).toString().toStdString();
}

CSnmpAgent::CSnmpAgent(const TSnmpTarget& target) : m_target(target) {
    const auto peer = PeerName(target.host);
    if (!peer)
        throw TSnmpFailure{EXT_STATUS_ERROR, InvalidAddressText()};
    m_peer = *peer;
}

std::string CSnmpAgent::InvalidAddressText() {
    return tr("Invalid IP address.").toStdString();
}

std::string CSnmpAgent::InvalidOidText(const std::string& oid) {
    return Fill(tr("Unknown or invalid OID specified. (%1)"), oid).toStdString();
}

std::string CSnmpAgent::ExceptionText(int syntax) {
    switch (syntax) {
    case kSyntaxNoSuchObject:
        return tr("No such object").toStdString();
    case kSyntaxNoSuchInstance:
        return tr("No such instance").toStdString();
    case kSyntaxEndOfMibView:
        return tr("End of MIB view").toStdString();
    default:
        return {};
    }
}

COid CSnmpAgent::ParseOid(const std::string& text) const {
    const auto oid = COid::Parse(text);
    if (!oid)
        throw TSnmpFailure{EXT_STATUS_FAILED, InvalidOidText(text)};
    return *oid;
}

CSnmpSession& CSnmpAgent::Session() {
    if (!m_session) {
        m_session = std::make_unique<CSnmpSession>(m_peer, m_target);
        if (m_session->Status() != kSnmpSuccess)
            Fail(m_session->Status());
    }
    return *m_session;
}

void CSnmpAgent::Fail(int status) {
    throw TSnmpFailure{EXT_STATUS_FAILED, SnmpErrorText(status)};
}

TSnmpBinding CSnmpAgent::Get(const std::string& oid) {
    const COid name = ParseOid(oid);
    TSnmpBinding binding;
    if (const int status = Session().Get(name, binding); status != kSnmpSuccess)
        Fail(status);
    if (const std::string exception = ExceptionText(binding.syntax); !exception.empty())
        throw TSnmpFailure{EXT_STATUS_FAILED, exception};
    return binding;
}

void CSnmpAgent::Walk(const std::string& base, const std::function<void(const TSnmpBinding&)>& row) {
    const COid name = ParseOid(base);
    const int status = Session().Walk(name, [&](const TSnmpBinding& binding) {
        row(binding);
        return true;
    });
    if (status != kSnmpSuccess && status != kSnmpNoSuchName)
        Fail(status);
}
