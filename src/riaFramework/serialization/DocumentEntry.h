#pragma once

#include "riaFramework/data/IShape.h"
#include "riaFramework/serialization/CanvasProperties.h"

#include <memory>
#include <vector>

namespace riaFramework::serialization {

// One entry of a read document: a top-level shape, an empty entry (neither set) where the document holds
// an element no reader knows, or, as the last entry of a document, its canvas-properties record.
struct DocumentEntry {
    data::IShapePtr shape;
    CanvasPropertiesPtr properties;

    bool empty() const { return !shape && !properties; }
};

// The read result: the top-level shapes in document order, then the canvas-properties record.
using DocumentEntries = std::vector<DocumentEntry>;

}  // namespace riaFramework::serialization
