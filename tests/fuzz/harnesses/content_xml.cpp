// The content XML of the media models: the first byte picks the kind of model, the rest is the
// content it reads.
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ContentModelFactory.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/Error.h"
#include "platform/core/Variant.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const TYPES[] = {"content_image", "content_video", "content_sound",
        "content_question_qti2_match", "content_activity_root_clipart", "content_drawing", "content_drawing_theme",
        "content_activity_root_wordcardcollection", "content_other"};
    kernel::contentModels::ContentModelFactory factory;
    auto model = factory.createModelForContentType(TYPES[data[0] % (sizeof TYPES / sizeof TYPES[0])]);
    try {
        model->setData(platform::core::Variant(std::string(reinterpret_cast<const char*>(data + 1), size - 1)));
    } catch (const platform::Error&) {
        // content that is not well-formed XML
    }
    model.reset();
    kernel::dataModel::ObjectFactory::clearAllObjects();
    return 0;
}
