#pragma once

#include "platform/display/BitmapData.h"
#include "platform/net/IPictureDecoder.h"
#include "platform/net/PictureContent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::display {

// Decodes PNG, JPEG and GIF bytes (the first frame of an animation) into bitmap content. Pictures whose
// size bitmap data refuses, and bytes of any other kind, give null.
class PictureDecoder : public net::IPictureDecoder {
public:
    // A decoded picture: its pixels as bitmap data.
    class BitmapContent : public net::PictureContent {
    public:
        explicit BitmapContent(std::shared_ptr<BitmapData> bitmapData) : m_bitmapData(std::move(bitmapData)) {}
        double width() const override { return m_bitmapData->width(); }
        double height() const override { return m_bitmapData->height(); }
        const std::shared_ptr<BitmapData>& bitmapData() const { return m_bitmapData; }

    private:
        std::shared_ptr<BitmapData> m_bitmapData;
    };

    // Puts a decoder into the service hub, for every picture loader; returns the one it replaced.
    static std::shared_ptr<net::IPictureDecoder> install();

    std::shared_ptr<net::PictureContent> decode(const codecs::Bytes& bytes) override;

    // One picture of an animation and how long it stays, in ms.
    struct AnimationFrame {
        std::shared_ptr<BitmapData> picture;
        int delayMs = 0;
    };
    // The most pixels an animation may decode in all: every frame is held at the full canvas.
    static constexpr int64_t MAX_ANIMATION_PIXELS = int64_t(1) << 26;
    // Every frame of a GIF, each composed over the ones before it; empty when the bytes are no GIF, a
    // frame cannot be read or the frames would hold more than MAX_ANIMATION_PIXELS.
    static std::vector<AnimationFrame> decodeAnimation(const codecs::Bytes& bytes);
};

}  // namespace platform::display
