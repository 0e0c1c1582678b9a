/*
 * Builds flows from plain text, legacy HTML or flow markup, and writes flows back as plain text or
 * flow markup. Import picks a reader by format name: plain text becomes one paragraph per line,
 * legacy HTML is parsed into formatted runs that are rebuilt as spans and links, and flow markup
 * is walked recursively into a tree of elements. Problems in flow markup end as a null flow with a
 * message. White space links the two directions: a flow whose text would change when collapsed is
 * marked "preserve", so that its text survives a round trip.
 */
#include "platform/text/flow/TextConverter.h"

#include "platform/core/Text.h"
#include "platform/logging/PlatformLog.h"
#include "platform/text/LegacyHtml.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "platform/xml/XMLWriter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform::text::flow {

namespace {

constexpr int LOG_DEBUG = 2;

// Thrown by checkDepth to leave the whole recursion at once; importToFlow catches it and turns it
// into an ordinary failure.
struct ImportError {
    std::string message;
};

// Whether a flow that collapses white space would read `text` back as another text.
bool changesWhenCollapsed(std::u16string_view text)
{
    // Remembers whether the previous character was a space. "a b" passes, two spaces in a row are
    // reported at the second, and a single tab or line break is reported because collapsing would
    // turn it into a space.
    bool blank = false;
    for (char16_t c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r' || (c == u' ' && blank))
            return true;
        blank = c == u' ';
    }
    return false;
}

bool changesWhenCollapsed(const FlowElement& e)
{
    if (e.kind() == FlowKind::SPAN)
        return changesWhenCollapsed(e.text());
    for (const auto& child : e.children())
        if (changesWhenCollapsed(*child))
            return true;
    return false;
}

bool onlySpace(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

class FlowMarkupReader {
public:
    FlowMarkupReader(const ImportConfiguration& configuration) : m_configuration(configuration) {}

    TextFlowPtr read(const xml::XMLNode& root)
    {
        auto flow = TextFlow::create();
        // The root's attributes must be read before its blocks, because they settle m_collapse for
        // the whole document. A whiteSpaceCollapse on an inner element does not change how its
        // text is read.
        readAttributes(root, *flow);
        m_collapse = flow->format().text("whiteSpaceCollapse", "collapse") != "preserve";
        readBlocks(root, *flow, 1);
        return flow;
    }

private:
    void checkDepth(int depth)
    {
        // The root's content is depth 1 and each nested reader adds one. With a limit of 64, depth
        // 64 passes and 65 throws, which also bounds the recursion of the reader.
        if (depth > m_configuration.maxDepth)
            throw ImportError{"markup nested deeper than " + std::to_string(m_configuration.maxDepth) + " elements"};
    }

    void readAttributes(const xml::XMLNode& node, FlowElement& element)
    {
        // The properties are gathered first and set in one step. Names that match nothing here are
        // passed over, and an element without format attributes has no format set on it.
        TextLayoutFormat format;
        node.forEachAttribute([&](std::string_view name, std::string_view value) {
            if (name == "id")
                element.setId(std::string(value));
            else if (name == "styleName")
                element.setStyleName(std::string(value));
            else if (TextLayoutFormat::isProperty(name))
                format.set(name, TextLayoutFormat::parseValue(name, value));
        });
        if (!format.empty())
            element.setFormat(format);
    }

    // Divisions and paragraphs of the flow or a division.
    void readBlocks(const xml::XMLNode& node, FlowElement& parent, int depth)
    {
        checkDepth(depth);
        node.forEachChild([&](const xml::XMLNode& child) {
            // Text placed directly in the flow or a division is skipped, as are elements other
            // than "div" and "p"; neither is an error.
            if (!child.isElement())
                return;
            const auto name = child.localName();
            if (name == "div") {
                auto div = parent.addChild(FlowElement::create(FlowKind::DIV));
                readAttributes(child, *div);
                readBlocks(child, *div, depth + 1);
            } else if (name == "p") {
                auto p = parent.addChild(FlowElement::create(FlowKind::PARAGRAPH));
                readAttributes(child, *p);
                readInline(child, *p, depth + 1);
                // A paragraph ends up with at least one child, so an empty "p" still has a span to
                // hold text.
                if (p->numChildren() == 0)
                    p->addChild(FlowElement::create(FlowKind::SPAN));
            }
        });
    }

    void addText(FlowElement& parent, std::string_view utf8, const FlowElement* like)
    {
        const std::u16string text = core::toUtf16(m_collapse ? TextConverter::collapseWhiteSpace(utf8) : std::string(utf8));
        // With `like`, the span is a shallow copy of it, so that each piece of a divided source
        // span can carry that span's attributes.
        auto span = like ? like->shallowCopy() : FlowElement::create(FlowKind::SPAN);
        span->setText(text);
        parent.addChild(span);
    }

    // Spans, links, pictures, breaks and tabs of a paragraph or a link.
    void readInline(const xml::XMLNode& node, FlowElement& parent, int depth)
    {
        checkDepth(depth);
        node.forEachChild([&](const xml::XMLNode& child) {
            if (child.isText()) {
                // Blank text between tags is usually just indentation in the markup, so it is
                // dropped when collapsing and kept when white space is preserved.
                if (!onlySpace(child.valueView()) || !m_collapse)
                    addText(parent, child.valueView(), nullptr);
                return;
            }
            if (!child.isElement())
                return;
            const auto name = child.localName();
            if (name == "span")
                readSpan(child, parent, depth + 1);
            else if (name == "a" && parent.kind() == FlowKind::PARAGRAPH) {
                // The parent is known to be a paragraph here, so a link is not put inside another
                // link.
                auto link = FlowElement::create(FlowKind::LINK);
                readAttributes(child, *link);
                const std::string href = child.attribute("href").value();
                // A refused address costs only the link. The content is read into the paragraph
                // instead, and `link`, not yet added to anything, is discarded.
                if (!TextConverter::isSafeAddress(href)) {
                    logging::platformLog(LOG_DEBUG, "Flow import: link address refused: " + href);
                    readInline(child, parent, depth + 1);
                    return;
                }
                link->setHref(href);
                link->setTarget(child.attribute("target").value());
                parent.addChild(link);
                readInline(child, *link, depth + 1);
            } else if (name == "img")
                readGraphic(child, parent);
            else if (name == "br" || name == "tab") {
                auto e = parent.addChild(FlowElement::create(name == "br" ? FlowKind::BREAK : FlowKind::TAB));
                readAttributes(child, *e);
            }
        });
    }

    // A span in the flow holds plain text, so a break or tab inside a markup span divides it:
    // "ab", a "br" and "cd" become a span, a break and a second span with the same attributes.
    void readSpan(const xml::XMLNode& node, FlowElement& parent, int depth)
    {
        checkDepth(depth);
        auto span = FlowElement::create(FlowKind::SPAN);
        readAttributes(node, *span);
        // Neighbouring text nodes are joined before conversion, so white space is collapsed across
        // the border between them too.
        std::string text;
        bool added = false;
        auto flush = [&](bool always) {
            if (text.empty() && !always)
                return;
            addText(parent, text, span.get());
            text.clear();
            added = true;
        };
        node.forEachChild([&](const xml::XMLNode& child) {
            if (child.isText())
                text += child.valueView();
            else if (child.isElement() && (child.localName() == "br" || child.localName() == "tab")) {
                flush(false);
                parent.addChild(FlowElement::create(child.localName() == "br" ? FlowKind::BREAK : FlowKind::TAB));
            }
        });
        // The last flush is forced only when no span was added yet, so an empty "span" still
        // leaves one with its attributes. After "ab" and a "br", `added` is already true and no
        // empty span follows the break.
        flush(!added);
    }

    void readGraphic(const xml::XMLNode& node, FlowElement& parent)
    {
        auto graphic = FlowElement::create(FlowKind::INLINE_GRAPHIC);
        readAttributes(node, *graphic);
        const double width = core::parseNumber(node.attribute("width").value());
        const double height = core::parseNumber(node.attribute("height").value());
        // A width or height that does not parse as a number is stored as 0, so NaN does not reach
        // the graphic.
        graphic->setGraphicWidth(std::isnan(width) ? 0 : width);
        graphic->setGraphicHeight(std::isnan(height) ? 0 : height);
        if (auto f = node.attribute("float").value(); !f.empty())
            graphic->setFloatValue(f);
        const std::string source = node.attribute("source").value();
        if (TextConverter::isSafeAddress(source))
            graphic->setSource(source);
        else
            logging::platformLog(LOG_DEBUG, "Flow import: picture source refused: " + source);
        parent.addChild(graphic);
        // The resolver runs after the attributes are set and the graphic has its parent, so it can
        // inspect both. A null result leaves the source as it stands.
        if (m_configuration.inlineGraphicResolver)
            if (auto object = m_configuration.inlineGraphicResolver(*graphic))
                graphic->setSource(object);
    }

    // Held by reference, so the configuration must outlive the reader. importToFlow ensures this
    // by using a temporary reader within the call.
    const ImportConfiguration& m_configuration;
    bool m_collapse = true;
};

TextFlowPtr importPlainText(std::string_view text)
{
    auto flow = TextFlow::create();
    // Plain text is taken literally, so its runs of spaces and its tabs must not collapse when the
    // flow is exported as markup and read back.
    flow->setStyle("whiteSpaceCollapse", std::string("preserve"));
    std::size_t from = 0;
    // The loop adds a paragraph before it tests for the end, so empty input still gives one
    // paragraph, and a final line break gives an empty last one.
    while (true) {
        const auto end = text.find_first_of("\r\n", from);
        auto p = flow->addChild(FlowElement::create(FlowKind::PARAGRAPH));
        auto span = p->addChild(FlowElement::create(FlowKind::SPAN));
        span->setText(std::string(text.substr(from, end == std::string_view::npos ? end : end - from)));
        if (end == std::string_view::npos)
            break;
        // A carriage return and line feed pair counts as one break: in "a\r\nb" the break is at 1
        // and the next paragraph starts at 3.
        from = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return flow;
}

TextFlowPtr importLegacy(std::string_view markup)
{
    TextFormat base = TextFormat::defaults();
    // Runs are compared with this font further down, so text in the base font gets no fontFamily
    // of its own.
    base.font = "Arial";
    const StyledText styled = LegacyHtml::parse(markup, base);
    auto flow = TextFlow::create();
    // Runs of white space are text in the legacy markup: a flow that holds any keeps them as they are.
    bool keepsWhiteSpace = false;
    std::size_t i = 0;
    const std::u16string& text = styled.text;
    while (true) {
        const std::size_t end = std::min(text.find(u'\r', i), text.size());
        auto p = flow->addChild(FlowElement::create(FlowKind::PARAGRAPH));
        // An empty last paragraph has no character at `i`, so its alignment is taken from
        // endFormat instead of reading past the formats.
        const TextFormat& first = i < styled.formats.size() ? styled.formats[i] : styled.endFormat;
        if (first.align && *first.align != "left")
            p->setStyle("textAlign", *first.align);
        std::size_t run = i;
        while (run < end) {
            std::size_t runEnd = run + 1;
            // A run goes on while look and address both stay the same. Comparing the address as
            // well ends the run where a link starts or changes, even if the look does not.
            while (runEnd < end && styled.formats[runEnd].sameCharacterFormat(styled.formats[run])
                && styled.formats[runEnd].url == styled.formats[run].url)
                ++runEnd;
            const TextFormat& f = styled.formats[run];
            auto span = FlowElement::create(FlowKind::SPAN);
            TextLayoutFormat format;
            if (f.font && *f.font != *base.font)
                format.set("fontFamily", *f.font);
            if (f.size && *f.size != 12)
                format.set("fontSize", *f.size);
            if (f.color && *f.color != 0)
                format.set("color", static_cast<double>(*f.color));
            if (f.bold.value_or(false))
                format.set("fontWeight", std::string("bold"));
            if (f.italic.value_or(false))
                format.set("fontStyle", std::string("italic"));
            if (f.underline.value_or(false))
                format.set("textDecoration", std::string("underline"));
            if (f.letterSpacing && *f.letterSpacing != 0)
                format.set("trackingRight", *f.letterSpacing);
            span->setFormat(format);
            span->setText(text.substr(run, runEnd - run));
            keepsWhiteSpace = keepsWhiteSpace || changesWhenCollapsed(span->text());
            const std::string url = f.url.value_or("");
            // Text whose address is empty or refused goes straight into the paragraph, so only the
            // link is lost.
            if (!url.empty() && TextConverter::isSafeAddress(url)) {
                auto link = p->addChild(FlowElement::create(FlowKind::LINK));
                link->setHref(url);
                link->setTarget(f.target.value_or(""));
                link->addChild(span);
            } else
                p->addChild(span);
            run = runEnd;
        }
        if (p->numChildren() == 0)
            p->addChild(FlowElement::create(FlowKind::SPAN));
        // For "a\r", the first pass ends at 1 of 2 and moves `i` to 2; the second pass adds an
        // empty paragraph and stops.
        if (end >= text.size())
            break;
        i = end + 1;
    }
    // This can only be decided after the last run, because a single span with white space to keep
    // settles it for the whole flow.
    if (keepsWhiteSpace)
        flow->setStyle("whiteSpaceCollapse", std::string("preserve"));
    return flow;
}

// Whether the UTF-8 at `i` starts a character that XML 1.0 cannot hold, even as a reference: the
// control characters other than tab, line feed and carriage return, and U+FFFE and U+FFFF. Gives its length.
std::size_t unholdableAt(std::string_view utf8, std::size_t i)
{
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
        return 1;
    // U+FFFE and U+FFFF are EF BF BE and EF BF BF in UTF-8. Masking off the lowest bit of the
    // third byte makes one comparison match both.
    if (c == 0xEF && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0xBF
        && (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0xBE)
        return 3;
    return 0;
}

// `value` without the characters that XML 1.0 cannot hold: `value` itself when it holds none, else
// `storage` filled with what is kept.
std::string_view holdable(std::string_view value, std::string& storage)
{
    // When nothing has to go, no copy is made. The result views either `value` or `storage`, so
    // both must stay alive and unchanged while it is used.
    std::size_t i = 0;
    while (i < value.size() && !unholdableAt(value, i))
        ++i;
    if (i == value.size())
        return value;
    storage.assign(value.substr(0, i));
    while (i < value.size()) {
        if (const std::size_t skip = unholdableAt(value, i))
            i += skip;
        else
            storage += value[i++];
    }
    return storage;
}

void appendText(std::string& out, const std::u16string& text)
{
    const std::string utf8 = core::toUtf8(text);
    std::string storage;
    for (char c : holdable(utf8, storage)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r': out += "&#xD;"; break;  // a raw one reads back as a line feed
        default: out += c;
        }
    }
}

void appendAttribute(std::string& out, std::string_view name, std::string_view value)
{
    out += ' ';
    out += name;
    out += "=\"";
    std::string storage;
    xml::XMLWriter::appendAttributeValue(out, holdable(value, storage));
    out += '"';
}

void appendCommon(std::string& out, const FlowElement& e, const TextLayoutFormat* format = nullptr)
{
    // A given `format` replaces only the element's own format; the id and style name still come
    // from the element. exportToString uses this to write a changed root format without touching
    // the flow.
    for (const auto& [name, value] : (format ? *format : e.format()).entries())
        appendAttribute(out, name, TextLayoutFormat::valueText(name, value));
    if (!e.id().empty())
        appendAttribute(out, "id", e.id());
    if (!e.styleName().empty())
        appendAttribute(out, "styleName", e.styleName());
}

void exportElement(std::string& out, const FlowElement& e)
{
    const char* tag = "";
    switch (e.kind()) {
    case FlowKind::DIV: tag = "div"; break;
    case FlowKind::PARAGRAPH: tag = "p"; break;
    case FlowKind::LINK: tag = "a"; break;
    case FlowKind::SPAN: tag = "span"; break;
    case FlowKind::INLINE_GRAPHIC: tag = "img"; break;
    case FlowKind::BREAK: tag = "br"; break;
    case FlowKind::TAB: tag = "tab"; break;
    // The root tag is written by exportToString, so a flow met here produces no output.
    case FlowKind::TEXT_FLOW: return;
    }
    out += '<';
    out += tag;
    if (e.kind() == FlowKind::LINK) {
        appendAttribute(out, "href", e.href());
        if (!e.target().empty())
            appendAttribute(out, "target", e.target());
    } else if (e.kind() == FlowKind::INLINE_GRAPHIC) {
        if (!e.sourceURL().empty())
            appendAttribute(out, "source", e.sourceURL());
        appendAttribute(out, "width", core::numberToString(e.graphicWidth()));
        appendAttribute(out, "height", core::numberToString(e.graphicHeight()));
        if (e.floatValue() != "none")
            appendAttribute(out, "float", e.floatValue());
    }
    appendCommon(out, e);
    // A span's content is its text rather than children, so it is written and closed here, with a
    // full end tag even when empty.
    if (e.kind() == FlowKind::SPAN) {
        out += '>';
        appendText(out, e.text());
        out += "</span>";
        return;
    }
    // Pictures, breaks and tabs have no content and close themselves, whereas a group gets an end
    // tag even without children.
    if (!e.isGroup()) {
        out += "/>";
        return;
    }
    out += '>';
    for (const auto& child : e.children())
        exportElement(out, *child);
    out += "</";
    out += tag;
    out += '>';
}

void exportPlain(std::u16string& out, const FlowElement& e, bool& firstParagraph)
{
    if (e.kind() == FlowKind::PARAGRAPH) {
        // The flag is shared by reference through the recursion, so the line feed goes between
        // paragraphs even across divisions. Paragraphs "a" and "b" give "a\nb", with nothing after
        // the last.
        if (!firstParagraph)
            out += u'\n';
        firstParagraph = false;
    }
    // A break inside a paragraph is written as U+2028, the line separator, which keeps it distinct
    // from the line feed between paragraphs. importPlainText does not split there.
    if (e.kind() == FlowKind::SPAN || e.kind() == FlowKind::TAB)
        out += e.text();
    else if (e.kind() == FlowKind::BREAK)
        out += u'\u2028';
    for (const auto& child : e.children())
        exportPlain(out, *child, firstParagraph);
}

}  // namespace

TextFlowPtr TextConverter::importToFlow(std::string_view source, const std::string& format,
    const ImportConfiguration& configuration, std::vector<std::string>* errors)
{
    // The failure path for importToFlow: it logs the message, adds it to `errors` if the caller
    // gave a list, and supplies the null result.
    auto fail = [&](const std::string& message) -> TextFlowPtr {
        logging::platformLog(LOG_DEBUG, "Flow import failed: " + message);
        if (errors)
            errors->push_back(message);
        return nullptr;
    };
    // The plain and legacy readers return directly, so neither adds to `errors`.
    if (format == PLAIN_TEXT_FORMAT)
        return importPlainText(source);
    if (format == TEXT_FIELD_HTML_FORMAT)
        return importLegacy(source);
    if (format != TEXT_LAYOUT_FORMAT)
        return fail("unknown format " + format);
    auto parsed = xml::XMLDocument::parse(source);
    if (!parsed.ok())
        return fail(parsed.error() + " at " + std::to_string(parsed.offset()));
    const auto root = parsed.document().root();
    if (!root || root.localName() != "TextFlow")
        return fail("the root is not TextFlow");
    try {
        return FlowMarkupReader(configuration).read(root);
    } catch (const ImportError& error) {
        return fail(error.message);
    }
}

std::string TextConverter::exportToString(const TextFlow& flow, const std::string& format, const std::string& namespaceURI)
{
    // Only the plain format is told apart here; every other name leads to flow markup.
    if (format == PLAIN_TEXT_FORMAT) {
        std::u16string out;
        bool first = true;
        exportPlain(out, flow, first);
        return core::toUtf8(out);
    }
    std::string out = "<TextFlow";
    // Text typed or set into a flow that collapses white space keeps its runs when read back.
    if (flow.format().text("whiteSpaceCollapse", "collapse") != "preserve" && changesWhenCollapsed(flow)) {
        // The flow is const and keeps its own setting, so the change is made on a copy of its
        // format. Without it, two spaces typed into a collapsing flow would come back as one.
        TextLayoutFormat format = flow.format();
        format.set("whiteSpaceCollapse", std::string("preserve"));
        appendCommon(out, flow, &format);
    } else
        appendCommon(out, flow);
    appendAttribute(out, "xmlns", namespaceURI);
    out += '>';
    for (const auto& child : flow.children())
        exportElement(out, *child);
    out += "</TextFlow>";
    return out;
}

// Each run becomes one space, including a run at either end, so words in neighbouring spans stay
// apart. A space, "a", a space, a tab and "b" give " a b".
std::string TextConverter::collapseWhiteSpace(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool space = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!space)
                out += ' ';
            space = true;
        } else {
            out += c;
            space = false;
        }
    }
    return out;
}

