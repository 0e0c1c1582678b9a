#include "platform/core/Variant.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::xml;

namespace {

XMLDocument parseOrFail(const std::string& text, const XMLParseOptions& options = {})
{
    auto result = XMLDocument::parse(text, options);
    EXPECT_TRUE(result.ok()) << result.error() << " at " << result.offset();
    return result.ok() ? std::move(result).document() : XMLDocument();
}

XMLParseOptions with(bool XMLParseOptions::*option)
{
    XMLParseOptions options;
    options.*option = true;
    return options;
}

// The text read alone and behind `front` (nodes that change how the rest is read but not what it reads
// to): the same tree, or the same failure at the same place. Returns the failure read alone, "" for none.
std::string expectReadAlike(const std::string& front, const std::string& text, const XMLParseOptions& options)
{
    auto plain = XMLDocument::parse(text, options);
    auto behind = XMLDocument::parse(front + text, options);
    EXPECT_EQ(plain.ok(), behind.ok()) << text << ": " << plain.error() << behind.error();
    if (plain.ok() != behind.ok())
        return plain.error();
    if (plain.ok()) {
        EXPECT_EQ(front + plain.document().toString(), behind.document().toString()) << text;
        return "";
    }
    EXPECT_EQ(plain.error(), behind.error()) << text;
    EXPECT_EQ(plain.offset() + front.size(), behind.offset()) << text;
    return plain.error();
}

}  // namespace

TEST(XMLParse, MalformedTextIsAnErrorWithMessageAndOffset)
{
    struct Case {
        const char* text;
        std::size_t minOffset;  // the offset points into the faulty tag or text
        std::size_t maxOffset;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"   ", 0, 3},
        {"<a><b></a>", 3, 10},
        {"<a>", 0, 3},
        {"<a/><b/>", 4, 5},
        {"<a/>trailing", 4, 4},
        {"text<a/>", 0, 0},
        {"<a x='1' x='2'/>", 0, 1},
        {"<a xa='1' xb='2' y='3' xa='4'/>", 0, 1},
        {"<a>&nbsp;</a>", 3, 3},
        {"<a>x & y</a>", 5, 5},
        {"<a>&#0;</a>", 3, 3},
        {"<a>&#xD800;</a>", 3, 3},
        {"<a>&#12a;</a>", 3, 3},
        {"<a v='&bogus;'/>", 0, 1},
        {"<a v='x<y'/>", 0, 1},
        {"<p:a/>", 0, 1},
        {"<a p:v='1'/>", 0, 1},
        {"<a xmlns:p='u' xmlns:q='u' p:v='1' q:v='2'/>", 0, 1},
        {"<a xmlns:p='u' p:a='1' p:b='2' p:c='3' p:d='4' p:e='5' p:f='6' p:g='7' p:h='8' p:c='9'/>", 0, 1},
        {"<a xmlns:p='u' p:v='1' q:w='2'/>", 0, 1},
        {"<a p:v='1' p:w='2'/>", 0, 1},
        {"<a xmlns:pp='u' pp:abcdef='1' pp:abcdef='2'/>", 0, 1},
        {"<a xmlns:pp='u' pp:abcdef='1' qq:abcdef='2'/>", 0, 1},
        {"<a xmlns:tovrand='u' xmlns:tovranx='u' tovrand:value='1' tovranx:value='2'/>", 0, 1},
        {"<a><b c=></b></a>", 3, 17},
        // A prefix with no local name: "xmlns:" declares nothing.
        {"<a xmlns:='u'/>", 0, 1},
        {"<a xmlns='u' xmlns:='w'><b/></a>", 0, 1},
        {"<a xmlns:p='u' p:='1'/>", 0, 1},
        {"<a xmlns:tovrand='u' tovrand:uid='1' tovrand:='2'/>", 0, 1},
    };
    for (const auto& c : cases) {
        auto result = XMLDocument::parse(c.text);
        EXPECT_FALSE(result.ok()) << c.text;
        EXPECT_FALSE(result.error().empty()) << c.text;
        EXPECT_GE(result.offset(), c.minOffset) << c.text << ": " << result.error();
        EXPECT_LE(result.offset(), c.maxOffset) << c.text << ": " << result.error();
    }
    // Names that only begin alike are different names.
    EXPECT_TRUE(XMLDocument::parse("<a xa='1' xb='2' x='3' Xa='4'/>").ok());
    // One local name under two namespaces is two names; a leading colon is no prefix.
    EXPECT_TRUE(XMLDocument::parse("<a xmlns:p='u' xmlns:q='w' p:v='1' q:v='2' v='3'/>").ok());
    EXPECT_TRUE(XMLDocument::parse("<a :v='1'/>").ok());
}

