#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::device {

// What the device tells about its screen and processor. The desktop reads its primary screen and the
// build's processor; a device profile (tests, a settings file) replaces either value.
class Capabilities {
public:
    static inline const std::string ARM = "ARM";

    // Dots per inch of the primary screen; 160 where no screen is known.
    static double screenDPI();
    // nullopt reads the screen again.
    static void setScreenDPI(std::optional<double> dpi);

    // "ARM" on ARM processors, else the processor's own name ("x86_64", "i386"...).
    static std::string cpuArchitecture();
    static void setCpuArchitecture(std::optional<std::string> architecture);

    // Whether the device offers a camera screen (Camera::isSupported).
    static bool hasCamera();
};

// The application's screen density class in dpi: the class nearest the screen's density, unless the
// density setting overrides it. Style sheets choose picture variants by it.
class DensityClass {
public:
    static constexpr int DPI_120 = 120;
    static constexpr int DPI_160 = 160;
    static constexpr int DPI_240 = 240;
    static constexpr int DPI_320 = 320;
    static constexpr int DPI_480 = 480;
    static constexpr int DPI_640 = 640;

    // The classes in ascending order.
    static const std::vector<int>& classes();
    // The class of a screen density: up to 140 dpi 120, below 200 160, below 280 240, below 400 320,
    // below 560 480, from there 640.
    static int classify(double screenDPI);

    // The override if set, else the class of Capabilities::screenDPI().
    static int current();
    // The density setting: one of classes(), or nullopt to follow the screen. Another value throws
    // platform::Error.
    static void setOverride(std::optional<int> dpi);
    static std::optional<int> overridden();

    // Gives the style manager the current class, so that style sheets loaded from now on take its
    // picture variants. Returns the class.
    static int applyToStyles();
};

}  // namespace platform::device
