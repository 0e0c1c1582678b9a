#include "platform/xml/XMLWriter.h"

#include "platform/core/Text.h"

#include "platform/xml/QualifiedName.h"

namespace platform::xml {

namespace {

bool isBlank(std::string_view text)
{
    return platform::core::trimView(text).empty();
}

void appendEscapedText(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r': out += "&#xD;"; break;  // a raw one would read back as a line feed
        default: out += c;
        }
    }
}

void appendEscapedAttribute(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '"': out += "&quot;"; break;
        // Raw ones would read back as blanks.
        case '\t': out += "&#x9;"; break;
        case '\n': out += "&#xA;"; break;
        case '\r': out += "&#xD;"; break;
        default: out += c;
        }
    }
}

void appendCData(std::string& out, std::string_view text)
{
    out += "<![CDATA[";
    std::size_t start = 0;
    for (auto end = text.find("]]>"); end != std::string_view::npos; end = text.find("]]>", start)) {
        out.append(text.substr(start, end + 2 - start));
        out += "]]><![CDATA[";
        start = end + 2;
    }
    out.append(text.substr(start));
    out += "]]>";
}

}  // namespace

std::string XMLWriter::write(const XMLNode& node, const XMLWriteOptions& options)
{
    std::string out = options.declaration.value_or("");
    append(out, node, options);
    return out;
}

void XMLWriter::append(std::string& out, const XMLNode& node, const XMLWriteOptions& options)
{
    XMLWriter writer(out, options);
    writer.writeNode(node, 0);
}

void XMLWriter::writeNode(const XMLNode& node, int level)
{
    switch (node.kind()) {
    case XMLNode::Kind::Element:
        writeElement(node, level);
        break;
    case XMLNode::Kind::Text:
        appendEscapedText(m_out, writtenText(node));
        break;
    case XMLNode::Kind::CData:
        appendCData(m_out, writtenText(node));
        break;
    case XMLNode::Kind::Comment:
        m_out += "<!--";
        m_out += node.value();
        m_out += "-->";
        break;
    case XMLNode::Kind::ProcessingInstruction: {
        m_out += "<?";
        m_out += node.name();
        std::string value = node.value();
        if (!value.empty()) {
            m_out += ' ';
            m_out += value;
        }
        m_out += "?>";
        break;
    }
    case XMLNode::Kind::None:
        break;
    }
}

void XMLWriter::writeElement(const XMLNode& element, int level)
{
    std::string name = element.name();
    m_out += '<';
    m_out += name;
    std::size_t scopeMark = m_scope.size();
    for (const auto& attribute : element.rawAttributes()) {
        std::string attributeName = attribute.name();
        std::string value = attribute.value();
        m_out += ' ';
        m_out += attributeName;
        m_out += "=\"";
        appendEscapedAttribute(m_out, value);
        m_out += '"';
        if (attributeName == "xmlns")
            m_scope.emplace_back("", value);
        else if (QualifiedName::isNamespaceDeclaration(attributeName))
            m_scope.emplace_back(attributeName.substr(6), value);
    }
    declareIfUnbound(element.prefix(), element.namespaceURI());
    for (const auto& attribute : element.attributes()) {
        std::string prefix = attribute.prefix();
        if (!prefix.empty())
            declareIfUnbound(prefix, attribute.namespaceURI());
    }

    std::vector<XMLNode> content;
    bool complex = false;
    for (const auto& child : element.children())
        if (!child.isText())
            complex = true;
    for (const auto& child : element.children()) {
        if (child.isText()) {
            std::string text = writtenText(child);
            // Texts that write as nothing are no content; in an indented block, blank texts are only layout.
            if (text.empty() || (complex && m_options.indent && child.kind() == XMLNode::Kind::Text && isBlank(text)))
                continue;
        }
        content.push_back(child);
    }

    if (content.empty()) {
        m_out += "/>";
    } else {
        m_out += '>';
        for (const auto& child : content) {
            if (complex)
                newLine(level + 1);
            writeNode(child, level + 1);
        }
        if (complex)
            newLine(level);
        m_out += "</";
        m_out += name;
        m_out += '>';
    }
    m_scope.resize(scopeMark);
}

void XMLWriter::declareIfUnbound(std::string_view prefix, const std::string& namespaceURI)
{
    if (namespaceURI.empty() || prefix == "xml" || prefix == "xmlns" || boundURI(prefix) == namespaceURI)
        return;
    m_out += ' ';
    m_out += prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
    m_out += "=\"";
    appendEscapedAttribute(m_out, namespaceURI);
    m_out += '"';
    m_scope.emplace_back(std::string(prefix), namespaceURI);
}

std::string XMLWriter::boundURI(std::string_view prefix) const
{
    for (auto it = m_scope.rbegin(); it != m_scope.rend(); ++it)
        if (it->first == prefix)
            return it->second;
    return {};
}

std::string XMLWriter::writtenText(const XMLNode& node) const
{
    std::string value = node.value();
    return m_options.trimText ? std::string(platform::core::trimView(value)) : value;
}

void XMLWriter::newLine(int level)
{
    if (!m_options.indent)
        return;
    m_out += '\n';
    m_out.append(static_cast<std::size_t>(level) * 2, ' ');
}

}  // namespace platform::xml
