#include "platform/device/Capabilities.h"

#include "platform/core/Error.h"
#include "platform/device/NativeExtension.h"
#include "platform/ui/StyleManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <algorithm>
#include <cmath>

namespace platform::device {

namespace {

std::optional<double> s_screenDPI;
std::optional<std::string> s_cpuArchitecture;
std::optional<int> s_densityOverride;

}  // namespace

double Capabilities::screenDPI()
{
    if (s_screenDPI)
        return *s_screenDPI;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const double dpi = screen->physicalDotsPerInch();
            if (std::isfinite(dpi) && dpi > 0)
                return dpi;
        }
    return DensityClass::DPI_160;
}

void Capabilities::setScreenDPI(std::optional<double> dpi)
{
    if (dpi && !(std::isfinite(*dpi) && *dpi > 0))
        throw Error("screen density must be a positive number of dots per inch");
    s_screenDPI = dpi;
}

std::string Capabilities::cpuArchitecture()
{
    if (s_cpuArchitecture)
        return *s_cpuArchitecture;
    const std::string arch = QSysInfo::buildCpuArchitecture().toStdString();
    if (arch.rfind("arm", 0) == 0)
        return ARM;
    return arch;
}

void Capabilities::setCpuArchitecture(std::optional<std::string> architecture)
{
    s_cpuArchitecture = std::move(architecture);
}

bool Capabilities::hasCamera()
{
    return Camera::isSupported();
}

const std::vector<int>& DensityClass::classes()
{
    static const std::vector<int> all = {DPI_120, DPI_160, DPI_240, DPI_320, DPI_480, DPI_640};
    return all;
}

int DensityClass::classify(double screenDPI)
{
    if (screenDPI <= 140)
        return DPI_120;
    if (screenDPI < 200)
        return DPI_160;
    if (screenDPI < 280)
        return DPI_240;
    if (screenDPI < 400)
        return DPI_320;
    if (screenDPI < 560)
        return DPI_480;
    return DPI_640;
}

int DensityClass::current()
{
    return s_densityOverride ? *s_densityOverride : classify(Capabilities::screenDPI());
}

void DensityClass::setOverride(std::optional<int> dpi)
{
    if (dpi && std::find(classes().begin(), classes().end(), *dpi) == classes().end())
        throw Error("density class " + std::to_string(*dpi) + " is none of 120, 160, 240, 320, 480, 640");
    s_densityOverride = dpi;
}

std::optional<int> DensityClass::overridden()
{
    return s_densityOverride;
}

int DensityClass::applyToStyles()
{
    const int dpi = current();
    ui::StyleManager::instance().setDensityClass(dpi);
    return dpi;
}

}  // namespace platform::device