bool TextConverter::isSafeAddress(std::string_view address)
{
    // This runs before trimming, so a tab or line break at the ends also refuses the address. Some
    // URL parsers drop such characters, and would then see another scheme than the one examined
    // below.
    for (unsigned char c : address)
        if (c < 0x20 || c == 0x7F)
            return false;
    const std::string_view trimmed = core::trimView(address);
    // Two leading slashes name another host without giving a scheme. Backslashes count as slashes
    // here because browsers commonly treat them so.
    if (trimmed.size() >= 2 && (trimmed[0] == '/' || trimmed[0] == '\\') && (trimmed[1] == '/' || trimmed[1] == '\\'))
        return false;
    if (!trimmed.empty() && trimmed[0] == '\\')
        return false;
    // A scheme: a letter, then letters, digits, "+", "-" or ".", then ":" before any "/", "?" or "#".
    std::size_t i = 0;
    // In "ftp:x" the scan stops at 3 on the colon, so the scheme is "ftp" and the address is
    // refused. In "a/b:c" it stops at the slash, so the address counts as relative and is
    // accepted.
    if (!trimmed.empty() && std::isalpha(static_cast<unsigned char>(trimmed[0]))) {
        while (i < trimmed.size()
            && (std::isalnum(static_cast<unsigned char>(trimmed[i])) || trimmed[i] == '+' || trimmed[i] == '-' || trimmed[i] == '.'))
            ++i;
        if (i < trimmed.size() && trimmed[i] == ':') {
            // Schemes ignore case, so "HTTPS" must compare equal to "https".
            const std::string scheme = core::toLowerCase(trimmed.substr(0, i));
            return scheme == "http" || scheme == "https";
        }
    }
    return true;
}

}  // namespace platform::text::flow