TEST(XMLParse, NoDocumentTypeDefinitionIsEverUsed)
{
    // Entities declared inline are refused rather than left unexpanded or expanded.
    auto inlineEntity = XMLDocument::parse("<!DOCTYPE a [<!ENTITY e \"boom\">]><a>&e;</a>");
    ASSERT_FALSE(inlineEntity.ok());
    EXPECT_NE(inlineEntity.error().find("entity"), std::string::npos) << inlineEntity.error();

    // An external subset is never fetched; its entities are unknown references.
    auto external = XMLDocument::parse("<!DOCTYPE a SYSTEM \"http://127.0.0.1:1/evil.dtd\"><a>&ext;</a>");
    ASSERT_FALSE(external.ok());
    EXPECT_NE(external.error().find("&ext;"), std::string::npos) << external.error();

    // A plain document type is accepted and dropped.
    auto plain = parseOrFail("<!DOCTYPE a SYSTEM \"a.dtd\"><a>x</a>");
    EXPECT_EQ(plain.toString(), "<a>x</a>");
}

TEST(XMLParse, ResolvesPredefinedEntitiesAndCharacterReferences)
{
    auto doc = parseOrFail("<?xml version='1.0' encoding='ISO-8859-1'?>"
                           "<a t=\"&lt;&amp;&gt;&quot;&apos;&#65;&#x42;\">&lt;b&gt; &amp; &#xE9;&#233;&#x1F600;"
                           "<![CDATA[&amp; <raw>]]></a>");
    auto root = doc.root();
    EXPECT_EQ(root.attribute("t").value(), "<&>\"'AB");
    // Resolved text that shrinks keeps what follows it, in attributes and texts alike.
    auto shifted = parseOrFail("<a u=\"&#x10000;&amp;&#128;tail\" v=\"&amp;\" w=\"plain\">&#2048;&lt;x&gt; tail<b/>&amp;</a>");
    EXPECT_EQ(shifted.root().attribute("u").value(), "\xF0\x90\x80\x80&\xC2\x80tail");
    EXPECT_EQ(shifted.root().attribute("v").value(), "&");
    EXPECT_EQ(shifted.root().attribute("w").value(), "plain");
    EXPECT_EQ(shifted.root().textContent(), "\xE0\xA0\x80<x> tail&");
    auto children = root.children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].value(), "<b> & \xC3\xA9\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(children[1].kind(), XMLNode::Kind::CData);
    EXPECT_EQ(children[1].value(), "&amp; <raw>");
}

TEST(XMLParse, ReadsUtf8WhateverTheDeclarationSays)
{
    auto withMark = parseOrFail("\xEF\xBB\xBF<a>\xC3\xA9</a>");
    EXPECT_EQ(withMark.root().text(), "\xC3\xA9");
    auto declared = parseOrFail("<?xml version='1.0' encoding='ISO-8859-1'?>\n<a>\xC3\xA9</a>");
    EXPECT_EQ(declared.root().text(), "\xC3\xA9");
    EXPECT_EQ(declared.toString(), "<a>\xC3\xA9</a>");
}

TEST(XMLParse, AttributeWhiteSpaceIsNormalisedButReferencesSurvive)
{
    auto doc = parseOrFail("<a v=\"x\ty\nz&#10;w&#9;\"/>");
    EXPECT_EQ(doc.root().attribute("v").value(), "x y z\nw\t");
}

