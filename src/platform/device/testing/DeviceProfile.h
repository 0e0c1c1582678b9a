#pragma once

#include "platform/device/Capabilities.h"
#include "platform/device/NativeExtension.h"

#include <optional>
#include <string>

namespace platform::device::testing {

// A device for the length of a scope: screen density, density setting, processor and camera. Puts the
// desktop's own values back when it ends.
class DeviceProfile {
public:
    DeviceProfile() = default;
    DeviceProfile(const DeviceProfile&) = delete;
    DeviceProfile& operator=(const DeviceProfile&) = delete;
    ~DeviceProfile()
    {
        Capabilities::setScreenDPI(std::nullopt);
        Capabilities::setCpuArchitecture(std::nullopt);
        DensityClass::setOverride(std::nullopt);
        Camera::setSupported(m_camera);
    }

    DeviceProfile& screenDPI(double dpi)
    {
        Capabilities::setScreenDPI(dpi);
        return *this;
    }
    DeviceProfile& densityOverride(std::optional<int> dpi)
    {
        DensityClass::setOverride(dpi);
        return *this;
    }
    DeviceProfile& cpuArchitecture(const std::string& architecture)
    {
        Capabilities::setCpuArchitecture(architecture);
        return *this;
    }
    DeviceProfile& camera(bool supported)
    {
        Camera::setSupported(supported);
        return *this;
    }

private:
    bool m_camera = Camera::isSupported();
};

}  // namespace platform::device::testing
