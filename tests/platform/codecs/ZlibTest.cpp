#include "platform/codecs/Zlib.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using platform::codecs::Bytes;
using platform::codecs::Zlib;

namespace {

Bytes bytesOf(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

// "hello" in one stored block, written by hand from RFC 1950/1951.
const Bytes STORED_HELLO = {0x78, 0x01, 0x01, 0x05, 0x00, 0xFA, 0xFF, 'h', 'e', 'l', 'l', 'o', 0x06, 0x2C, 0x02, 0x15};

}  // namespace

TEST(Zlib, RoundTrips)
{
    Bytes noise(300'000);
    std::mt19937 random(7);
    for (auto& byte : noise)
        byte = static_cast<std::uint8_t>(random());
    Bytes repetitive;
    for (int i = 0; i < 200'000; ++i)
        repetitive.push_back(static_cast<std::uint8_t>("abcabcabd"[i % 9]));

    const Bytes inputs[] = {{}, bytesOf("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"), noise, repetitive};
    for (const Bytes& input : inputs) {
        const Bytes packed = Zlib::compress(input);
        ASSERT_GE(packed.size(), 6u);
        EXPECT_EQ(packed[0] & 0x0F, 8) << "deflate method";
        EXPECT_EQ((packed[0] * 256 + packed[1]) % 31, 0) << "header check";
        const auto unpacked = Zlib::uncompress(packed);
        ASSERT_TRUE(unpacked.ok()) << unpacked.error();
        EXPECT_EQ(unpacked.value(), input);
    }
    EXPECT_LT(Zlib::compress(repetitive).size(), repetitive.size() / 50);
}

TEST(Zlib, ReadsHandWrittenStream)
{
    const auto unpacked = Zlib::uncompress(STORED_HELLO);
    ASSERT_TRUE(unpacked.ok()) << unpacked.error();
    EXPECT_EQ(unpacked.value(), bytesOf("hello"));
}

TEST(Zlib, BadDataIsReported)
{
    Bytes truncated(STORED_HELLO.begin(), STORED_HELLO.end() - 1);
    Bytes wrongChecksum = STORED_HELLO;
    wrongChecksum.back() ^= 1;
    Bytes trailing = STORED_HELLO;
    trailing.push_back(0);
    Bytes wrongHeader = STORED_HELLO;
    wrongHeader[1] = 0x02;
    const Bytes gzip = {0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x03, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"plain text", bytesOf("not compressed at all")},
        {"truncated", truncated},
        {"wrong checksum", wrongChecksum},
        {"trailing bytes", trailing},
        {"wrong header check", wrongHeader},
        {"gzip", gzip},
    };
    for (const auto& [name, data] : cases) {
        const auto result = Zlib::uncompress(data);
        EXPECT_FALSE(result.ok()) << name;
        EXPECT_FALSE(result.error().empty()) << name;
    }
}
