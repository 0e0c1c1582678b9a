// Drawing documents (SVG): read by the reader of their version, and the media models their asset shapes
// name made, as a loaded slide has them made. A document that cannot be read raises the reader error.
#include "kernel/dataModel/ObjectFactory.h"
#include "riaFramework/serialization/Deserializer.h"
#include "riaFramework/serialization/DocumentReadError.h"
#include "support/main/ManualClock.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    test::ManualClock clock;
    kernel::dataModel::ObjectFactory::clearAllObjects();
    {
        riaFramework::serialization::Deserializer deserializer;
        try {
            if (auto entries = deserializer.deserialize(std::string(reinterpret_cast<const char*>(data), size))) {
                deserializer.getShapesToLoad(*entries);
                deserializer.getModelsToLoad(*entries, false);
            }
        } catch (const riaFramework::serialization::DocumentReadError&) {
            // not a drawing document
        }
    }
    kernel::dataModel::ObjectFactory::clearAllObjects();
    clock.runDeferred();
    return 0;
}
