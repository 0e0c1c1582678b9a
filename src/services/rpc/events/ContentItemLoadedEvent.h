#pragma once

#include "services/rpc/events/RPCEvent.h"
#include "platform/xml/XMLNode.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::xml {
class XMLDocument;
}

namespace services::rpc::events {

// Announces the content XML of an item, read at construction: the document, the live revision's first
// node and the item properties.
class ContentItemLoadedEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::ContentItemLoadedEvent", RPCEvent)
public:
    static inline const std::string CONTENT_XML_LOADED = "contentXMLLoaded";

    // Text that is missing or not well-formed leaves all three values none.
    ContentItemLoadedEvent(const std::optional<std::string>& contentXML, TokenPtr token, std::string type,
        bool bubbles = false, bool cancelable = false);

    // The whole text as a document; null when none.
    const std::shared_ptr<platform::xml::XMLDocument>& contentValue() const { return m_contentValue; }
    // The first child node under the root's liveRevision elements; a null handle when none.
    const platform::xml::XMLNode& contentRevision() const { return m_contentRevision; }
    // The root's first itemproperties element; a null handle when none.
    const platform::xml::XMLNode& itemProperties() const { return m_itemProperties; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    std::shared_ptr<platform::xml::XMLDocument> m_contentValue;
    platform::xml::XMLNode m_contentRevision;
    platform::xml::XMLNode m_itemProperties;
};

}  // namespace services::rpc::events
