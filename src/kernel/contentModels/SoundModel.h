#pragma once

#include "kernel/contentModels/ISoundModel.h"
#include "kernel/contentModels/StreamModel.h"

#include <optional>
#include <string>

namespace kernel::contentModels {

class SoundModel : public StreamModel, public virtual ISoundModel {
    PLATFORM_CLASS_NAME("kernel.contentModels::SoundModel", StreamModel)
public:
    static inline const std::string TYPE_NAME = "kernel.contentModels::SoundModel";

    // Reads a sound document and marks the model parsed; none is ignored.
    void setData(const platform::core::Variant& value) override;

    uint32_t samplingRate() const { return m_samplingRate; }
    void setSamplingRate(uint32_t rate) { m_samplingRate = rate; }
    const std::string& author() const { return m_author; }
    void setAuthor(const std::string& author) { m_author = author; }
    const std::string& album() const { return m_album; }
    void setAlbum(const std::string& album) { m_album = album; }
    const std::string& trackInfo() const { return m_trackInfo; }
    void setTrackInfo(const std::string& info) { m_trackInfo = info; }
    const std::string& waveFormURL() const override { return m_waveFormURL; }
    void setWaveFormURL(const std::string& url) override { m_waveFormURL = url; }
    const std::optional<Bytes>& waveFormByteArray() const { return m_waveFormByteArray; }
    void setWaveFormByteArray(std::optional<Bytes> bytes) { m_waveFormByteArray = std::move(bytes); }

protected:
    SoundModel(const std::string& objectType = {}, const std::string& logicalName = {},
        const std::string& title = {}, const std::string& description = {}, const std::string& contentType = {});

private:
    uint32_t m_samplingRate = 0;
    std::string m_author;
    std::string m_album;
    std::string m_trackInfo;
    std::string m_waveFormURL;
    std::optional<Bytes> m_waveFormByteArray;
};

}  // namespace kernel::contentModels
