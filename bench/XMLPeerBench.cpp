// The XML layer side by side with bare pugixml on the same documents in one run: parse and walk every
// node (names, attributes and texts read, by the views and visitors and again by the reads that copy),
// and the exact write of a parsed document against pugixml's own save (of the same tree, blank texts
// kept). Prints one ratio line each for a 1,000-element SMIL-like and a 10,000-element SVG-like
// document, and for a 1,000-element movie project and a 10,000-element drawing as heavy in attributes
// as the editors write them.

#include "PeerRounds.h"
#include "XMLDocuments.h"

#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <pugixml.hpp>

#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using platform::xml::XMLDocument;
using platform::xml::XMLNode;

using namespace xml_documents;

volatile std::size_t g_sink;

std::size_t walk(const XMLNode& node)
{
    std::size_t total = 0;
    if (node.isElement()) {
        total += node.nameView().size();
        node.forEachAttribute([&](std::string_view name, std::string_view value) { total += name.size() + value.size(); });
        node.forEachChild([&](const XMLNode& child) { total += walk(child); });
    } else {
        total += node.valueView().size();
    }
    return total;
}

// The same walk through the reads that copy: lists of children and attributes, names and values as
// strings.
std::size_t walkCopying(const XMLNode& node)
{
    std::size_t total = node.name().size();
    for (const auto& attribute : node.attributes())
        total += attribute.name().size() + attribute.value().size();
    for (const auto& child : node.children())
        total += child.isElement() ? walkCopying(child) : child.value().size();
    return total;
}

std::size_t walk(const pugi::xml_node& node)
{
    std::size_t total = 0;
    if (node.type() == pugi::node_element) {
        total += std::strlen(node.name());
        for (auto a = node.first_attribute(); a; a = a.next_attribute())
            total += std::strlen(a.name()) + std::strlen(a.value());
        for (auto child = node.first_child(); child; child = child.next_sibling())
            total += walk(child);
    } else {
        total += std::strlen(node.value());
    }
    return total;
}

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

std::string g_only;  // an argument picks the comparisons whose name holds it

bool picked(const std::string& name)
{
    return name.find(g_only) != std::string::npos;
}

bool run(const std::string& name, const std::string& text)
{
    using namespace peer_rounds;
    bool held = true;
    // The parse and a walk of the project against the peer's parse and walk.
    auto parseAndWalk = [&](const std::string& label, std::size_t (*projectWalk)(const XMLNode&)) {
        if (!picked(label + name))
            return;
        held &= report(label + name, "pugixml",
            compare(
                [&] {
                    auto parsed = XMLDocument::parse(text);
                    g_sink = projectWalk(parsed.document().root());
                },
                [&] {
                    pugi::xml_document doc;
                    doc.load_buffer(text.data(), text.size());
                    g_sink = walk(doc.document_element());
                },
                11, 5),
            2.0);
    };
    parseAndWalk("XML: parse + walk, ", walk);
    parseAndWalk("XML: parse + copying walk, ", walkCopying);

    // Both write the same tree: the peer keeps the blank texts too, as the project's parse does.
    if (!picked("XML: exact write, " + name))
        return held;
    const auto parsed = XMLDocument::parse(text);
    pugi::xml_document peer;
    peer.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    held &= report("XML: exact write, " + name, "pugixml save",
        compare([&] { g_sink = parsed.document().toString().size(); },
            [&] {
                StringWriter writer;
                peer.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
                g_sink = writer.out.size();
            },
            11, 5),
        2.0);
    return held;
}

}  // namespace

int main(int argc, char** argv)
{
    // Large blocks come from the heap and stay there: otherwise whether a side's document is made in
    // fresh pages, and pays for them, hangs on what the other side freed before it.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    if (argc > 1)
        g_only = argv[1];
    bool held = true;
    held &= run("1,000-element SMIL-like", smilLike(1000));
    held &= run("10,000-element SVG-like", svgLike(10000));
    held &= run("1,000-element movie", movieProject(1000));
    held &= run("10,000-element drawing", drawing(10000));
    return held ? 0 : 1;
}
