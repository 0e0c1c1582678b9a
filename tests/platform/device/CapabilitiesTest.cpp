/*
 * Checks how screen density is sorted into classes and how device properties are read. A
 * DeviceProfile stands in for the hardware during its lifetime; Capabilities and DensityClass then
 * answer from it, and from the real device otherwise. An override takes precedence over the screen
 * until cleared.
 */
#include "platform/core/Error.h"
#include "platform/device/Capabilities.h"
#include "platform/device/testing/DeviceProfile.h"
#include "platform/ui/StyleManager.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

using platform::device::Capabilities;
using platform::device::DensityClass;
using platform::device::testing::DeviceProfile;

TEST(DensityClass, FollowsTheScreenDensityByTable)
{
    struct Case {
        double dpi;
        int expected;
    };
    // Rows sit on both sides of each boundary: 140 is still 120, while 141 is 160. Densities
    // beyond either end take the nearest class.
    const Case cases[] = {
        {96, 120}, {140, 120}, {141, 160}, {199.9, 160}, {200, 240}, {279, 240}, {280, 320}, {326, 320},
        {399, 320}, {400, 480}, {559, 480}, {560, 640}, {800, 640},
    };
    for (const auto& c : cases) {
        DeviceProfile device;
        device.screenDPI(c.dpi);
        EXPECT_EQ(DensityClass::current(), c.expected) << c.dpi << " dpi";
    }
}

TEST(DensityClass, TheSettingOverridesTheScreenUntilCleared)
{
    DeviceProfile device;
    device.screenDPI(160);
    device.densityOverride(320);
    EXPECT_EQ(DensityClass::current(), 320);
    // Returns the class and also stores it in the shared StyleManager.
    EXPECT_EQ(DensityClass::applyToStyles(), 320);
    EXPECT_EQ(platform::ui::StyleManager::instance().densityClass(), 320);

    device.densityOverride(std::nullopt);
    EXPECT_EQ(DensityClass::current(), 160);
    EXPECT_FALSE(DensityClass::overridden());
    // The profile does not undo this, so the style setting is put back by hand.
    platform::ui::StyleManager::instance().setDensityClass(160);
}

TEST(DensityClass, RefusesASettingThatIsNoClass)
{
    DeviceProfile device;
    device.screenDPI(240);
    // Values between classes, such as 300, are refused, not rounded, and a refused setting leaves
    // the screen's class in force.
    for (int bad : {0, -320, 300, 161})
        EXPECT_THROW(DensityClass::setOverride(bad), platform::Error) << bad;
    EXPECT_EQ(DensityClass::current(), 240);
    EXPECT_THROW(Capabilities::setScreenDPI(0.0), platform::Error);
    EXPECT_THROW(Capabilities::setScreenDPI(std::nan("")), platform::Error);
}

TEST(Capabilities, ReadsTheRealScreenWhenNoProfileIsSet)
{
    // QGuiApplication keeps referring to argc and argv, so they are declared before app and
    // outlive it.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QGuiApplication>(argc, argv);
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    const double dpi = QGuiApplication::primaryScreen()->physicalDotsPerInch();
    EXPECT_DOUBLE_EQ(Capabilities::screenDPI(), dpi);
    EXPECT_EQ(DensityClass::current(), DensityClass::classify(dpi));
}

TEST(Capabilities, ProcessorAndCameraComeFromTheProfile)
{
    const std::string own = Capabilities::cpuArchitecture();
    EXPECT_FALSE(own.empty());
#if defined(__x86_64__)
    EXPECT_EQ(own, "x86_64");
#elif defined(__aarch64__) || defined(__arm__)
    EXPECT_EQ(own, "ARM");
#endif
    EXPECT_FALSE(Capabilities::hasCamera());
    {
        // The inner scope ends the profile, after which the device's own values must return.
        DeviceProfile device;
        device.cpuArchitecture("ARM").camera(true);
        EXPECT_EQ(Capabilities::cpuArchitecture(), "ARM");
        EXPECT_TRUE(Capabilities::hasCamera());
    }
    EXPECT_EQ(Capabilities::cpuArchitecture(), own);
    EXPECT_FALSE(Capabilities::hasCamera());
}
