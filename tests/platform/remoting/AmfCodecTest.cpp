#include "platform/remoting/AmfCodec.h"

#include <gtest/gtest.h>

using platform::core::Variant;

TEST(AmfCodec, EntryPointsRoundTripValuesAndPackets)
{
    Variant value = Variant::object({{"n", 1}, {"d", 1.5}, {"list", Variant::list({Variant("a")})}});
    auto bytes = platform::remoting::amf3::encode(value);
    ASSERT_TRUE(bytes.ok());
    auto back = platform::remoting::amf3::decode(bytes.value());
    ASSERT_TRUE(back.ok());
    EXPECT_TRUE(back.value().get("n").isInt());
    EXPECT_FALSE(back.value().get("d").isInt());
    EXPECT_TRUE(back.value().get("list").isList());

    platform::remoting::AmfPacket packet;
    packet.version = 3;
    packet.bodies.push_back({"null", "/1", Variant::array({value})});
    auto packetBytes = platform::remoting::amf0::encodePacket(packet);
    ASSERT_TRUE(packetBytes.ok());
    auto decoded = platform::remoting::amf0::decodePacket(packetBytes.value());
    ASSERT_TRUE(decoded.ok());
    ASSERT_EQ(decoded.value().bodies.size(), 1u);
    EXPECT_EQ(decoded.value().bodies[0].responseURI, "/1");
    EXPECT_TRUE(Variant::deepEquals(decoded.value().bodies[0].value.at(0), value));
}
