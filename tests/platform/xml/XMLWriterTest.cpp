#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "platform/xml/XMLWriter.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::xml;

namespace {

const std::string NS_SMIL = "http://www.w3.org/ns/SMIL";
const std::string NS_SVG = "http://www.w3.org/2000/svg";
const std::string NS_XLINK = "http://www.w3.org/1999/xlink";
const std::string NS_MAKER = "http://example.invalid/maker";

XMLNode add(XMLDocument& doc, XMLNode parent, const std::string& name)
{
    return parent.appendChild(doc.createElement(name));
}

// A project document: declaration, indentation, namespaces on the root, short empty elements.
XMLDocument buildProject()
{
    XMLDocument doc;
    auto smil = doc.createElement("smil", NS_SMIL);
    doc.setRoot(smil);
    smil.declareNamespace("", NS_SMIL);
    smil.declareNamespace("tovrand", NS_MAKER);
    smil.setAttribute(NS_MAKER, "tovrand:type", "audio");
    smil.setAttribute(NS_MAKER, "tovrand:creator", "Ann%20Lee");
    smil.setAttribute(NS_MAKER, "tovrand:themeContentItemId", "0");
    smil.setAttribute(NS_MAKER, "tovrand:type", "video");  // a second value keeps the first place
    add(doc, smil, "head");
    auto layers = add(doc, add(doc, smil, "body"), "par");
    auto seq = add(doc, layers, "seq");
    seq.setAttribute("tovrand:layerLock", "false");
    seq.setAttribute("tovrand:layerColor", "2772768");
    seq.setAttribute("tovrand:layerTitle", "Graphics%20%26%20text");
    auto video = add(doc, seq, "video");
    video.setAttribute("tovrand:logicalName", "clip&1");
    video.setAttribute("tovrand:volume", "1.00");
    video.setAttribute("tovrand:copyright", "\"Me\" <me> & co");
    video.setAttribute("dur", "00:05.250");
    auto points = add(doc, video, "tovrand:GraphPoints");
    auto point = add(doc, points, "tovrand:GraphPoint");
    point.setAttribute("tovrand:time", "0");
    point.setAttribute("tovrand:value", "1");
    auto audioLayer = add(doc, layers, "par");
    audioLayer.setAttribute("tovrand:layerVolume", "100");
    return doc;
}

const char* const PROJECT_TEXT =
    R"(<?xml version='1.0' encoding='ISO-8859-1'?><smil xmlns="http://www.w3.org/ns/SMIL" xmlns:tovrand="http://example.invalid/maker" tovrand:type="video" tovrand:creator="Ann%20Lee" tovrand:themeContentItemId="0">
  <head/>
  <body>
    <par>
      <seq tovrand:layerLock="false" tovrand:layerColor="2772768" tovrand:layerTitle="Graphics%20%26%20text">
        <video tovrand:logicalName="clip&amp;1" tovrand:volume="1.00" tovrand:copyright="&quot;Me&quot; &lt;me> &amp; co" dur="00:05.250">
          <tovrand:GraphPoints>
            <tovrand:GraphPoint tovrand:time="0" tovrand:value="1"/>
          </tovrand:GraphPoints>
        </video>
      </seq>
      <par tovrand:layerVolume="100"/>
    </par>
  </body>
</smil>)";

}  // namespace

TEST(XMLWriter, ProjectDocumentWithDeclarationAndIndentation)
{
    auto doc = buildProject();
    XMLWriteOptions options;
    options.declaration = "<?xml version='1.0' encoding='ISO-8859-1'?>";
    options.indent = true;
    EXPECT_EQ(doc.toString(options), PROJECT_TEXT);

    // Read back, the same document writes the same bytes.
    XMLParseOptions readOptions;
    readOptions.dropWhitespaceText = true;
    auto reread = XMLDocument::parse(PROJECT_TEXT, readOptions);
    ASSERT_TRUE(reread.ok()) << reread.error();
    EXPECT_EQ(reread.document().toString(options), PROJECT_TEXT);
    EXPECT_EQ(reread.document().root().firstDescendant(NS_MAKER, "GraphPoint").attribute(NS_MAKER, "value").value(),
        "1");
}

