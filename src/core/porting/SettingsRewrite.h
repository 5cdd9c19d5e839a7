#pragma once

#include <optional>
#include <string>
#include <string_view>

// The settings texts of older versions, rewritten into the present forms. Texts that are parsed come out in
// the layout of CXmlNode::ToString; a missing element skips only the step that needs it.

/// The head that every service of a 2.5 file gets: its poll flag, sub-name, notification and conditions.
extern const std::string_view kSettingsHead25;

struct TOldService25 {
    std::string type;
    std::string subName;
    std::string settings;
    int groupId = -1;
    std::optional<std::string> groupSettings; ///< none when the group is missing
};

/// The present settings of a 2.5 service. The probe settings of a type without a rule are dropped.
std::string ConvertSettings25(const TOldService25& service);

/// The notification of a 3.0 service moves from `alert/group` to `alert/notification`.
std::string ConvertSettings30(std::string_view settings);

/// A 2.5 notification group without the conditions and the mail transport, which now live elsewhere.
std::string ConvertGroup25(std::string_view settings);

/// The element and method names of older notification groups; the text is not parsed.
std::string RenameGroupElements(std::string_view settings);

/// The type names that have changed since 3.0; any other comes back as it is.
std::string RenameServiceType(std::string_view type);
