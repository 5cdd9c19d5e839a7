#include "probes/framework/ProbeService.h"

#include "base/Text.h"

#include <algorithm>

namespace {

/// Leaves two bytes of the field free.
void Put(std::span<char> field, const QString& text) {
    std::ranges::fill(field, '\0');
    std::ranges::copy(CutToBytes(text.toStdString(), field.size() - 2), field.begin());
}

} // namespace

void FillServiceInfo(TExtServiceInfo* info, const TProbeType& type, const char* picture) {
    if (!info || info->size < int32_t{sizeof(TExtServiceInfo)})
        return;
    const bool measuresTime = type.valueName.isEmpty();
    Put(info->typeName, type.name);
    Put(info->description, type.description);
    std::ranges::fill(info->pictures, picture);
    info->flagA = type.flagA;
    info->detectable = type.detectable;
    info->graphScale = type.graphScale;
    Put(info->valueName, measuresTime ? CServiceBase::tr("Response time") : type.valueName);
    Put(info->valueUnit, measuresTime ? CServiceBase::tr("milliseconds") : type.valueUnit);
}
