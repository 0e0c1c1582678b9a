#pragma once

#include "riaFramework/data/ShapeRectangle.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace kernel::contentModels {
class SoundModel;
}

namespace riaFramework::data {

// A sound of the content registry on a slide, drawn as a rectangle; its view holds the player.
class ShapeAudio : public ShapeRectangle {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeAudio", ShapeRectangle)
public:
    using Callback = std::function<void()>;
    using ShapeRectangle::ShapeRectangle;

    const std::string& logicalName() const { return m_logicalName; }
    void setLogicalName(const std::string& value) { m_logicalName = value; }
    const std::string& source() const { return m_source; }
    void setSource(const std::string& value) { m_source = value; }
    bool isLoadingAsset() const { return m_isLoadingAsset; }
    void setIsLoadingAsset(bool value) { m_isLoadingAsset = value; }
    const Callback& callback() const { return m_callback; }
    void setCallback(Callback value) { m_callback = std::move(value); }
    double contentItemId() const { return m_contentItemId; }
    void setContentItemId(double value) { m_contentItemId = value; }
    // The sound model registered under the logical name now, or none.
    std::shared_ptr<kernel::contentModels::SoundModel> model() const;

    void accept(IShapeVisitor& visitor) override;
    // The rectangle's copy, then the sound's identity, with a stroke of its own.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;

private:
    std::string m_logicalName;
    double m_contentItemId = std::numeric_limits<double>::quiet_NaN();
    std::string m_source;
    bool m_isLoadingAsset = false;
    Callback m_callback;
};

using ShapeAudioPtr = std::shared_ptr<ShapeAudio>;

}  // namespace riaFramework::data
