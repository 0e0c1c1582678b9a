/*
 * Changes XML trees through node handles and compares the written text, so attribute order,
 * placement of namespace declarations and escaping are pinned along with the values. Trees come
 * from parsing or are built from created nodes, which stay detached until placed under a parent or
 * set as the root. Handles taken before a change are used again after it, because they must keep
 * naming the same node through moves, removal and renaming. The tests share two namespace
 * constants and a parsing helper, and each works on documents of its own.
 */
#include "platform/core/Error.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::xml;

namespace {

// The two URIs serve as names and are compared as strings. They must differ, or a lookup in one
// namespace could pass by finding a name from the other.
const std::string MAKER = "http://example.invalid/maker";
const std::string OTHER = "http://example.invalid/other";

XMLDocument parseOrFail(const std::string& text, const XMLParseOptions& options = {})
{
    // A parse failure is recorded without stopping the test, since the fatal assertions of
    // GoogleTest need a function returning void. The caller then goes on with an empty document,
    // and the message and offset logged here tell where the trouble began.
    auto result = XMLDocument::parse(text, options);
    EXPECT_TRUE(result.ok()) << result.error() << " at " << result.offset();
    return result.ok() ? std::move(result).document() : XMLDocument();
}

}  // namespace

TEST(XMLChange, NewAttributesGoLastAndResetOnesKeepTheirPlace)
{
    auto doc = parseOrFail("<a xmlns:t=\"" + MAKER + "\" t:x=\"1\" y=\"2\"/>");
    auto a = doc.root();
    a.setAttribute("z", "3");
    a.setAttribute("t:x", "one");
    // The existing y="2" is in no namespace, so it does not match y in MAKER and both stay. The
    // prefix "other" is declared nowhere, so writing adds its declaration after the attributes,
    // although t is already bound to the same URI.
    a.setAttribute(MAKER, "other:y", "9");  // a new one: written with the given name
    a.setAttribute(MAKER, "q:x", "uno");    // matched by namespace, whatever the prefix
    EXPECT_EQ(a.toString(), "<a xmlns:t=\"" + MAKER + "\" t:x=\"uno\" y=\"2\" z=\"3\" other:y=\"9\" xmlns:other=\"" +
                                MAKER + "\"/>");
    EXPECT_EQ(a.attribute(MAKER, "y").value(), "9");

    // The two removals hit different attributes: first the y without a namespace, then the one in
    // MAKER. With the latter gone nothing uses the prefix "other", and its declaration leaves the
    // output too. Setting y anew puts it last, as removal gave up its old place.
    EXPECT_TRUE(a.removeAttribute("y"));
    EXPECT_TRUE(a.removeAttribute(MAKER, "y"));
    EXPECT_FALSE(a.removeAttribute("missing"));
    a.setAttribute("y", "again");
    EXPECT_EQ(a.toString(), "<a xmlns:t=\"" + MAKER + "\" t:x=\"uno\" z=\"3\" y=\"again\"/>");

    // Appended without a lookup, names longer than the stack copy included.
    const std::string longName = "t:" + std::string(80, 'n');
    a.appendAttribute(longName, "long");
    // In a written attribute value '<' and '&' are escaped while '>' stays as it is.
    a.appendAttribute("w", "<&>");
    EXPECT_EQ(a.toString(), "<a xmlns:t=\"" + MAKER + "\" t:x=\"uno\" z=\"3\" y=\"again\" " + longName +
                                "=\"long\" w=\"&lt;&amp;>\"/>");
    EXPECT_EQ(a.attribute(longName).value(), "long");
    a.setAttribute(longName, "longer");
    EXPECT_EQ(a.attribute(MAKER, std::string(80, 'n')).value(), "longer");
    // An empty name is refused in any build, but the duplicate below is expected to throw only
    // where NDEBUG is not defined. A caller of appendAttribute must therefore know by itself that
    // the name is new.
    EXPECT_THROW(a.appendAttribute("", "1"), platform::Error);
#ifndef NDEBUG
    EXPECT_THROW(a.appendAttribute("w", "again"), platform::Error);  // a writer's slip, caught where tests run
#endif
}

