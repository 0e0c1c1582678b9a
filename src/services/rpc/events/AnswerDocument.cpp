#include "services/rpc/events/AnswerDocument.h"

#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

namespace services::rpc::events {

std::shared_ptr<platform::xml::XMLDocument> AnswerDocument::read(const platform::core::Variant& answer)
{
    using platform::xml::XMLDocument;
    if (answer.isXML())
        return std::make_shared<XMLDocument>(answer.asXML()->clone());
    if (!answer.isString())
        return nullptr;
    platform::xml::XMLParseOptions options;
    options.dropWhitespaceText = true;
    options.ignoreComments = true;
    options.ignoreProcessingInstructions = true;
    auto parsed = XMLDocument::parse(answer.asString(), options);
    if (!parsed.ok() || !parsed.document().root())
        return nullptr;
    return std::make_shared<XMLDocument>(std::move(parsed).document());
}

}  // namespace services::rpc::events
