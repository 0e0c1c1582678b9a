#include "platform/runtime/Driver.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/runtime/Services.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Every test starts on a fresh manual driver, dropped again when the test ends.
class FreshDriverPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        platform::runtime::Services::set<platform::runtime::Driver>(platform::runtime::ManualDriver::create());
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        platform::runtime::Services::set<platform::runtime::Driver>(nullptr);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    platform::runtime::EventLoop loop(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshDriverPerTest);
    return RUN_ALL_TESTS();
}
