/*
 * Reads parsed trees through lookups, navigation, lists, views and visitors, and checks that the
 * different ways agree. Expected results are written out by hand or gathered by a slower route,
 * such as a walk over siblings, and compared with what the library returns. Several tests also
 * change the tree, to see that lists already taken hold and that reads stay right on edited nodes.
 * Sizes are chosen to run from empty past the lengths where storage in place may give way to
 * another form.
 */
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::xml;

namespace {

// Namespaces are matched by comparing these strings, so the three must differ from one another;
// nothing is fetched from them.
const std::string IMSCP = "http://www.imsglobal.org/xsd/imscp_v1p1";
const std::string IMSMD = "http://www.imsglobal.org/xsd/imsmd_v1p2";
const std::string MAKER = "http://example.invalid/maker";

XMLDocument parseOrFail(const std::string& text, const XMLParseOptions& options = {})
{
    // A failed parse marks the test as failed but does not end it. The empty document returned
    // then makes later expectations fail as well, so the first message, with its offset, is the
    // one to read.
    auto result = XMLDocument::parse(text, options);
    EXPECT_TRUE(result.ok()) << result.error() << " at " << result.offset();
    return result.ok() ? std::move(result).document() : XMLDocument();
}

// Keeps the order of the nodes, so that comparing the result checks document order as well as
// content.
std::vector<std::string> names(const std::vector<XMLNode>& nodes)
{
    std::vector<std::string> out;
    for (const auto& node : nodes)
        out.push_back(node.name());
    return out;
}

}  // namespace

TEST(XMLQuery, NamespacesResolveWhateverThePrefix)
{
    // The same URIs under other prefixes than a reader would use, and one redeclared lower down.
    auto doc = parseOrFail("<manifest xmlns=\"" + IMSCP + "\" xmlns:m=\"" + IMSMD + "\" xmlns:fw=\"" + MAKER +
                           "\" identifier=\"M1\" fw:kind=\"root\">"
                           "<metadata><m:lom><m:title><m:langstring>T</m:langstring></m:title></m:lom></metadata>"
                           "<resources><resource fw:id=\"r1\"/><x:resource xmlns:x=\"" + MAKER + "\" fw:id=\"r2\"/>"
                           "<resource xmlns=\"\" fw:id=\"r3\"/></resources></manifest>");
    auto root = doc.root();
    EXPECT_EQ(root.namespaceURI(), IMSCP);
    EXPECT_TRUE(root.hasName(IMSCP, "manifest"));
    EXPECT_EQ(root.attribute(MAKER, "kind").value(), "root");
    EXPECT_EQ(root.attribute("fw:kind").value(), "root");
    // An empty URI asks for names in no namespace. The default namespace applies to elements but
    // not to unprefixed attributes, which is why identifier is found under "" and not under IMSCP,
    // although its element is in IMSCP.
    EXPECT_EQ(root.attribute("", "identifier").value(), "M1");
    EXPECT_FALSE(root.attribute(IMSCP, "identifier"));

    auto resources = root.firstElement(IMSCP, "resources");
    ASSERT_TRUE(resources);
    EXPECT_EQ(resources.elements("resource").size(), 3u);  // by local name, any namespace
    auto inManifest = resources.elements(IMSCP, "resource");
    ASSERT_EQ(inManifest.size(), 1u);
    EXPECT_EQ(inManifest[0].attribute(MAKER, "id").value(), "r1");
    auto inMaker = resources.elements(MAKER, "resource");
    ASSERT_EQ(inMaker.size(), 1u);
    EXPECT_EQ(inMaker[0].prefix(), "x");
    EXPECT_EQ(inMaker[0].attribute(MAKER, "id").value(), "r2");
    // An empty URI means no namespace here, not any namespace. The third resource resets the
    // default with xmlns="", so it alone matches; the first inherits IMSCP and the second has
    // MAKER through x.
    auto inNone = resources.elements("", "resource");
    ASSERT_EQ(inNone.size(), 1u);
    EXPECT_EQ(inNone[0].attribute(MAKER, "id").value(), "r3");

    // The lookup goes below the direct children: title lies under metadata and lom. The same local
    // name under IMSCP finds nothing further down, since the prefix m puts it in IMSMD.
    auto title = root.firstDescendant(IMSMD, "title");
    ASSERT_TRUE(title);
    // Character data only gives the text; element children give the element written out, declarations added.
    EXPECT_EQ(title.firstChild().stringValue(), "T");
    EXPECT_EQ(title.stringValue(), "<m:title xmlns:m=\"" + IMSMD + "\"><m:langstring>T</m:langstring></m:title>");
    EXPECT_FALSE(root.firstDescendant(IMSCP, "title"));

    // Declarations come in the order written, as pairs of prefix and URI, with an empty prefix for
    // the default namespace. The lookup from title climbs to the root's declarations, and an
    // undeclared prefix gives an empty string.
    auto declarations = root.namespaceDeclarations();
    ASSERT_EQ(declarations.size(), 3u);
    EXPECT_EQ(declarations[0], std::make_pair(std::string(), IMSCP));
    EXPECT_EQ(declarations[2], std::make_pair(std::string("fw"), MAKER));
    EXPECT_EQ(title.lookupNamespaceURI("fw"), MAKER);
    EXPECT_EQ(title.lookupNamespaceURI("nope"), "");
}

