#pragma once

#include "kernel/content/ContentVideo.h"
#include "kernel/content/IContentUpdateable.h"
#include "kernel/content/IContentVideoLoopable.h"

#include <cstdint>
#include <string>

namespace kernel::content {

// A progressive video that plays its source again and again until the clip's out point: positions
// count whole loops of the source's duration.
class ContentVideoLoopable : public ContentVideo, public virtual IContentVideoLoopable, public IContentUpdateable {
    PLATFORM_CLASS_NAME("kernel.content::ContentVideoLoopable", ContentVideo)
public:
    // The source duration comes from the clip's video model.
    ContentVideoLoopable(std::string logicalName, StreamPtr stream, int width = 320, int height = 240);

    uint32_t position() const override;
    uint32_t getPosition() const override;
    void setPosition(uint32_t value) override;
    void setInPoint(uint32_t value) override { ContentVideo::setInPoint(value); }
    // The out point becomes `outPoint` and the loop count starts again; the first value is not used.
    void updatePosition(uint32_t position, uint32_t outPoint) override;
    void setOutPoint(uint32_t value) override { m_outPoint = value; }
    int32_t count() const override { return m_count; }
    void setCount(int32_t value) override { m_count = value; }
    uint32_t sourceDuration() const { return m_sourceDuration; }

protected:
    void handleBufferFull() override;
    void handlePlayStop() override;

private:
    uint32_t m_sourceDuration = 0;
    int32_t m_count = 0;
    uint32_t m_outPoint = 0;
    bool m_rewind = false;
};

}  // namespace kernel::content
