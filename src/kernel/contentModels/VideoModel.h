#pragma once

#include "kernel/contentModels/StreamModel.h"
#include "platform/xml/XMLNode.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kernel::contentModels {

class VideoModel : public StreamModel {
    PLATFORM_CLASS_NAME("kernel.contentModels::VideoModel", StreamModel)
public:
    static inline const std::string TYPE_NAME = "kernel.contentModels::VideoModel";

    // Reads a video document with its keyframes and metadata and marks the model parsed.
    void setData(const platform::core::Variant& value) override;

    double framerate() const { return m_framerate; }
    void setFramerate(double rate) { m_framerate = rate; }
    const std::optional<std::vector<int32_t>>& filepositions() const { return m_filepositions; }
    void setFilepositions(std::vector<int32_t> positions) { m_filepositions = std::move(positions); }
    const std::optional<std::vector<int32_t>>& times() const { return m_times; }
    // Begins the list at 0 and ends it at the duration, and resets the in and out points to them.
    void setTimes(std::vector<int32_t> times);
    double globalInPoint() const { return m_globalInPoint; }
    void setGlobalInPoint(double ms) { m_globalInPoint = ms; }
    double globalOutPoint() const { return m_globalOutPoint; }
    void setGlobalOutPoint(double ms) { m_globalOutPoint = ms; }
    // The whole media is in use.
    bool globalFullyUsed() const { return m_globalInPoint == 0 && m_globalOutPoint == duration(); }
    double sourceFileId() const { return m_sourceFileId; }
    void setSourceFileId(double id) { m_sourceFileId = id; }
    bool mediaIsExported() const { return m_mediaIsExported; }
    void setMediaIsExported(bool value) { m_mediaIsExported = value; }
    // The document's standard metadata element, renamed "metadata"; null when there was none.
    const platform::xml::XMLNode& metadata() const { return m_metadata; }

protected:
    VideoModel(const std::string& objectType = {}, const std::string& logicalName = {},
        const std::string& title = {}, const std::string& description = {}, const std::string& contentType = {});

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    double m_framerate = NaN;
    std::optional<std::vector<int32_t>> m_filepositions;
    std::optional<std::vector<int32_t>> m_times;
    double m_globalInPoint = NaN;
    double m_globalOutPoint = NaN;
    double m_sourceFileId = NaN;
    bool m_mediaIsExported = false;
    platform::xml::XMLNode m_metadata;
    std::shared_ptr<platform::xml::XMLDocument> m_metadataDocument;  // keeps m_metadata valid
};

}  // namespace kernel::contentModels