TEST(XMLChange, NodesMoveAndRemovedOnesStayUsable)
{
    auto doc = parseOrFail("<r><a/><b/><c/></r>");
    auto r = doc.root();
    auto a = r.firstElement("a");
    auto b = r.firstElement("b");
    auto c = r.firstElement("c");

    // Inserting a node that already has a place moves it instead of copying it, so the number of
    // children stays three through the next calls. The node to move comes first in insertBefore
    // and insertAfter, the reference node second.
    r.appendChild(a);
    EXPECT_EQ(r.toString(), "<r><b/><c/><a/></r>");
    r.insertBefore(a, b);
    EXPECT_EQ(r.toString(), "<r><a/><b/><c/></r>");
    r.insertAfter(a, c);
    EXPECT_EQ(r.toString(), "<r><b/><c/><a/></r>");
    c.prependChild(b);
    EXPECT_EQ(r.toString(), "<r><c><b/></c><a/></r>");

    // At this point c stands before a, so its next sibling is not empty until the removal cuts the
    // link.
    c.remove();
    EXPECT_EQ(r.toString(), "<r><a/></r>");
    EXPECT_FALSE(c.parent());
    EXPECT_FALSE(c.nextSibling());
    EXPECT_EQ(c.toString(), "<c><b/></c>");  // the removed subtree is intact
    c.setAttribute("k", "v");
    r.prependChild(c);
    EXPECT_EQ(doc.toString(), "<r><c k=\"v\"><b/></c><a/></r>");

    auto fresh = doc.createElement("fresh");
    EXPECT_FALSE(fresh.parent());
    // Text set while the element is still detached goes along when it is appended.
    fresh.setText("t");
    b.appendChild(fresh);
    EXPECT_EQ(fresh.parent(), b);
    EXPECT_EQ(doc.toString(), "<r><c k=\"v\"><b><fresh>t</fresh></b></c><a/></r>");
    fresh.setText("");
    EXPECT_EQ(fresh.toString(), "<fresh/>");
}

TEST(XMLChange, RenameInPlaceKeepsPrefixAndContent)
{
    auto doc = parseOrFail("<r xmlns:t=\"" + MAKER + "\"><t:standardMetadata a=\"1\"><x/></t:standardMetadata></r>");
    auto element = doc.root().firstElement("standardMetadata");
    // Only the part after the colon is replaced: t:standardMetadata becomes t:metadata, still in
    // MAKER. The handle taken under the old name equals the node found under the new one.
    element.setLocalName("metadata");
    EXPECT_EQ(element.namespaceURI(), MAKER);
    EXPECT_EQ(doc.root().firstElement(MAKER, "metadata"), element);
    EXPECT_EQ(doc.toString(), "<r xmlns:t=\"" + MAKER + "\"><t:metadata a=\"1\"><x/></t:metadata></r>");
}

TEST(XMLChange, NormaliseMergesAdjacentTextsAndDropsEmptyOnes)
{
    XMLDocument doc;
    auto r = doc.createElement("r");
    doc.setRoot(r);
    r.appendChild(doc.createTextNode("a"));
    r.appendChild(doc.createTextNode(""));
    r.appendChild(doc.createTextNode("b"));
    auto inner = r.appendChild(doc.createElement("i"));
    inner.appendChild(doc.createTextNode(""));
    inner.appendChild(doc.createTextNode("x"));
    inner.appendChild(doc.createTextNode("y"));
    r.appendChild(doc.createTextNode(""));
    // Empty texts count as nodes until normalised: "a", "", "b", i and "" make five. Merging gives
    // "ab" and i, hence two. The call on r also reaches into i, where "", "x" and "y" become "xy".
    ASSERT_EQ(r.children().size(), 5u);

    r.normalize();
    ASSERT_EQ(r.children().size(), 2u);
    EXPECT_EQ(r.firstChild().value(), "ab");
    ASSERT_EQ(inner.children().size(), 1u);
    EXPECT_EQ(inner.firstChild().value(), "xy");
    EXPECT_EQ(doc.toString(), "<r>ab<i>xy</i></r>");
}

TEST(XMLChange, CopiesAreDeepAndCarryTheNamespacesTheyUse)
{
    auto doc = parseOrFail("<r xmlns=\"" + OTHER + "\" xmlns:t=\"" + MAKER + "\" xmlns:unused=\"u\">"
                           "<t:item t:id=\"1\"><sub k=\"v\">text</sub></t:item></r>");
    auto item = doc.root().firstElement("item");
    // The copy has no ancestors to declare its prefixes, so it carries those its subtree needs: t
    // for itself and the default namespace for sub. They follow t:id in the text, and xmlns:unused
    // is left out.
    auto copy = item.copy();
    EXPECT_FALSE(copy.parent());
    EXPECT_EQ(copy.namespaceURI(), MAKER);
    EXPECT_EQ(copy.firstElement().namespaceURI(), OTHER);
    EXPECT_EQ(copy.toString(), "<t:item t:id=\"1\" xmlns=\"" + OTHER + "\" xmlns:t=\"" + MAKER +
                                   "\"><sub k=\"v\">text</sub></t:item>");
    copy.firstElement().setText("changed");
    EXPECT_EQ(item.firstElement().text(), "text");

    auto clone = doc.clone();
    clone.root().firstElement("item").setAttribute("t:id", "2");
    EXPECT_EQ(item.attribute("t:id").value(), "1");
    EXPECT_EQ(clone.root().firstDescendant(OTHER, "sub").text(), "text");
}