TEST(XMLQuery, DescendantsComeInDocumentOrder)
{
    auto doc = parseOrFail("<r><a><url>1</url><b><url>2</url></b></a><url>3</url><c><d/><url>4</url></c></r>");
    // The numbers in the texts follow document order, so index i must hold i + 1. A walk by levels
    // would meet 3 before 1 and fail.
    auto urls = doc.root().descendants("url");
    ASSERT_EQ(urls.size(), 4u);
    for (std::size_t i = 0; i < urls.size(); ++i)
        EXPECT_EQ(urls[i].text(), std::to_string(i + 1));
    // An element comes before its own descendants, and the starting element is not in the list.
    EXPECT_EQ(names(doc.root().descendants()),
        (std::vector<std::string>{"a", "url", "b", "url", "url", "c", "d", "url"}));
    EXPECT_EQ(doc.root().firstDescendant("url").text(), "1");
    // Descendants of an inner element stay inside it.
    EXPECT_EQ(doc.root().firstElement("a").descendants("url").size(), 2u);
    EXPECT_TRUE(doc.root().firstElement("c").firstElement("d").descendants().empty());
}

TEST(XMLQuery, TextsAndStringValues)
{
    auto doc = parseOrFail("<r><p>one<br/>two<![CDATA[ <3]]></p><plain>a &amp; b</plain><empty/>"
                           "<mixed>x<i a=\"1&quot;\">y</i>z</mixed></r>");
    auto root = doc.root();
    auto p = root.firstElement("p");
    // The CDATA section counts as text and joins the pieces on either side of br: "one", "two" and
    // " <3".
    EXPECT_EQ(p.text(), "onetwo <3");
    EXPECT_EQ(root.textContent(), "onetwo <3a & bxyz");
    EXPECT_EQ(root.firstElement("plain").stringValue(), "a & b");
    EXPECT_EQ(root.firstElement("empty").stringValue(), "");
    // One element child is enough to switch stringValue from plain text to markup. The quote in
    // the attribute was resolved when parsed and is escaped again when written.
    EXPECT_EQ(root.firstElement("mixed").stringValue(), "<mixed>x<i a=\"1&quot;\">y</i>z</mixed>");
}

