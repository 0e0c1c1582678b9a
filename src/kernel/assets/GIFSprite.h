#pragma once

#include "platform/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kernel::assets {

// Carries the raw bytes of an animated GIF picture as display content; draws nothing itself.
class GIFSprite : public platform::display::Sprite {
    PLATFORM_CLASS_NAME("kernel.assets::GIFSprite", platform::display::Sprite)
public:
    GIFSprite() = default;

    // The GIF file's bytes; none until set.
    const std::optional<std::vector<uint8_t>>& data() const { return m_data; }
    void setData(std::optional<std::vector<uint8_t>> data) { m_data = std::move(data); }

private:
    std::optional<std::vector<uint8_t>> m_data;
};

using GIFSpritePtr = std::shared_ptr<GIFSprite>;

}  // namespace kernel::assets