TEST(XMLChange, AdoptsAnotherDocumentsRoot)
{
    auto project = parseOrFail("<smil xmlns=\"" + OTHER + "\" xmlns:t=\"" + MAKER + "\" t:type=\"video\"><head/></smil>");
    XMLDocument structure;
    auto content = structure.createElement("content");
    structure.setRoot(content);
    auto resource = content.appendChild(structure.createElement("resource"));
    // A node must belong to the document it is placed in, so the foreign root is imported as a
    // copy first. Appending project.root() directly would throw, as ImpossibleChangesThrow shows.
    resource.appendChild(structure.importNode(project.root()));

    EXPECT_EQ(structure.toString(), "<content><resource><smil xmlns=\"" + OTHER + "\" xmlns:t=\"" + MAKER +
                                        "\" t:type=\"video\"><head/></smil></resource></content>");
    auto adopted = resource.firstElement(OTHER, "smil");
    ASSERT_TRUE(adopted);
    EXPECT_EQ(adopted.attribute(MAKER, "type").value(), "video");
    // The source is untouched and independent.
    adopted.setAttribute("t:type", "audio");
    EXPECT_EQ(project.root().attribute(MAKER, "type").value(), "video");
    // Replacing the source document drops its tree; the adopted nodes must not depend on any of
    // its storage.
    project = XMLDocument();
    EXPECT_EQ(adopted.attribute(MAKER, "type").value(), "audio");
}

TEST(XMLChange, CreatedNodesKeepTheirNamespace)
{
    XMLDocument doc;
    auto svg = doc.createElement("svg", OTHER);
    auto actions = doc.createElement("t:actions", MAKER);
    EXPECT_EQ(actions.namespaceURI(), MAKER);  // before it is placed
    actions.setAttribute(MAKER, "t:cloneable", "true");
    EXPECT_EQ(actions.attributes()[0].namespaceURI(), MAKER);

    // Written alone, the text declares what it uses.
    EXPECT_EQ(actions.toString(), "<t:actions t:cloneable=\"true\" xmlns:t=\"" + MAKER + "\"/>");

    // Declared on the root, nothing is repeated below it.
    doc.setRoot(svg);
    // These declarations are what keeps the output short: without them t:actions would have to
    // declare t itself, as it did when written alone above.
    svg.declareNamespace("", OTHER);
    svg.declareNamespace("t", MAKER);
    svg.appendChild(doc.createElement("defs"));
    svg.appendChild(actions);
    EXPECT_EQ(doc.toString(), "<svg xmlns=\"" + OTHER + "\" xmlns:t=\"" + MAKER +
                                  "\"><defs/><t:actions t:cloneable=\"true\"/></svg>");

    // A created node copied into another document keeps its namespace there too.
    XMLDocument other;
    // The declaration of t is on svg, outside the imported subtree, so the namespace has to be
    // carried over from there.
    auto imported = other.importNode(actions);
    EXPECT_EQ(imported.namespaceURI(), MAKER);
    EXPECT_EQ(imported.attribute(MAKER, "cloneable").value(), "true");
}

TEST(XMLChange, ImpossibleChangesThrow)
{
    auto doc = parseOrFail("<r><a>text</a></r>");
    auto other = parseOrFail("<o/>");
    auto r = doc.root();
    auto a = r.firstElement("a");
    auto text = a.firstChild();

    // A refused change must leave the tree as it was, which the comparison at the end checks for
    // the whole series. The first cases are about structure: a text takes no children, a node of
    // another document must be imported first, and an element cannot go under itself or its own
    // descendant.
    EXPECT_THROW(text.appendChild(doc.createElement("x")), platform::Error);
    EXPECT_THROW(r.appendChild(other.root()), platform::Error);
    EXPECT_THROW(a.appendChild(r), platform::Error);
    EXPECT_THROW(a.appendChild(a), platform::Error);
    // The reference node must be a child of the element called on; this text is a child of a, not
    // of r.
    EXPECT_THROW(r.insertBefore(doc.createElement("x"), text), platform::Error);
    EXPECT_THROW(r.appendChild(XMLNode()), platform::Error);
    // A prefix needs a namespace and a namespace needs a prefix: an attribute without one is in no
    // namespace, whatever the default is.
    EXPECT_THROW(r.setAttribute("", "t:x", "1"), platform::Error);
    EXPECT_THROW(r.setAttribute(MAKER, "x", "1"), platform::Error);
    EXPECT_THROW(r.setAttribute("xmlns:", "u"), platform::Error);
    EXPECT_THROW(doc.createElement("a:b:c"), platform::Error);
    EXPECT_THROW(a.setLocalName(""), platform::Error);
    EXPECT_THROW(doc.setRoot(other.root()), platform::Error);
    EXPECT_THROW(a.setValue("x"), platform::Error);
    EXPECT_EQ(doc.toString(), "<r><a>text</a></r>");
}

TEST(XMLChange, SetRootReplacesTheRoot)
{
    auto doc = parseOrFail("<!--lead--><old/><!--tail-->");
    auto old = doc.root();
    auto replacement = doc.createElement("new");
    // The new root takes the old one's position between the two comments instead of going to the
    // end.
    doc.setRoot(replacement);
    EXPECT_EQ(doc.root(), replacement);
    EXPECT_FALSE(old.parent());
    EXPECT_EQ(doc.toString(), "<!--lead--><new/><!--tail-->");
    XMLWriteOptions indented;
    indented.indent = true;
    EXPECT_EQ(doc.toString(indented), "<!--lead-->\n<new/>\n<!--tail-->");
}
