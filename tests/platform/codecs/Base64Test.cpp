#include "platform/codecs/Base64.h"

#include <gtest/gtest.h>

#include <string>

using platform::codecs::Base64;
using platform::codecs::Bytes;

namespace {

Bytes bytesOf(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

}  // namespace

TEST(Base64, Rfc4648Vectors)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::encode(bytesOf(plain)), encoded);
        const auto decoded = Base64::decode(encoded);
        ASSERT_TRUE(decoded.ok()) << encoded << ": " << decoded.error();
        EXPECT_EQ(decoded.value(), bytesOf(plain)) << encoded;
    }
}

TEST(Base64, LineFormBreaksEvery76CharactersWithoutTrailingLineFeed)
{
    Bytes all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<std::uint8_t>(i));

    // 57 bytes fill exactly one line of 76 characters.
    const Bytes oneLine(all.begin(), all.begin() + 57);
    EXPECT_EQ(Base64::encode(oneLine, Base64::LINE_LENGTH), Base64::encode(oneLine));
    EXPECT_EQ(Base64::encode(oneLine, Base64::LINE_LENGTH).size(), 76u);

    // 114 bytes fill exactly two lines: one line feed between them, none at the end.
    const Bytes twoLines(all.begin(), all.begin() + 114);
    const std::string plain = Base64::encode(twoLines);
    EXPECT_EQ(Base64::encode(twoLines, Base64::LINE_LENGTH), plain.substr(0, 76) + "\n" + plain.substr(76));

    const std::string lines = Base64::encode(all, Base64::LINE_LENGTH);
    EXPECT_EQ(lines.size(), 344u + 4u);  // 344 characters in 5 lines
    EXPECT_NE(lines.back(), '\n');
    std::size_t start = 0;
    for (std::size_t feed = lines.find('\n'); feed != std::string::npos; feed = lines.find('\n', start)) {
        EXPECT_EQ(feed - start, 76u);
        start = feed + 1;
    }
    const auto decoded = Base64::decode(lines);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value(), all);
}

TEST(Base64, DecodingSkipsWhiteSpaceAndAcceptsMissingPadding)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Zm9v\r\nYmFy", "foobar"}, {" Zm 9v\tYg = =\n", "foob"}, {"Zm8", "fo"}, {"Zg", "f"}, {"\n", ""},
    };
    for (const auto& [encoded, plain] : cases) {
        const auto decoded = Base64::decode(encoded);
        ASSERT_TRUE(decoded.ok()) << encoded << ": " << decoded.error();
        EXPECT_EQ(decoded.value(), bytesOf(plain)) << encoded;
    }
}

TEST(Base64, DecodingReportsInvalidInput)
{
    for (const char* bad : {"Zm9v!", "Zm9v-_", "Zg=A", "Zm9=v", "Z", "Zm9vY", "Zg===", "=Zg=", "Z===", "Zg=",
                            "Zm9v\xC3\xA9"}) {
        const auto decoded = Base64::decode(bad);
        EXPECT_FALSE(decoded.ok()) << bad;
        EXPECT_FALSE(decoded.error().empty()) << bad;
    }
    EXPECT_NE(Base64::decode("Zm9v!").error().find("'!'"), std::string::npos);
}

TEST(Base64, TextModes)
{
    // "A", e acute, euro sign, and a character beyond the BMP (two UTF-16 code units).
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(Base64::textToBytes(text, Base64::TextBytes::UTF8), bytesOf(text));
    EXPECT_EQ(Base64::textToBytes(text, Base64::TextBytes::LOW_EIGHT_BITS),
              (Bytes{0x41, 0xE9, 0xAC, 0x3D, 0x00}));

    // UTF-8 text beyond Latin-1 comes back unchanged.
    const auto decoded = Base64::decode(Base64::encodeText(text, Base64::TextBytes::UTF8, Base64::LINE_LENGTH));
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(std::string(decoded.value().begin(), decoded.value().end()), text);

    EXPECT_EQ(Base64::encodeText("useTheme"), "dXNlVGhlbWU=");
    EXPECT_EQ(Base64::encodeText("\xC3\xA9t\xC3\xA9", Base64::TextBytes::LOW_EIGHT_BITS), "6XTp");
}
