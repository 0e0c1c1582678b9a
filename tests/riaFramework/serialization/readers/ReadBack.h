#pragma once

#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/serialization/CanvasProperties.h"
#include "riaFramework/serialization/DocumentEntry.h"
#include "support/riaFramework/CanvasDouble.h"

#include <memory>
#include <string>

namespace test::readers {

// The slide a canvas would show for a read document: its shapes on the canvas, the record's values on the
// canvas and the slide.
inline std::shared_ptr<riaFramework::data::SlideData> slideOf(const riaFramework::serialization::DocumentEntries& entries)
{
    using namespace riaFramework;
    const auto& record = *entries.back().properties;
    auto canvas = std::make_shared<test::CanvasDouble>(800, 600);
    canvas->canvasId = record.get("id");
    canvas->canvasPlayerMode = record.get("playerMode");
    canvas->canvasAspectRatio = record.get("aspectRatio");
    auto slide = std::make_shared<data::SlideData>(canvas);
    slide->setUid(record.get("slideUID"));
    slide->setType(record.get("type"));
    if (record.actions())
        slide->setActions(*record.actions());
    for (const auto& entry : entries)
        if (entry.shape)
            canvas->addShape(entry.shape, enums::SlideLayerTypes::CONTENT,
                std::dynamic_pointer_cast<data::ShapeBackground>(entry.shape) != nullptr);
    return slide;
}

// The text without the outlines of bubbles, which a read bubble builds anew from its box (scream bubbles with
// spikes of random length).
inline std::string withoutBubbleOutlines(std::string text)
{
    static const std::string OUTLINE = "<path fill=";
    for (auto at = text.find(OUTLINE); at != std::string::npos; at = text.find(OUTLINE, at + 1)) {
        auto d = text.find(" d=\"", at);
        auto end = d == std::string::npos ? d : text.find('"', d + 4);
        if (end == std::string::npos)
            break;
        text.erase(d, end + 1 - d);
    }
    return text;
}

}  // namespace test::readers
