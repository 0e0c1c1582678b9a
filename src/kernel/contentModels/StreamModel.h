#pragma once

#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/IStreamModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kernel::contentModels {

// The base of sound and video: a proxy until it receives content; marked parsed, it enters its
// media into the asset manager before announcing it.
class StreamModel : public AbstractMediaModel, public virtual IStreamModel {
    PLATFORM_CLASS_NAME("kernel.contentModels::StreamModel", AbstractMediaModel)
public:
    static inline const std::string TYPE_NAME = "kernel.contentModels::StreamModel";

    // Reads the stream's elements and the common ones; the document becomes the model's data.
    void setData(const platform::core::Variant& value) override;
    void setContentParsed(bool parsed) override;

    uint32_t duration() const override { return m_duration; }
    void setDuration(uint32_t ms) override { m_duration = ms; }
    uint32_t dataRate() const { return m_dataRate; }
    void setDataRate(uint32_t rate) { m_dataRate = rate; }
    uint32_t channels() const override { return m_channels; }
    void setChannels(uint32_t channels) override { m_channels = channels; }
    bool isLoopable() const override { return m_isLoopable; }
    void setIsLoopable(bool loopable) override { m_isLoopable = loopable; }
    bool autoStart() const { return m_autoStart; }
    void setAutoStart(bool value) { m_autoStart = value; }
    bool autoRewind() const { return m_autoRewind; }
    void setAutoRewind(bool value) { m_autoRewind = value; }
    // Kept in the geometry record.
    double orgWidth() const override { return floatObstacleModel().orgWidth(); }
    void setOrgWidth(double width) override { floatObstacleModel().setOrgWidth(width); }
    double orgHeight() const override { return floatObstacleModel().orgHeight(); }
    void setOrgHeight(double height) override { floatObstacleModel().setOrgHeight(height); }

protected:
    StreamModel(const std::string& objectType = {}, const std::string& logicalName = {},
        const std::string& title = {}, const std::string& description = {}, const std::string& contentType = {});

    void initialize() override;
    void readStream(const std::shared_ptr<platform::xml::XMLDocument>& document);

private:
    uint32_t m_duration = 0;
    uint32_t m_dataRate = 0;
    uint32_t m_channels = 0;
    bool m_isLoopable = false;
    bool m_autoStart = false;
    bool m_autoRewind = false;
};

}  // namespace kernel::contentModels