TEST(XMLWriter, DrawingDocumentTextsAreTrimmedAndEscaped)
{
    XMLDocument doc;
    auto svg = doc.createElement("svg", NS_SVG);
    doc.setRoot(svg);
    svg.declareNamespace("", NS_SVG);
    svg.declareNamespace("tovrand", NS_MAKER);
    svg.declareNamespace("xlink", NS_XLINK);
    svg.setAttribute("id", "c1");
    svg.setAttribute("viewBox", "0 0 800 600");
    auto defs = add(doc, svg, "defs");
    auto filter = add(doc, defs, "filter");
    filter.setAttribute("id", "2");
    add(doc, filter, "feOffset").setAttribute("dx", "4");
    add(doc, svg, "tovrand:actions");
    auto box = add(doc, svg, "textArea");
    box.setAttribute("tovrand:uid", "u1");
    box.setText("  a%20b  ");
    auto image = add(doc, svg, "image");
    image.setAttribute("xlink:href", "a.png?x=1&y=2");
    add(doc, image, "tovrand:actions");
    auto note = add(doc, svg, "desc");
    note.setText("a < b & c > d \"q\"");

    XMLWriteOptions options;
    options.indent = true;
    options.trimText = true;
    EXPECT_EQ(doc.toString(options),
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:tovrand="http://example.invalid/maker" xmlns:xlink="http://www.w3.org/1999/xlink" id="c1" viewBox="0 0 800 600">
  <defs>
    <filter id="2">
      <feOffset dx="4"/>
    </filter>
  </defs>
  <tovrand:actions/>
  <textArea tovrand:uid="u1">a%20b</textArea>
  <image xlink:href="a.png?x=1&amp;y=2">
    <tovrand:actions/>
  </image>
  <desc>a &lt; b &amp; c &gt; d "q"</desc>
</svg>)");

    // Without the option the text is written as it is; written alone, the element declares its namespaces.
    EXPECT_EQ(box.toString(), "<textArea tovrand:uid=\"u1\" xmlns=\"http://www.w3.org/2000/svg\" "
                              "xmlns:tovrand=\"http://example.invalid/maker\">  a%20b  </textArea>");
}

TEST(XMLWriter, ContentStructureEmbedsAParsedDocumentCompactly)
{
    // The embedded document is read with its texts trimmed, so its layout vanishes.
    XMLParseOptions trimming;
    trimming.trimText = true;
    auto project = XMLDocument::parse(PROJECT_TEXT, trimming);
    ASSERT_TRUE(project.ok()) << project.error();

    XMLDocument doc;
    auto content = doc.createElement("content");
    doc.setRoot(content);
    auto rootElement = add(doc, content, "structureElement");
    rootElement.setAttribute("id", "-1");
    rootElement.setAttribute("objectType", "structure");
    add(doc, rootElement, "title").setText("Our%20trip");
    add(doc, rootElement, "description");
    add(doc, rootElement, "logicalTitle");
    auto node = add(doc, add(doc, rootElement, "children"), "structureElement");
    node.setAttribute("id", "uid1");
    add(doc, node, "title").setText("Our trip & more");
    auto resource = add(doc, node, "resource");
    resource.setAttribute("contentType", "content_xml_smil");
    resource.setAttribute("title", "a \"b\" <c>");
    resource.appendChild(doc.importNode(project.document().root().firstElement("head")));
    resource.appendChild(doc.importNode(project.document().root()));

    EXPECT_EQ(doc.toString(),
        "<content><structureElement id=\"-1\" objectType=\"structure\"><title>Our%20trip</title><description/>"
        "<logicalTitle/><children><structureElement id=\"uid1\"><title>Our trip &amp; more</title>"
        "<resource contentType=\"content_xml_smil\" title=\"a &quot;b&quot; &lt;c>\">"
        "<head xmlns=\"http://www.w3.org/ns/SMIL\"/>"
        "<smil xmlns=\"http://www.w3.org/ns/SMIL\" xmlns:tovrand=\"http://example.invalid/maker\" tovrand:type=\"video\" "
        "tovrand:creator=\"Ann%20Lee\" tovrand:themeContentItemId=\"0\"><head/><body><par><seq tovrand:layerLock=\"false\" "
        "tovrand:layerColor=\"2772768\" tovrand:layerTitle=\"Graphics%20%26%20text\"><video tovrand:logicalName=\"clip&amp;1\" "
        "tovrand:volume=\"1.00\" tovrand:copyright=\"&quot;Me&quot; &lt;me> &amp; co\" dur=\"00:05.250\"><tovrand:GraphPoints>"
        "<tovrand:GraphPoint tovrand:time=\"0\" tovrand:value=\"1\"/></tovrand:GraphPoints></video></seq>"
        "<par tovrand:layerVolume=\"100\"/></par></body></smil></resource></structureElement></children>"
        "</structureElement></content>");
}

