// Content-package manifests, read into a structure of item and media models.
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/integration/ims/IMSDeserializer.h"
#include "platform/core/Error.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

// Parses the input as XML and, if it is well formed, lets the manifest reader build its models
// from it; a platform Error is an accepted outcome. The reader sits in an inner block so that it
// is destroyed before the objects are cleared.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::xml::XMLParseOptions options;
    options.dropWhitespaceText = true;
    auto parsed = platform::xml::XMLDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size), options);
    if (!parsed.ok())
        return 0;
    {
        kernel::integration::ims::IMSDeserializer reader;
        try {
            (void)reader.deserialize(std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document()));
        } catch (const platform::Error&) {
            // a manifest the reader refuses
        }
    }
    // Reached after a refused manifest too, so that models made before the error do not carry over
    // into the next input.
    kernel::dataModel::ObjectFactory::clearAllObjects();
    return 0;
}
