#pragma once

#include "platform/core/Variant.h"

#include <memory>

namespace platform::xml {
class XMLDocument;
}

namespace services::rpc::events {

// Reads an answer as an XML document the way the runtime reads XML text: white-space-only text,
// comments and processing instructions are left out.
class AnswerDocument {
public:
    AnswerDocument() = delete;

    // A copy of an XML value, or the parsed text; null for any other value and for text that is not
    // well-formed XML.
    static std::shared_ptr<platform::xml::XMLDocument> read(const platform::core::Variant& answer);
};

}  // namespace services::rpc::events
