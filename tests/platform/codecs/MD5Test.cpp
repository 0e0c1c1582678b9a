#include "platform/codecs/MD5.h"

#include <gtest/gtest.h>

#include <string>

using platform::codecs::Bytes;
using platform::codecs::MD5;

TEST(MD5, Rfc1321Vectors)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"secret", "5ebe2294ecd0e0f08eab7690d2a6ee69"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(MD5::hashText(text), digest) << text;
        EXPECT_EQ(MD5::hash(Bytes(text.begin(), text.end())), digest) << text;
    }
}

TEST(MD5, TextIsHashedAsUtf8)
{
    EXPECT_EQ(MD5::hashText("\xC3\xA9"), MD5::hash(Bytes{0xC3, 0xA9}));
    EXPECT_NE(MD5::hashText("\xC3\xA9"), MD5::hash(Bytes{0xE9}));
}
