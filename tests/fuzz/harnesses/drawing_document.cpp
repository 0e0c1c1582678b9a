// Drawing documents (SVG): read by the reader of their version, the media models their asset shapes name
// made as a loaded slide has them made, the shapes written again as a version 3.0 document on a canvas with
// the document's values, and what was written read back, which must succeed.
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/Text.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/serialization/CanvasProperties.h"
#include "riaFramework/serialization/Deserializer.h"
#include "riaFramework/serialization/DocumentReadError.h"
#include "riaFramework/serialization/Serializer.h"
#include "support/main/ManualClock.h"
#include "support/riaFramework/CanvasDouble.h"

#include <QGuiApplication>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using riaFramework::serialization::DocumentEntries;

std::string written(const DocumentEntries& entries)
{
    const auto& properties = *entries.back().properties;
    // The canvas keeps a size it can take; the slide loader does the same with the document's values.
    auto size = [&](const char* key, double fallback) {
        const double value = platform::core::parseNumber(properties.get(key));
        return std::isfinite(value) && value > 0 && value < 100000 ? value : fallback;
    };
    auto canvas = std::make_shared<test::CanvasDouble>(size("width", 800), size("height", 600));
    canvas->canvasId = properties.get("id");
    const std::string aspectRatio = properties.get("aspectRatio");
    canvas->canvasAspectRatio = aspectRatio == "wide" ? aspectRatio : "normal";
    auto slide = std::make_shared<riaFramework::data::SlideData>(canvas);
    slide->setUid(properties.get("slideUID"));
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        if (entries[i].shape)
            canvas->addShape(entries[i].shape, riaFramework::enums::SlideLayerTypes::CONTENT);
    }
    return riaFramework::serialization::Serializer().serialize(slide);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Text shapes lay out their text, which needs the fonts of a GUI application.
    static int argc = 1;
    static char name[] = "fuzz_drawing_document";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    test::ManualClock clock;
    kernel::dataModel::ObjectFactory::clearAllObjects();
    {
        riaFramework::serialization::Deserializer deserializer;
        std::string text;
        try {
            if (auto entries = deserializer.deserialize(std::string(reinterpret_cast<const char*>(data), size))) {
                deserializer.getShapesToLoad(*entries);
                deserializer.getModelsToLoad(*entries, false);
                text = written(*entries);
            }
        } catch (const riaFramework::serialization::DocumentReadError&) {
            // not a drawing document
        }
        if (!text.empty()) {
            try {
                deserializer.deserialize(text);
            } catch (const riaFramework::serialization::DocumentReadError& error) {
                std::fprintf(stderr, "a written document does not read back: %s\n%s\n", error.what(), text.c_str());
                std::abort();
            }
        }
    }
    kernel::dataModel::ObjectFactory::clearAllObjects();
    clock.runDeferred();
    return 0;
}
