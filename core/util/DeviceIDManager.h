/*
 * Forwards each request to the registered platform device and stores no id itself.
 */
#pragma once

#include <string>

#include "engine/base/Registry.h"
#include "platform/Device.h"

namespace tumbra {

class DeviceIDManager {
public:
    static std::string GetDeviceID() { return Service<platform::Device>().UniqueId(); }
};

}  // namespace tumbra