TEST(XMLWriter, LayoutOfMixedContentCommentsAndCData)
{
    auto parsed = XMLDocument::parse("<r>\n <a>x<b/>y</a>\n <!--c--><?pi  v?><d><![CDATA[x]]></d>\n</r>");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    auto& doc = parsed.document();
    doc.root().firstElement("d").firstChild().setValue("1]]>2");  // cannot stand in one section

    EXPECT_EQ(doc.toString(), "<r>\n <a>x<b/>y</a>\n <!--c--><?pi v?><d><![CDATA[1]]]]><![CDATA[>2]]></d>\n</r>");

    XMLWriteOptions indented;
    indented.indent = true;
    EXPECT_EQ(doc.toString(indented),
        "<r>\n  <a>\n    x\n    <b/>\n    y\n  </a>\n  <!--c-->\n  <?pi v?>\n  <d><![CDATA[1]]]]><![CDATA[>2]]></d>\n</r>");

    // Both forms read back to the same content.
    auto again = XMLDocument::parse(doc.toString());
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(again.document().root().firstElement("d").text(), "1]]>2");
}

TEST(XMLWriter, ValuesSurviveAWriteAndARead)
{
    XMLDocument doc;
    auto r = doc.createElement("r");
    doc.setRoot(r);
    const std::string attributeValue = "line one\nline\ttwo\r\n& <three> \"four\" 'five' \xC3\xA9";
    const std::string textValue = "a\r\nb\n\tc & <d> ]]> \"e\"";
    r.setAttribute("v", attributeValue);
    r.setText(textValue);
    EXPECT_EQ(doc.toString(), "<r v=\"line one&#xA;line&#x9;two&#xD;&#xA;&amp; &lt;three> &quot;four&quot; 'five' "
                              "\xC3\xA9\">a&#xD;\nb\n\tc &amp; &lt;d&gt; ]]&gt; \"e\"</r>");

    auto reread = XMLDocument::parse(doc.toString());
    ASSERT_TRUE(reread.ok()) << reread.error();
    EXPECT_EQ(reread.document().root().attribute("v").value(), attributeValue);
    EXPECT_EQ(reread.document().root().text(), textValue);
}

TEST(XMLWriter, NodesWriteOnTheirOwn)
{
    auto parsed = XMLDocument::parse("<r xmlns:t=\"" + NS_MAKER + "\"><t:a t:k=\"1\">x</t:a>tail</r>");
    ASSERT_TRUE(parsed.ok());
    auto a = parsed.document().root().firstElement();
    EXPECT_EQ(XMLWriter::write(a), "<t:a t:k=\"1\" xmlns:t=\"" + NS_MAKER + "\">x</t:a>");
    EXPECT_EQ(XMLWriter::write(a.nextSibling()), "tail");
    XMLWriteOptions withDeclaration;
    withDeclaration.declaration = "<?xml version=\"1.0\"?>";
    EXPECT_EQ(a.toString(withDeclaration), "<?xml version=\"1.0\"?><t:a t:k=\"1\" xmlns:t=\"" + NS_MAKER + "\">x</t:a>");
    EXPECT_EQ(XMLDocument().toString(), "");
}

