#pragma once

#include "platform/xml/XMLDocument.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace platform::xml {

// A parsed document, or the message and byte offset of what made the text unreadable.
class XMLParseResult {
public:
    static XMLParseResult success(XMLDocument document)
    {
        XMLParseResult result;
        result.m_document.emplace(std::move(document));
        return result;
    }
    static XMLParseResult failure(std::string message, std::size_t offset)
    {
        XMLParseResult result;
        result.m_error = std::move(message);
        result.m_offset = offset;
        return result;
    }

    bool ok() const { return m_document.has_value(); }
    explicit operator bool() const { return ok(); }

    // The document; only valid when ok().
    XMLDocument& document() & { return *m_document; }
    const XMLDocument& document() const& { return *m_document; }
    XMLDocument&& document() && { return std::move(*m_document); }

    // Empty and 0 when ok().
    const std::string& error() const { return m_error; }
    std::size_t offset() const { return m_offset; }

private:
    XMLParseResult() = default;

    std::optional<XMLDocument> m_document;
    std::string m_error;
    std::size_t m_offset = 0;
};

}  // namespace platform::xml
