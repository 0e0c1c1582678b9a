/*
 * Declares the abstract reader of a slide's interaction data; SlideData is only forward-declared
 * here, so code that looks inside the slide passed to setSlideData has to include the full type
 * itself.
 */
#pragma once

#include "platform/core/Variant.h"
#include "platform/xml/XMLNode.h"

#include <memory>
#include <string>
#include <vector>

namespace riaFramework::data {
class SlideData;
}

namespace riaFramework::serialization {

// Reads the interaction data of a slide.
class IInteractionDeserializer {
public:
    virtual ~IInteractionDeserializer() = default;

    virtual void deserialize(const platform::xml::XMLNode& data) = 0;
    virtual void setSlideData(const std::shared_ptr<data::SlideData>& slide) = 0;
    virtual std::string getScoreFromXML(const platform::xml::XMLNode& data, const std::vector<platform::core::Variant>& list) = 0;
};

}  // namespace riaFramework::serialization
