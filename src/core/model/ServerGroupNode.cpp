#include "core/model/ServerGroupNode.h"

#include "core/model/DeviceNode.h"

CDeviceNode* CServerGroupNode::FindDevice(std::string_view address) const {
    const auto found = std::ranges::find(m_devices, address, &CDeviceNode::Address);
    return found != m_devices.end() ? *found : nullptr;
}
