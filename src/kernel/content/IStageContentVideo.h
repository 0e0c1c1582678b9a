#pragma once

#include "platform/media/NetStream.h"

#include <memory>

namespace kernel::content {

// A video that can render through the device's stage video plane.
class IStageContentVideo {
public:
    virtual ~IStageContentVideo() = default;
    virtual void attachNetStream(std::shared_ptr<platform::media::NetStream> stream) = 0;
    virtual void pause() = 0;
    virtual bool useStageVideo() const = 0;
    virtual void setUseStageVideo(bool value) = 0;
    virtual bool usingStageVideo() const = 0;
    virtual void setUsingStageVideo(bool value) = 0;
    virtual const std::shared_ptr<platform::media::NetStream>& netStream() const = 0;
};

}  // namespace kernel::content
