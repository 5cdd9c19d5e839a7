#pragma once

#include "core/model/ServiceNode.h"
#include "core/settings/Options.h"

// What servers and services are called in the views. A style that needs a name which is empty gives way to
// one that does not; an unknown style gives the empty text.

/// For the tree.
std::string FormatDeviceCaption(const TTitleOptions& styles, const CDeviceNode& device);
std::string FormatServiceCaption(const TTitleOptions& styles, const CServiceNode& service);

/// For the icons. Two parts are joined by a blank when `oneLine` is set, else by a line feed.
std::string FormatDeviceLabel(const TTitleOptions& styles, const CDeviceNode& device, bool oneLine);
std::string FormatServiceLabel(const TTitleOptions& styles, const CServiceNode& service, bool oneLine);

std::string GetGraphTitle(const TTitleOptions& styles, const CServiceNode& service);
