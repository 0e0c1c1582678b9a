#pragma once

#include "support/main/ManualClock.h"

#include "camera/LumacutCamera.h"

#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace roottest {

// The application root on a 1280x720 stage with the application's style sheet, at a chosen density
// class. Every replaced singleton and static is put back when the test ends.
class RootFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the root and puts it on the stage (pre-initialisation, children, initialisation), then runs
    // a few frames.
    void start(std::optional<int> density = std::nullopt);
    // The stage drawn into a PNG file under the build's screenshot folder; returns its path.
    std::string screenshot(const std::string& name);

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<camera::LumacutCamera> root;
};

}  // namespace roottest