TEST(XMLParse, OptionsShapeTexts)
{
    const std::string text = "<a>\n  <b>  padded  </b>\n  <!--note-->\n  <?pi data?>\n  <c> </c>\n</a>";

    auto kept = parseOrFail(text);
    EXPECT_EQ(kept.root().children().size(), 9u);  // five blank texts, b, the comment, the PI, c
    EXPECT_EQ(kept.root().firstElement("b").text(), "  padded  ");

    XMLParseOptions dropping;
    dropping.dropWhitespaceText = true;
    auto dropped = parseOrFail(text, dropping);
    EXPECT_EQ(dropped.toString(), "<a><b>  padded  </b><!--note--><?pi data?><c/></a>");

    XMLParseOptions trimming;
    trimming.trimText = true;
    trimming.ignoreComments = true;
    trimming.ignoreProcessingInstructions = true;
    auto trimmed = parseOrFail(text, trimming);
    EXPECT_EQ(trimmed.toString(), "<a><b>padded</b><c/></a>");
}

TEST(XMLParse, TrimmingWorksOnResolvedText)
{
    // A reference to a blank is white space like any other once resolved.
    XMLParseOptions trimming;
    trimming.trimText = true;
    auto doc = parseOrFail("<a>&#32;x&#32;<b>&#10;</b></a>", trimming);
    EXPECT_EQ(doc.toString(), "<a>x<b/></a>");
}

TEST(XMLParse, DeeplyNestedInputIsRefusedNotACrash)
{
    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += "<a>";
    for (int i = 0; i < 5000; ++i)
        deep += "</a>";
    auto result = XMLDocument::parse(deep);
    EXPECT_FALSE(result.ok());

    std::string fine;
    for (int i = 0; i < 200; ++i)
        fine += "<a>";
    for (int i = 0; i < 200; ++i)
        fine += "</a>";
    EXPECT_TRUE(XMLDocument::parse(fine).ok());
}

TEST(XMLParse, DocumentsInVariantsPrintAndCopyThemselves)
{
    auto parsed = platform::xml::XMLDocument::parse("<a x=\"1\"><b/></a>");
    ASSERT_TRUE(parsed.ok());
    auto doc = std::make_shared<platform::xml::XMLDocument>(std::move(parsed.document()));
    platform::core::Variant value = platform::core::Variant::xml(doc);
    EXPECT_EQ(value.toString(), "<a x=\"1\"><b/></a>");
    platform::core::Variant copy = value.deepCopy();
    EXPECT_FALSE(platform::core::Variant::strictEquals(copy, value));
    EXPECT_EQ(copy.toString(), value.toString());
}

TEST(XMLParse, ReferencesReadAlikeWhateverElseTheTextHolds)
{
    // A bare ampersand in a comment is plain text, but it changes how the references of the rest are
    // resolved: each document must read, and fail, the same with and without one in front.
    const std::string stray = "<!--&-->";
    const XMLParseOptions trimming = with(&XMLParseOptions::trimText);
    const XMLParseOptions dropping = with(&XMLParseOptions::dropWhitespaceText);
    const XMLParseOptions fragment = with(&XMLParseOptions::fragment);
    struct Case {
        const char* text;
        XMLParseOptions options;
    };
    const Case cases[] = {
        {"<a t=\"&lt;&amp;&gt;&quot;&apos;&#65;&#x42;&#10;\">&lt;b&gt; &amp; &#xE9;&#x1F600;<![CDATA[&amp;]]>"
         "<?pi &amp;?><!--&amp;--></a>", {}},
        {"<a v=\"x\ty&#9;&#13;\">&amp;lt; &#38;#65;<b w='&lt;'>&#x3C;</b></a>", {}},
        {"<a xmlns:p=\"urn:&amp;\" p:v=\"&#x31;\"><p:b/></a>", {}},
        {"<a> &#32; <b>&#10;</b>\r\n&#13;<c> x&#9;</c></a>", trimming},
        {"<a> &#32; <b>&#10;</b>\r\n<c> </c></a>", dropping},
        {" &#32;x<a>&amp;</a>&lt;", fragment},
        // Failures, where the references decide whether there is one.
        {"<a v='&lt;' w='x<y'/>", {}},
        {"<a w='x<y' v='&lt;'/>", {}},
        {"<a/>&#32;", {}},
        {"&#x20;<a/>", {}},
        {"<a/>&amp;", {}},
        {"<a>&amp; &#0;</a>", {}},
        {"<a>&#x110000;</a>", {}},
        {"<a v='&#xD800;'/>", {}},
        {"<a>&amp;&unknown;</a>", {}},
    };
    for (const auto& c : cases)
        expectReadAlike(stray, c.text, c.options);
}

