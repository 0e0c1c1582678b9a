#include "kernel/syncronization/BufferChannels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kernel::syncronization::BufferChannels;
using kernel::syncronization::ISyncronizedElement;

namespace {

struct Element : ISyncronizedElement {
    Element(uint32_t start, uint32_t end, std::string type) : start(start), end(end), type(std::move(type)) {}
    uint32_t startTime() const override { return start; }
    uint32_t endTime() const override { return end; }
    std::string contentType() const override { return type; }
    std::shared_ptr<ISyncronizedElement> cloneElement() const override { return std::make_shared<Element>(*this); }
    uint32_t start, end;
    std::string type;
};

class BufferChannelsTest : public testing::Test {
protected:
    void TearDown() override { index.clear(); }
    BufferChannels& index = BufferChannels::getInstance();
};

}  // namespace

TEST_F(BufferChannelsTest, BucketsBySecondIncludeTheEndSecond)
{
    auto whole = std::make_shared<Element>(0, 5000, "content_video");
    auto middle = std::make_shared<Element>(1500, 2500, "content_video");
    auto image = std::make_shared<Element>(3000, 3500, "content_image");
    auto longer = std::make_shared<Element>(0, 60000, "content_sound");
    index.rebuild({whole, middle, image, longer}, 5000);

    const auto* atTwo = index.getClipsAtTime(2000, "content_video");
    ASSERT_TRUE(atTwo);
    EXPECT_EQ(*atTwo, (BufferChannels::Elements{whole, middle}));
    ASSERT_TRUE(index.getClipsAtTime(5999, "content_video"));
    EXPECT_FALSE(index.getClipsAtTime(6000, "content_video"));
    EXPECT_FALSE(index.getClipsAtTime(500, "content_image"));  // an empty second of a channel
    EXPECT_FALSE(index.getClipsAtTime(0, "content_drawing"));
    ASSERT_TRUE(index.getClipsAtTime(6500, "content_sound"));  // cut at bucket 6
    EXPECT_FALSE(index.getClipsAtTime(7000, "content_sound"));
    EXPECT_EQ(index.getClipsAtTime(1000, "content_video")->size(), 2u);
    EXPECT_EQ(index.getClipsAtTime(3000, "content_video")->size(), 1u);

    EXPECT_EQ(index.getClipsAtTimeForTypes(3000, {"content_video", "content_image"}),
        (BufferChannels::Elements{image, whole}));

    index.rebuild({}, 5000);
    EXPECT_FALSE(index.getClipsAtTime(0, "content_video"));
}
