#include "platform/codecs/FormEncoding.h"

#include <gtest/gtest.h>

using platform::codecs::FormEncoding;

TEST(FormEncoding, EncodesInOrderAndDecodesBack)
{
    const FormEncoding::Pairs pairs = {
        {"a b", "x&y=z"}, {"\xC3\xA9", "1+1"}, {"empty", ""}, {"safe", "-_.!~*'()"}, {"emoji", "\xF0\x9F\x98\x80"},
        {"a b", "again"},
    };
    const std::string encoded = FormEncoding::encode(pairs);
    EXPECT_EQ(encoded, "a%20b=x%26y%3Dz&%C3%A9=1%2B1&empty=&safe=-_.!~*'()&emoji=%F0%9F%98%80&a%20b=again");
    EXPECT_EQ(FormEncoding::decode(encoded), pairs);
    EXPECT_EQ(FormEncoding::encode({}), "");
}

TEST(FormEncoding, DecodesLooseForms)
{
    const FormEncoding::Pairs expected = {{"a", "1"}, {"flag", ""}, {"c", "d=e"}, {"x y", "A "}, {"", "v"}};
    EXPECT_EQ(FormEncoding::decode("a=1&&flag&c=d=e&x+y=%41+&=v&"), expected);
    EXPECT_TRUE(FormEncoding::decode("").empty());
}