TEST(XMLQuery, AttributesKeepDocumentOrderAndNavigationKnowsParents)
{
    auto doc = parseOrFail("<r xmlns:t=\"" + MAKER + "\" z=\"1\" t:a=\"2\" m=\"3\"><c/><!--k--><d/></r>");
    auto root = doc.root();
    std::vector<std::string> attributeNames;
    for (const auto& attribute : root.attributes())
        attributeNames.push_back(attribute.name());
    // Four attributes are written in the source, but attributes() leaves out the namespace
    // declaration and gives three. rawAttributes() keeps it, in its original place at the front.
    EXPECT_EQ(attributeNames, (std::vector<std::string>{"z", "t:a", "m"}));
    EXPECT_EQ(root.rawAttributes().size(), 4u);
    EXPECT_TRUE(root.rawAttributes()[0].isNamespaceDeclaration());
    EXPECT_EQ(root.attributes()[1].namespaceURI(), MAKER);
    EXPECT_EQ(root.attributes()[1].localName(), "a");

    // The root has no parent node to climb to, so a loop over parent() ends there.
    EXPECT_FALSE(root.parent());
    auto c = root.firstChild();
    EXPECT_EQ(c.parent(), root);
    EXPECT_EQ(c.nextSibling().kind(), XMLNode::Kind::Comment);
    EXPECT_EQ(c.nextSibling().nextSibling().name(), "d");
    EXPECT_FALSE(c.previousSibling());
    EXPECT_EQ(root.lastChild().name(), "d");
    EXPECT_EQ(names(root.elements()), (std::vector<std::string>{"c", "d"}));

    // A default-constructed node stands for "nothing found". Reads on it give empty results, which
    // lets lookups be chained without a test after each step.
    XMLNode none;
    EXPECT_FALSE(none.firstChild());
    EXPECT_TRUE(none.elements().empty());
    EXPECT_EQ(none.attribute("x").value(), "");
}