TEST(XMLParse, ValuesReadAndFailAlikeWhetherCountedOrLookedAt)
{
    // A text whose '<' signs its elements account for has no '<' in a value, and its values go unlooked
    // at; a comment in front makes every value looked at. Each document must read, and fail, the same.
    const std::string comment = "<!---->";
    const XMLParseOptions dropping = with(&XMLParseOptions::dropWhitespaceText);
    const XMLParseOptions fragment = with(&XMLParseOptions::fragment);
    struct Case {
        const char* text;
        XMLParseOptions options;
        const char* error;  // null where the document reads
    };
    const Case cases[] = {
        {"<a v='x/>y' w=\"&lt;/&#60;\">t/>u<b/><c></c></a>", {}, nullptr},
        {"<a>\n  <b v='1'/>\n  <c w='/>'>&amp;</c>\n</a>", dropping, nullptr},
        {"<a v='x<y'/>", {}, "'<' in an attribute value in attribute 'v'"},
        {"<a><b v='</b>'></b></a>", {}, "'<' in an attribute value in attribute 'v'"},
        {"<a>/>/><b v='<'/></a>", {}, "'<' in an attribute value in attribute 'v'"},
        {"<r><a v='<'/><b x='1' x='2'/></r>", {}, "'<' in an attribute value in attribute 'v'"},
        {"<r><b x='1' x='2'/><a v='<'/></r>", {}, "attribute 'x' appears twice"},
        {"<r><p:b/><a v='<'/></r>", {}, "namespace prefix 'p' is not declared"},
        {"<r><a v='&lt;' w='<'/></r>", {}, "'<' in an attribute value in attribute 'w'"},
        {"<r><a v='<' w='&'/></r>", {}, "'<' in an attribute value in attribute 'v'"},
        {"<a v='1'/><b w='<'/>", fragment, "'<' in an attribute value in attribute 'w'"},
        {"<a>\n <b v='<'/>\n</a>", dropping, "'<' in an attribute value in attribute 'v'"},
        // Line breaks, tabs and carriage returns, which values turn into blanks.
        {"<a v='x\ny' w='\n  '>\n  <b/>\n</a>", {}, nullptr},
        {"<a v='1\t2'>\n<b/>x\ny</a>", dropping, nullptr},
        {"<a>\r\n<b v='1\r\n2'/></a>", {}, nullptr},
        {"<a v='1\t2'/>", {}, nullptr},
        {"<a v='x>\ny'/>", {}, nullptr},
        {"<a v='>\n'>\n<b/>\n</a>", dropping, nullptr},
        {"<a v='1\r2'/>", {}, nullptr},
        {"<a v='x\n <y'/>", {}, "'<' in an attribute value in attribute 'v'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expectReadAlike(comment, c.text, c.options), c.error ? c.error : "") << c.text;
    auto read = parseOrFail("<a v='x/>y' w=\"&lt;/&#60;\"/>");
    EXPECT_EQ(read.root().attribute("w").value(), "</<");
    // Long texts are counted many characters at a time: every case again at every place in a block.
    for (std::size_t pad = 0; pad < 40; ++pad)
        for (const char* tail : {"<c v='x\ny'/>", "<c w='1\t2'/>", "<c u='3\r4'/>", "<c u='&amp;'/>", "<c v='&lt;'/>",
                 "<c v='/>'>\n</c>", "<c v='<'/>", "<c/><!---->", "<?p?><c/>", "<c v='>\n'/>"}) {
            const std::string text = "<a>\n" + std::string(pad, ' ') +
                                     "<b/>\n  <b v='1'/>\n  <b v='22'/>\n  <b w='333'/>" + std::string(pad % 7, '\n') +
                                     "<b/>" + tail + "</a>";
            expectReadAlike(comment, text, {});
            expectReadAlike(comment, text, dropping);
        }
    auto blanks = parseOrFail("<a v='x\ny' w='\n  '>\n  <b/>\n</a>", dropping);
    EXPECT_EQ(blanks.root().attribute("v").value(), "x y");
    EXPECT_EQ(blanks.root().attribute("w").value(), "   ");
}

TEST(XMLParse, NamesReadFromTheTextCheckAsTheTree)
{
    // Where only names need checking they are read from the text; a comment in front makes the tree be
    // walked instead. Each document must read, and fail, the same.
    const std::string comment = "<!---->";
    const XMLParseOptions fragment = with(&XMLParseOptions::fragment);
    struct Case {
        std::string text;
        XMLParseOptions options;
        const char* error;  // null where the document reads
    };
    std::string deepest, tooDeep;
    for (int i = 0; i < 1000; ++i)
        deepest += "<a x='1'>";
    tooDeep = deepest + "<a x='1' x='2'/>";
    deepest += "<b y='1'/>";
    for (int i = 0; i < 1000; ++i) {
        deepest += "</a>";
        tooDeep += "</a>";
    }
    const Case cases[] = {
        {"<a x = '1'\n\ty\t=\"2\"\r\n><b/></a >", {}, nullptr},
        {"<a v='\"&gt;/>' w=\"'/>\"><b v='>'/>x > y/></a>", {}, nullptr},
        {"<a.b-c_1 d.e-f_2='1' \xC3\xA9='2'><\xC3\xA9/></a.b-c_1>", {}, nullptr},
        {"<a \xC3\xA9='1' \xC3\xA9='2'/>", {}, "attribute '\xC3\xA9' appears twice"},
        {"<a :x='1' :y='2'/>", {}, nullptr},
        {"<:a/>", {}, nullptr},
        {"<p:a xmlns:p='u' p:x='1'><p:b p:y='2' x='3'/></p:a>", {}, nullptr},
        {"<a xmlns:p='u' xmlns:q='w' p:x='1' q:x='2'/>", {}, nullptr},
        {"<a xmlns:p='u' xmlns:q='u' p:x='1' q:x='2'/>", {}, "attribute 'q:x' appears twice"},
        {"<a xmlns:p='u&amp;v' xmlns:q='u&amp;v' p:x='1' q:x='2'/>", {}, "attribute 'q:x' appears twice"},
        {"<a xmlns:p='u\tv' xmlns:q='u v' p:x='1' q:x='2'/>", {}, "attribute 'q:x' appears twice"},
        {"<a xmlns:p='u\nv' xmlns:q='u v' p:x='1' q:x='2'/>", {}, "attribute 'q:x' appears twice"},
        // Declarations last as long as their element.
        {"<a><b xmlns:p='u'/><p:c/></a>", {}, "namespace prefix 'p' is not declared"},
        {"<a><b xmlns:p='u'>text</b><c p:d='1'/></a>", {}, "namespace prefix 'p' is not declared"},
        {"<a xmlns:p='u'><b xmlns:p=''><p:c/></b></a>", {}, "namespace prefix 'p' is not declared"},
        {"<a xmlns:p='u'><b xmlns:p=''/><p:c/></a>", {}, nullptr},
        // Names under the prefix of those before them.
        {"<a xmlns:tovrand='u' tovrand:layerVolume='1' tovrand:layerMute='2' tovrand:layerVolume='3'/>", {},
            "attribute 'tovrand:layerVolume' appears twice"},
        {"<a xmlns:tovrand='u' tovrand:uid='1' tovrand:='2'/>", {}, "invalid attribute name 'tovrand:'"},
        {"<a xmlns:tovrand='u' tovrand:uid='1' tovrand:x:y='2' tovrand:uid2='3'/>", {}, nullptr},
        {"<a xmlns:tovrand='u' tovrand:uid='1' tovrandx='2' tovrand:uid='3'/>", {}, "attribute 'tovrand:uid' appears twice"},
        {"<a xmlns:abc='u' abc:defgh='1' abc:='2'/>", {}, "invalid attribute name 'abc:'"},
        {"<a xmlns:abc='u' abc:defgh='1' abc:defgh='2'/>", {}, "attribute 'abc:defgh' appears twice"},
        {"<a xmlns:abc='u' abc:defgh='1' abd:defgh='2'/>", {}, "namespace prefix 'abd' is not declared"},
        {"<a><xmlns:b/></a>", {}, "invalid element name 'xmlns:b'"},
        {"<a><b:c:d xmlns:b='u'/></a>", {}, "invalid element name 'b:c:d'"},
        {deepest, {}, nullptr},
        {tooDeep, {}, "elements nested too deeply"},
        // Malformed tags, which the parser refuses.
        {"<a x='1'y='2'/>", {}, nullptr},
        {"<a x='1/>", {}, nullptr},
        {"<a x=1/>", {}, nullptr},
        {"<a x/>", {}, nullptr},
        {"<a/ >", {}, nullptr},
        {"<a><b x='1' x='2'/>", {}, nullptr},
        {"<a><b></a>", {}, nullptr},
        {std::string("<a>\0<b x='1' x='2'/></a>", 24), {}, nullptr},
        {std::string("<a x='\0' x='2'/>", 17), {}, nullptr},
        {std::string("<a/>\0<b x='1' x='2'/>", 21), fragment, nullptr},
        // Fragments: each element at the top in turn.
        {"<a x='1'/> text <b y='1' y='2'/>", fragment, "attribute 'y' appears twice"},
        {"<a x='1'/><b y='1'/>tail", fragment, nullptr},
        {"<a/>\n<p:b/>", fragment, "namespace prefix 'p' is not declared"},
    };
    for (const auto& c : cases) {
        const std::string error = expectReadAlike(comment, c.text, c.options);
        if (c.error) {
            EXPECT_EQ(error, c.error) << c.text;
        }
    }
    // After a declaration, in a document and in a fragment.
    for (const auto& options : {XMLParseOptions{}, fragment}) {
        auto result = XMLDocument::parse("<?xml version='1.0'?>\n<a x='1' x='2'/>", options);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error(), "attribute 'x' appears twice");
        EXPECT_EQ(result.offset(), 23u);
    }
}

// Names are read a word at a time where they lie in the parser's buffer: their ends and colons on either
// side of the eighth and sixteenth characters, and names at the very end of the text.
TEST(XMLParse, NamesOfEveryLengthAreCheckedAlike)
{
    struct Case {
        std::string text;
        std::string root;  // the root's name; empty where the text must be refused
    };
    std::vector<Case> cases;
    for (std::size_t length = 1; length <= 20; ++length) {
        const std::string local(length, 'n');
        const std::string other = local.substr(0, length - 1) + "m";
        for (const std::string prefix : {"", "p", "pref", "prefix7", "prefix_8", "long_prefix_of_15"}) {
            const std::string name = prefix.empty() ? local : prefix + ":" + local;
            const std::string otherName = prefix.empty() ? other : prefix + ":" + other;
            const std::string declared = prefix.empty() ? "" : " xmlns:" + prefix + "='u'";
            cases.push_back({"<r" + declared + " " + name + "='1'/>", "r"});
            cases.push_back({"<r" + declared + " " + name + "='1' " + otherName + "='2'/>", "r"});
            cases.push_back({"<r" + declared + " " + name + "='1' " + name + "='2'/>", ""});
            cases.push_back({"<" + name + declared + "/>", name});
            cases.push_back({"<" + name + declared + "><" + name + "/></" + name + ">", name});
            if (!prefix.empty()) {
                cases.push_back({"<r " + name + "='1'/>", ""});
                cases.push_back({"<" + name + "/>", ""});
                cases.push_back({"<" + name + ":x" + declared + "/>", ""});  // two colons
            }
        }
    }
    for (const auto& c : cases) {
        auto result = XMLDocument::parse(c.text);
        ASSERT_EQ(result.ok(), !c.root.empty()) << c.text << ": " << result.error();
        if (result.ok())
            EXPECT_EQ(result.document().root().name(), c.root) << c.text;
    }
}
