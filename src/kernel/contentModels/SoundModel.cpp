#include "kernel/contentModels/SoundModel.h"

#include "kernel/contentModels/ContentXML.h"
#include "platform/xml/XMLDocument.h"

namespace kernel::contentModels {

namespace {

// The audio players skip this much of a sound's reported length.
constexpr uint32_t DURATION_TRIM_MS = 150;

}  // namespace

SoundModel::SoundModel(const std::string& objectType, const std::string& logicalName, const std::string& title,
    const std::string& description, const std::string& contentType)
    : StreamModel(objectType.empty() ? TYPE_NAME : objectType, logicalName, title, description, contentType)
{
}

void SoundModel::setData(const platform::core::Variant& value)
{
    if (value.isNullOrUndefined())
        return;
    auto document = ContentXML::toDocument(value);
    const auto root = document->root();
    m_samplingRate = ContentXML::toUint(ContentXML::integer(ContentXML::text(root, "samplingRate")));
    m_album = ContentXML::text(root, "album");
    m_author = ContentXML::text(root, "author");
    m_trackInfo = ContentXML::text(root, "trackInfo");
    readStream(document);
    if (duration() > DURATION_TRIM_MS)
        setDuration(duration() - DURATION_TRIM_MS);
    setContentParsed(true);
}

}  // namespace kernel::contentModels
