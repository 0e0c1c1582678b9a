/*
 * Maps one clip timeline onto repeated plays of a shorter source. A time is the loop count times
 * the source duration plus the time inside the source. When the source stops before the out point,
 * handlePlayStop only marks a rewind, and the next handleBufferFull performs it.
 */
#include "kernel/content/ContentVideoLoopable.h"

#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"

namespace kernel::content {

ContentVideoLoopable::ContentVideoLoopable(std::string logicalName, StreamPtr stream, int width, int height)
    : ContentVideo(std::move(logicalName), std::move(stream), width, height)
{
    // Asks the getter because the parameter of the same name has been moved from. Without a model
    // the duration stays 0, and positions are then those of the plain video.
    auto model = dataModel::ObjectFactory::getObjectByLogicalNameAs<contentModels::VideoModel>(this->logicalName());
    if (model)
        m_sourceDuration = model->duration();
}

uint32_t ContentVideoLoopable::position() const
{
    // With a 5000 ms source, count 2 and 1200 ms into the source, this gives 11200.
    return ContentVideo::position() + static_cast<uint32_t>(m_count) * m_sourceDuration;
}

uint32_t ContentVideoLoopable::getPosition() const
{
    return ContentVideo::getPosition() + static_cast<uint32_t>(m_count) * m_sourceDuration;
}

void ContentVideoLoopable::setPosition(uint32_t value)
{
    // Avoids dividing by zero when the duration is unknown.
    if (m_sourceDuration == 0) {
        ContentVideo::setPosition(value);
        return;
    }
    // For a 5000 ms source, 12500 becomes count 2 and a seek to 2500. The count is set first so
    // that position() is right for anything that reads it during the seek.
    m_count = static_cast<int32_t>(value / m_sourceDuration);
    ContentVideo::setPosition(value % m_sourceDuration);
}

void ContentVideoLoopable::updatePosition(uint32_t, uint32_t outPoint)
{
    m_outPoint = outPoint;
    m_count = 0;
}

void ContentVideoLoopable::handlePlayStop()
{
    // With a 5000 ms source and an out point of 12000, the stops near 5000 and 10000 rewind and
    // the one near 15000 ends play.
    if (position() >= m_outPoint) {
        ContentVideo::handlePlayStop();
        return;
    }
    m_rewind = true;
}

void ContentVideoLoopable::handleBufferFull()
{
    ContentVideo::handleBufferFull();
    if (!m_rewind)
        return;
    // Cleared before the seek, so a buffer-full report caused by the seek does not count a second
    // loop.
    m_rewind = false;
    ++m_count;
    previousTime = -1;
    // Calls the base version on purpose: this class's setPosition(0) would set the loop count back
    // to 0.
    ContentVideo::setPosition(0);
}

}  // namespace kernel::content