TEST(XMLQuery, ViewsAndVisitorsAgreeWithTheCopyingReads)
{
    // Every node kind, namespace declarations among the attributes and a resolved reference.
    auto doc = parseOrFail("<r xmlns=\"" + IMSCP + "\" xmlns:t=\"" + MAKER + "\" z=\"1&amp;2\" t:a=\"\">"
                           "x<?pi data?><!--k--><![CDATA[<c>]]><d xmlns:u=\"" + IMSMD + "\" u:b=\"3\">y</d></r>");
    std::vector<std::string> visited;
    std::size_t nodes = 0;
    // A lambda cannot name itself, so it is handed itself as the second argument for the
    // recursion. The return type has to be spelled out because the body calls it before the type
    // could be deduced. Each call adds to nodes and visited, which the code around it resets when
    // it wants a fresh count.
    auto check = [&](const XMLNode& node, auto& self) -> void {
        ++nodes;
        EXPECT_EQ(std::string(node.nameView()), node.name());
        EXPECT_EQ(std::string(node.valueView()), node.value());
        std::vector<std::string> expected;
        for (const auto& attribute : node.attributes())
            expected.push_back(attribute.name() + "=" + attribute.value());
        std::vector<std::string> seen;
        node.forEachAttribute([&](std::string_view name, std::string_view value) {
            seen.push_back(std::string(name) + "=" + std::string(value));
        });
        EXPECT_EQ(seen, expected) << node.name();
        visited.insert(visited.end(), seen.begin(), seen.end());
        std::vector<XMLNode> children;
        node.forEachChild([&](const XMLNode& child) { children.push_back(child); });
        EXPECT_EQ(children, node.children());
        for (const auto& child : children)
            self(child, self);
    };
    check(doc.root(), check);
    // Seven nodes: r, its text, the processing instruction, the comment, the CDATA section, d and
    // the text in d. The declarations on r and d do not show up among the visited attributes.
    EXPECT_EQ(nodes, 7u);
    EXPECT_EQ(visited, (std::vector<std::string>{"z=1&2", "t:a=", "u:b=3"}));

    // Nodes made by changes rather than by the parser.
    auto made = doc.createElement("t:m", MAKER);
    made.setAttribute("k", "v");
    made.appendChild(doc.createTextNode("text"));
    // The copy is needed to leave d where it is, as appending the node itself would move it out of
    // the root.
    made.appendChild(doc.root().firstElement("d").copy());
    doc.root().appendChild(made);
    nodes = 0;
    check(made, check);
    check(made.copy(), check);
    // Made, its text, the copied d and the text in that are four nodes, walked once in the
    // original and once in the copy.
    EXPECT_EQ(nodes, 8u);
    made.setText("only");
    check(made, check);

    // A parsed element after its values change, shorter, longer and emptied, one attribute is taken out
    // and others are added; names written with blanks around their '='.
    auto changed = parseOrFail("<e ab=\"1\" cd = '2' efg='3' h=\"\" k='long value'/>");
    // The edits cover a value that grows, one that is emptied, one that is filled from empty and
    // one that shrinks. Those attributes keep their places, cd drops out from between them, and ij
    // goes last because it is new.
    XMLNode e = changed.root();
    e.setAttribute("ab", "a value longer than the one parsed");
    e.setAttribute("efg", "");
    e.removeAttribute("cd");
    e.setAttribute("h", "4");
    e.setAttribute("k", "s");
    e.setAttribute("ij", "5");
    visited.clear();
    check(e, check);
    EXPECT_EQ(visited,
        (std::vector<std::string>{"ab=a value longer than the one parsed", "efg=", "h=4", "k=s", "ij=5"}));
    // Copies within the document and into another one are checked too, since their names and
    // values are reached from newly made nodes.
    check(e.copy(), check);
    check(doc.importNode(e), check);

    XMLNode none;
    int calls = 0;
    none.forEachAttribute([&](std::string_view, std::string_view) { ++calls; });
    none.forEachChild([&](const XMLNode&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(none.nameView().empty() && none.valueView().empty());
}

// Lists longer than a walk gathers in place keep every item in document order.
TEST(XMLQuery, LongListsKeepEveryItemInOrder)
{
    // The counts sit on and beside 32 and 64, with 200 well past both, so an item lost or doubled
    // at a change of storage would show.
    for (int count : {0, 1, 31, 32, 33, 64, 65, 200}) {
        std::string text = "<r";
        for (int i = 0; i < count; ++i)
            text += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
        // The declaration comes last, so rawAttributes() must give one more than count and end
        // with it, even when count is 0.
        text += " xmlns:t='u'>";
        for (int i = 0; i < count; ++i)
            text += i % 2 ? "<e" + std::to_string(i) + "/>" : "x" + std::to_string(i) + "<!--c-->";
        text += "</r>";
        auto doc = parseOrFail(text);
        auto root = doc.root();
        const auto attributes = root.attributes();
        ASSERT_EQ(attributes.size(), static_cast<std::size_t>(count)) << count;
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(attributes[i].name() + "=" + attributes[i].value(), "a" + std::to_string(i) + "=" + std::to_string(i));
        EXPECT_EQ(root.rawAttributes().size(), static_cast<std::size_t>(count) + 1);
        EXPECT_EQ(root.rawAttributes().back().name(), "xmlns:t");
        std::vector<XMLNode> walked;
        // Sibling links give the expected list without using children(), so the two readings check
        // each other.
        for (auto child = root.firstChild(); child; child = child.nextSibling())
            walked.push_back(child);
        EXPECT_EQ(root.children(), walked) << count;
        std::vector<XMLNode> elements;
        for (const auto& child : walked)
            if (child.isElement())
                elements.push_back(child);
        EXPECT_EQ(root.elements(), elements) << count;
        EXPECT_EQ(elements.size(), static_cast<std::size_t>(count / 2));
    }
}

// A list holds what stood when it was asked for, whatever the tree becomes, and copies and moves whole,
// short or longer than it keeps in place.
TEST(XMLQuery, ListsAreSnapshotsThatCopyAndMoveWhole)
{
    for (std::size_t count : {3, 40}) {
        std::string text = "<r";
        for (std::size_t i = 0; i < count; ++i)
            text += " a" + std::to_string(i) + "='v'";
        text += ">";
        for (std::size_t i = 0; i < count; ++i)
            text += "<e" + std::to_string(i) + "/>";
        auto doc = parseOrFail(text + "</r>");
        auto root = doc.root();
        const auto children = root.children();
        const auto attributes = root.attributes();
        // The loop runs over the list taken above, so removing nodes does not disturb it. Walking
        // the live siblings instead would stop after the first removal, as a removed node has no
        // next sibling.
        for (auto child : children)
            child.remove();
        root.removeAttribute("a0");
        EXPECT_TRUE(root.children().empty());
        ASSERT_EQ(children.size(), count);
        EXPECT_EQ(children.back().name(), "e" + std::to_string(count - 1));
        // The attribute handle in the list still gives its name after the attribute was taken off
        // the element.
        EXPECT_EQ(attributes.front().name(), "a0");

        auto copied = children;
        auto moved = std::move(copied);
        EXPECT_EQ(moved, children);
        // By now the root has no children, so the first assignment fills an empty list and the
        // move further down replaces a filled one.
        auto assigned = root.children();
        assigned = moved;
        EXPECT_EQ(assigned, children);
        assigned = std::move(moved);
        EXPECT_EQ(assigned, children);
        const std::vector<XMLNode> asVector = assigned;
        EXPECT_EQ(assigned, asVector);

        auto attributesCopied = attributes;
        // The target begins with the attributes left on the element, one fewer than count, so the
        // move assignment has to replace items already held.
        auto attributesMoved = root.rawAttributes();
        attributesMoved = std::move(attributesCopied);
        ASSERT_EQ(attributesMoved.size(), count);
        for (std::size_t i = 1; i < count; ++i)
            EXPECT_EQ(attributesMoved[i].name(), "a" + std::to_string(i));
    }
}

// Names and values of every length read whole, as parsed and once changed.
TEST(XMLQuery, NamesAndValuesOfEveryLengthReadWhole)
{
    constexpr std::size_t LONGEST = 40;
    std::string text = "<r>";
    for (std::size_t n = 1; n <= LONGEST; ++n) {
        const std::string name(n, 'e');
        // Each element varies four lengths at once: names have n characters, the text n and the
        // value n - 1, so the first element also covers an empty value.
        text += "<" + name + " " + std::string(n, 'a') + "='" + std::string(n - 1, 'v') + "'>" + std::string(n, 't') +
                "</" + name + ">";
    }
    auto doc = parseOrFail(text + "</r>");
    std::size_t n = 0;
    for (const auto& element : doc.root().children()) {
        ++n;
        EXPECT_EQ(element.name(), std::string(n, 'e'));
        EXPECT_EQ(element.nameView(), std::string(n, 'e'));
        EXPECT_EQ(element.firstChild().value(), std::string(n, 't'));
        EXPECT_EQ(element.firstChild().valueView(), std::string(n, 't'));
        auto attribute = element.attributes().front();
        EXPECT_EQ(attribute.name(), std::string(n, 'a'));
        EXPECT_EQ(attribute.value(), std::string(n - 1, 'v'));
        // The new value has LONGEST - n characters. It goes from 0 to 39 for the first element and
        // from 39 to 0 for the last, so values both grow and shrink. Reading it back through a new
        // lookup shows that the change reached the tree and not just this handle.
        attribute.setValue(std::string(LONGEST - n, 'w'));
        EXPECT_EQ(element.attribute(std::string(n, 'a')).value(), std::string(LONGEST - n, 'w'));
        // Halving shortens the text in each element, down to empty for n = 1, where 1 / 2 is 0.
        element.firstChild().setValue(std::string(n / 2, 's'));
        EXPECT_EQ(element.text(), std::string(n / 2, 's'));
        EXPECT_EQ(element.firstChild().value(), std::string(n / 2, 's'));
    }
    // Guards the loop itself: with too few children the checks inside would be skipped without a
    // failure.
    EXPECT_EQ(n, LONGEST);
}
