#include "kernel/contentModels/VideoModel.h"

#include "kernel/contentModels/ContentXML.h"
#include "platform/xml/XMLDocument.h"

namespace kernel::contentModels {

VideoModel::VideoModel(const std::string& objectType, const std::string& logicalName, const std::string& title,
    const std::string& description, const std::string& contentType)
    : StreamModel(objectType.empty() ? TYPE_NAME : objectType, logicalName, title, description, contentType)
{
}

void VideoModel::setData(const platform::core::Variant& value)
{
    auto document = ContentXML::toDocument(value);
    const auto root = document->root();
    m_framerate = ContentXML::real(ContentXML::text(root, "frameRate"));

    std::vector<int32_t> positions;
    std::vector<int32_t> keyTimes;
    if (auto keyFrames = root.firstElement("keyFrames")) {
        for (const auto& frame : keyFrames.elements()) {
            positions.push_back(ContentXML::toInt(ContentXML::integer(frame.attribute("pos").value())));
            keyTimes.push_back(ContentXML::toInt(ContentXML::integer(frame.attribute("time").value())));
        }
    }
    m_filepositions = std::move(positions);

    auto standardMetadata = root.firstElement("standardMetadata");
    m_sourceFileId = standardMetadata ? ContentXML::integer(ContentXML::text(standardMetadata, "sourceFile"))
                                      : NaN;
    if (standardMetadata) {
        standardMetadata.setLocalName("metadata");
        m_metadata = standardMetadata;
        m_metadataDocument = document;
    }

    readStream(document);
    setTimes(std::move(keyTimes));
    setContentParsed(true);
}

void VideoModel::setTimes(std::vector<int32_t> times)
{
    const auto length = static_cast<int32_t>(duration());
    if (!times.empty()) {
        if (times.front() != 0)
            times.insert(times.begin(), 0);
        if (times.back() < length)
            times.push_back(length);
    } else {
        times = {0, length};
    }
    m_globalInPoint = 0;
    m_globalOutPoint = duration();
    m_times = std::move(times);
}

}  // namespace kernel::contentModels
