#include "kernel/events/CustomMediaEvent.h"
#include "kernel/events/Red5StatusEvent.h"
#include "net/StreamConnection.h"

#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>

using kernel::events::CustomMediaEvent;

TEST(CustomMediaEvent, DefaultsAndCloneFieldByField)
{
    CustomMediaEvent bare(CustomMediaEvent::INFO_CHANGE);
    EXPECT_EQ(bare.logicalName, "");
    EXPECT_FALSE(bare.playing);
    EXPECT_EQ(bare.position, 0);
    EXPECT_EQ(bare.duration, 0);
    EXPECT_EQ(bare.volume, 1) << "built without a volume it carries 1";
    EXPECT_FALSE(bare.mute);
    EXPECT_EQ(bare.panning, 0);
    EXPECT_FALSE(bare.bubbles());
    EXPECT_FALSE(bare.cancelable());

    CustomMediaEvent full("mediaPause", true, true, "clip", true, 1200, 4000, 0.4, true, -0.5);
    auto copy = std::dynamic_pointer_cast<CustomMediaEvent>(full.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "mediaPause");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    EXPECT_EQ(copy->logicalName, "clip");
    EXPECT_TRUE(copy->playing);
    EXPECT_EQ(copy->position, 1200);
    EXPECT_EQ(copy->duration, 4000);
    EXPECT_EQ(copy->volume, 0.4);
    EXPECT_TRUE(copy->mute);
    EXPECT_EQ(copy->panning, -0.5);
}

TEST(Red5StatusEvent, CarriesItsShortNameAndNoCode)
{
    kernel::events::Red5StatusEvent event(kernel::events::Red5StatusEvent::STATUS, "playStart");
    auto copy = std::dynamic_pointer_cast<kernel::events::Red5StatusEvent>(event.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "status");
    EXPECT_EQ(copy->statusType(), "playStart");
    EXPECT_TRUE(std::isnan(copy->statusCode()));
}

TEST(StreamConnection, ConnectsWithoutAServer)
{
    test::ManualClock clock;
    net::StreamConnection connection("http://cdn.example/a.mp4");
    EXPECT_FALSE(connection.connected());
    EXPECT_EQ(connection.uri(), "http://cdn.example/a.mp4");
    EXPECT_TRUE(connection.connect());
    EXPECT_TRUE(connection.connected());
    EXPECT_TRUE(connection.connection()->connected());
    connection.disconnect();
    EXPECT_FALSE(connection.connected());
    EXPECT_FALSE(connection.connection()->connected());
    connection.disconnect();
    connection.setUri("file:///b.mp4");
    EXPECT_EQ(connection.uri(), "file:///b.mp4");
}