// Names and values of every length around the writer's internal steps, with escaped characters anywhere,
// against a plain character-by-character escaping.
TEST(XMLWriter, NamesAndValuesOfAnyLengthWriteWhole)
{
    auto escapeValue = [](const std::string& value) {
        std::string out;
        for (char c : value)
            out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : c == '\n' ? "&#xA;" : std::string(1, c);
        return out;
    };
    for (std::size_t length : {0, 1, 7, 15, 16, 17, 63, 64, 65, 127, 128, 129, 300, 5000}) {
        const std::string name = "t:n" + std::string(length, 'n');
        for (std::size_t special : {std::size_t{0}, length / 2, length}) {
            std::string value(length, 'v');
            if (special < length)
                value[special] = "&<\"\n"[special % 4];
            XMLDocument doc;
            auto root = doc.createElement("r");
            doc.setRoot(root);
            root.declareNamespace("t", NS_MAKER);
            auto child = root.appendChild(doc.createElement(name));
            child.setAttribute(name, value);
            child.setText(value);
            std::string text = value;
            for (std::size_t at = 0; (at = text.find_first_of("&<", at)) != std::string::npos; at += 4)
                text.replace(at, 1, text[at] == '&' ? "&amp;" : "&lt;");
            const std::string body = "<" + name + " " + name + "=\"" + escapeValue(value) + "\"" +
                                     (text.empty() ? "/>" : ">" + text + "</" + name + ">");
            EXPECT_EQ(doc.toString(), "<r xmlns:t=\"" + NS_MAKER + "\">" + body + "</r>") << length << " " << special;

            std::string appended = "x=\"";
            XMLWriter::appendAttributeValue(appended, value);
            EXPECT_EQ(appended, "x=\"" + escapeValue(value)) << length << " " << special;
            EXPECT_EQ(XMLWriter::needsAttributeEscape(value), special < length) << length << " " << special;
        }
    }
}

// A declaration is added wherever a name's namespace is not bound by what has been written around it, and
// only there: after an element that bound a prefix closes, its siblings bind it again.
TEST(XMLWriter, DeclarationsFollowTheWrittenScopes)
{
    // Parsed: written as read, whatever the prefixes rebind.
    const std::string text = "<r xmlns:p=\"u1\"><p:a p:k=\"1\"/><x xmlns:p=\"u2\"><p:b p:k=\"2\"/></x><p:c/>"
                             "<y xmlns=\"d\"><z/></y><w/></r>";
    auto parsed = XMLDocument::parse(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed.document().toString(), text);
    // A node alone takes the declarations of its ancestors that it uses, once.
    auto x = parsed.document().root().firstElement("x");
    EXPECT_EQ(XMLWriter::write(parsed.document().root().firstElement("y")), "<y xmlns=\"d\"><z/></y>");
    EXPECT_EQ(XMLWriter::write(x.firstElement()), "<p:b p:k=\"2\" xmlns:p=\"u2\"/>");
    EXPECT_EQ(XMLWriter::write(parsed.document().root().firstElement("c")), "<p:c xmlns:p=\"u1\"/>");

    // Created in namespaces: each sibling declares its own, a child under its parent's needs none.
    XMLDocument doc;
    auto r = doc.createElement("r");
    doc.setRoot(r);
    auto a = r.appendChild(doc.createElement("p:a", "u1"));
    a.appendChild(doc.createElement("p:inner", "u1"));
    r.appendChild(doc.createElement("p:b", "u2"));
    auto c = r.appendChild(doc.createElement("p:c", "u1"));
    c.setAttribute("u2", "q:k", "v");
    EXPECT_EQ(doc.toString(), "<r><p:a xmlns:p=\"u1\"><p:inner/></p:a><p:b xmlns:p=\"u2\"/>"
                              "<p:c q:k=\"v\" xmlns:p=\"u1\" xmlns:q=\"u2\"/></r>");
}
