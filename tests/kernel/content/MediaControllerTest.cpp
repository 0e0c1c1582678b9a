#include "kernel/assets/AssetManager.h"
#include "kernel/content/ContentGraphic.h"
#include "kernel/content/MediaController.h"
#include "kernel/events/CustomMediaEvent.h"

#include "kernel/support/RegistryScope.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>

using kernel::content::ContentGraphic;
using kernel::content::MediaClip;
using kernel::content::MediaController;

namespace {

class DriverTest : public testing::Test {
protected:
    void SetUp() override
    {
        MediaClip::CORRECT_POSITION = false;
        clip->setDuration(20000);
        clip->setOutPoint(8000);
        clip->setInPoint(2000);
        stream->updatePosition(0, 20000);
    }
    void TearDown() override { MediaClip::CORRECT_POSITION = true; }

    test::ManualClock clock;
    test::RegistryScope registry;
    std::shared_ptr<MediaClip> clip = std::make_shared<MediaClip>("drawing");
    std::shared_ptr<ContentGraphic> stream = std::make_shared<ContentGraphic>("drawing");
};

}  // namespace

TEST_F(DriverTest, PlayStartsInsideTheWindow)
{
    MediaController driver(clip, stream);
    for (auto [from, played] : std::vector<std::pair<uint32_t, uint32_t>>{{0, 2000}, {9000, 2000}, {8000, 8000}}) {
        stream->updatePosition(from, 20000);
        uint32_t heard = 0;
        auto handle = stream->addEventListener("mediaPlay", [&](platform::core::Event& event) {
            heard = static_cast<uint32_t>(dynamic_cast<kernel::events::CustomMediaEvent&>(event).position);
        });
        driver.play();
        EXPECT_EQ(heard, played) << from;
        stream->removeEventListener("mediaPlay", handle);
        stream->pause();
    }
    driver.seek(12000);  // seeks are not held inside the window
    EXPECT_EQ(stream->position(), 12000u);
    driver.setPause(false);
    EXPECT_TRUE(stream->playing());
}

TEST_F(DriverTest, VolumeMuteAndPanGoToStreamAndClip)
{
    MediaController driver(clip, stream);
    int volumeEvents = 0;
    clip->addEventListener("volumeChanged", [&](platform::core::Event&) { ++volumeEvents; });
    driver.setVolume(0.8);
    EXPECT_EQ(volumeEvents, 1);
    EXPECT_DOUBLE_EQ(clip->volume(), 0.8);
    driver.setMute(true);
    EXPECT_TRUE(clip->mute());
    driver.setPan(0.5);
    EXPECT_DOUBLE_EQ(clip->pan(), 0.5);
    driver.setInPoint(3000);
    EXPECT_EQ(clip->inPoint(), 3000u);
}

TEST_F(DriverTest, WithoutAClipOrAStreamNothingHappens)
{
    MediaController alone(nullptr, stream);
    EXPECT_EQ(alone.media(), nullptr);
    EXPECT_EQ(alone.contentMedia(), nullptr);

    // No asset is registered under the clip's name: no stream, and every step does nothing.
    kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());
    MediaController driver(clip);
    EXPECT_EQ(driver.contentMedia(), nullptr);
    EXPECT_EQ(driver.play(), nullptr);
    driver.seek(10);
    driver.stop();
    driver.setVolume(0.2);
    EXPECT_DOUBLE_EQ(clip->volume(), 1);
    kernel::assets::AssetManager::setInstance(nullptr);
}
