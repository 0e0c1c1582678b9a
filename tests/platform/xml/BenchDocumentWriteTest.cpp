// The exact writer's text of the benchmark documents, compared with fingerprints taken from the writer
// before its hot paths were reworked: a faster writer must write exactly the same bytes.

#include "XMLDocuments.h"

#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using platform::xml::XMLDocument;
using platform::xml::XMLWriteOptions;

// Folds the bytes in order into 64 bits, so a changed, missing or swapped byte is very likely to
// change the result. The multiplication wraps around, which is well defined for unsigned types.
uint64_t fingerprint(const std::string& text)
{
    uint64_t h = 1469598103934665603ULL;
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would make the result depend on the platform.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// Formats a value just as the table writes it, padded to 16 digits. That takes 21 characters and
// the terminator, within the 32 reserved.
std::string hex(uint64_t v)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%016llxULL", static_cast<unsigned long long>(v));
    return text;
}

TEST(BenchDocumentWrite, writesTheBytesOfTheEarlierWriter)
{
    XMLWriteOptions indented;
    indented.indent = true;
    XMLWriteOptions trimmed;
    trimmed.trimText = true;
    trimmed.declaration = "<?xml version=\"1.0\"?>";
    struct Case {
        const char* name;
        std::string text;
        uint64_t plain, indented, trimmed;
    };
    // The fingerprints hold only while the document generators return the same text for the same
    // size.
    const Case cases[] = {
        {"SMIL-like", xml_documents::smilLike(1000), 0x8bb650a64176cef6ULL, 0x38c036be194c3194ULL, 0x85f27c48174309bbULL},
        {"SVG-like", xml_documents::svgLike(10000), 0xc5d4f8599c9ba814ULL, 0xfb4f1393f274a38eULL, 0x8f0a14b51200eeb7ULL},
        {"movie project", xml_documents::movieProject(1000), 0x30fc45de8d6e025eULL, 0x00d665d8199e2b5aULL,
            0x3f0e54139295d269ULL},
        {"drawing", xml_documents::drawing(10000), 0x7bd691db77d47312ULL, 0x82d97c068cadfe22ULL, 0x183aeeb328e1d095ULL},
    };
    for (const auto& c : cases) {
        auto parsed = XMLDocument::parse(c.text);
        // Stops before document() is used on a failed parse.
        ASSERT_TRUE(parsed.ok()) << c.name;
        const XMLDocument& document = parsed.document();
        const uint64_t plain = fingerprint(document.toString());
        const uint64_t indent = fingerprint(document.toString(indented));
        const uint64_t trim = fingerprint(document.toString(trimmed));
        // The message prints the actual fingerprint.
        EXPECT_EQ(plain, c.plain) << c.name << " " << hex(plain);
        EXPECT_EQ(indent, c.indented) << c.name << " " << hex(indent);
        EXPECT_EQ(trim, c.trimmed) << c.name << " " << hex(trim);
    }
}

}  // namespace
