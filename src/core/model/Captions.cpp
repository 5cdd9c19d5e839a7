#include "core/model/Captions.h"

namespace {

std::string Choose(int style, std::initializer_list<std::string> texts) {
    return style >= 0 && style < std::ssize(texts) ? std::data(texts)[style] : std::string();
}

char Separator(bool oneLine) {
    return oneLine ? ' ' : '\n';
}

/// Labels and graph titles share their styles: sub-name; server name with and without it; address with and
/// without it.
int UsableServiceStyle(int style, const CServiceNode& service) {
    const bool named = !service.Device().Name().empty();
    if (service.SubName().empty()) {
        if (!named || style == 3)
            return 4;
        return style == 0 || style == 1 ? 2 : style;
    }
    return !named && (style == 1 || style == 2) ? style + 2 : style;
}

} // namespace

std::string FormatDeviceCaption(const TTitleOptions& styles, const CDeviceNode& device) {
    if (device.Name().empty())
        return device.Address();
    return Choose(styles.title_style1,
                  {device.Name() + " (" + device.Address() + ')', device.Name(), device.Address()});
}

std::string FormatServiceCaption(const TTitleOptions& styles, const CServiceNode& service) {
    if (service.SubName().empty())
        return service.Name();
    return Choose(styles.title_style2, {service.GetDisplayName(), service.Name(), service.SubName()});
}

std::string FormatDeviceLabel(const TTitleOptions& styles, const CDeviceNode& device, bool oneLine) {
    const std::string group = device.GroupName() + Separator(oneLine);
    if (device.Name().empty())
        return styles.title_style3 == 2 ? group + device.Address() : device.Address();
    return Choose(styles.title_style3,
                  {device.Name(), device.Address(), group + device.Name(), group + device.Address()});
}

std::string FormatServiceLabel(const TTitleOptions& styles, const CServiceNode& service, bool oneLine) {
    const CDeviceNode& device = service.Device();
    const std::string subName = Separator(oneLine) + service.SubName();
    return Choose(
        UsableServiceStyle(styles.title_style4, service),
        {service.SubName(), device.Name() + subName, device.Name(), device.Address() + subName, device.Address()});
}

std::string GetGraphTitle(const TTitleOptions& styles, const CServiceNode& service) {
    const std::string name = service.Device().Name() + '/';
    const std::string address = service.Device().Address() + '/';
    return Choose(UsableServiceStyle(styles.title_style5, service),
                  {service.SubName(), name + service.SubName(), name + service.Name(), address + service.SubName(),
                   address + service.Name()});
}
