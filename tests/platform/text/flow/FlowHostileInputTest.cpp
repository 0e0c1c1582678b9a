#include "FlowTestSupport.h"

#include "platform/logging/PlatformLog.h"

using namespace flowtest;

TEST(FlowHostileInput, AFiveMegabyteFlowOfManySpansImportsWhole)
{
    std::string markup = "<TextFlow><p>";
    const std::string text(40, 'x');
    for (int i = 0; i < 100000; ++i)
        markup += "<span>" + text + "</span>";
    markup += "</p></TextFlow>";
    ASSERT_GT(markup.size(), 5'000'000u);
    auto f = importMarkup(markup);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->getChildAt(0)->numChildren(), 100000);
    EXPECT_EQ(f->textLength(), 100000 * 40 + 1);
}

namespace {

std::string nested(int divisions)
{
    std::string markup = "<TextFlow>";
    for (int i = 0; i < divisions; ++i)
        markup += "<div>";
    markup += "<p><span>deep</span></p>";
    for (int i = 0; i < divisions; ++i)
        markup += "</div>";
    return markup + "</TextFlow>";
}

}  // namespace

TEST(FlowHostileInput, DeepNestingIsRefusedWithALogLine)
{
    std::vector<std::string> lines;
    auto old = platform::logging::setPlatformLogHook([&](int, const std::string& m) { lines.push_back(m); });
    EXPECT_FALSE(importMarkup(nested(10000)));
    EXPECT_EQ(lines.size(), 1u);
    lines.clear();
    EXPECT_FALSE(importMarkup(nested(100)));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("deeper than 64"), std::string::npos) << lines[0];
    // The root, 61 divisions, the paragraph and the span: 64 levels import.
    EXPECT_TRUE(importMarkup(nested(61)));
    EXPECT_FALSE(importMarkup(nested(62)));
    platform::logging::setPlatformLogHook(old);
}

TEST(FlowHostileInput, EntityDeclarationsAreNotExpanded)
{
    auto f = importMarkup("<!DOCTYPE TextFlow [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                          "<TextFlow><p><span>&b;</span></p></TextFlow>");
    // Refused outright: the declarations are never read.
    EXPECT_FALSE(f);
}

TEST(FlowHostileInput, UnsafeLinkAddressesAndPictureSourcesAreDropped)
{
    for (const char* address : {"javascript:alert(1)", "JavaScript:x", "data:text/html,x", "file:///etc/passwd",
             "//other-host/x", "\\\\other-host\\x", "http://a.example/\x01x", " vbscript:x"}) {
        EXPECT_FALSE(flow::TextConverter::isSafeAddress(address)) << address;
    }
    for (const char* address : {"http://a.example/", "HTTPS://a.example/x?y#z", "pics/a.png", "/abs/a.png", "a:b/c"})
        EXPECT_EQ(flow::TextConverter::isSafeAddress(address), std::string(address) != "a:b/c") << address;
    auto f = importMarkup("<TextFlow><p><a href=\"javascript:alert(1)\"><span>click</span></a>"
                          "<img source=\"file:///etc/passwd\" width=\"5\" height=\"5\"/>"
                          "<a href=\"data:text/html,x\">more</a></p></TextFlow>");
    ASSERT_TRUE(f);
    EXPECT_EQ(exportMarkup(*f), "<TextFlow xmlns=\"" + NS + "\"><p><span>click</span><img width=\"5\" height=\"5\"/>"
            "<span>more</span></p></TextFlow>");
}
