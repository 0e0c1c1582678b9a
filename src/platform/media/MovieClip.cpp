/*
 * Keeps a movie's frames and redraws the sprite whenever the frame shown changes. Both gotoAndStop
 * forms and the frame listener end in show, which sets m_current and replaces the drawing. The
 * constructors leave at least one frame in the list, so clamping and the looping modulo have a
 * valid range.
 */
#include "platform/media/MovieClip.h"

#include "platform/display/Graphics.h"
#include "platform/runtime/FrameSource.h"

#include <algorithm>

namespace platform::media {

MovieClip::MovieClip(int totalFrames) : m_frames(static_cast<std::size_t>(std::max(1, totalFrames)))
{
}

MovieClip::MovieClip(std::vector<Picture> frames) : m_frames(std::move(frames))
{
    if (m_frames.empty())
        m_frames.emplace_back();
    show(1);
}

MovieClip::~MovieClip() = default;

std::string MovieClip::currentFrameLabel() const
{
    for (const auto& label : m_labels)
        if (label.frame == m_current)
            return label.name;
    return {};
}

const MovieClip::Picture& MovieClip::framePicture(int frame) const
{
    static const Picture none;
    if (frame < 1 || frame > totalFrames())
        return none;
    return m_frames[static_cast<std::size_t>(frame - 1)];
}

void MovieClip::setFirstSceneLabels(std::vector<FrameLabel> labels)
{
    std::erase_if(labels, [&](const FrameLabel& label) { return label.frame < 1 || label.frame > totalFrames(); });
    // Stable, so labels on the same frame keep their given order and currentFrameLabel returns the
    // first of them.
    std::stable_sort(labels.begin(), labels.end(),
        [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
    m_labels = std::move(labels);
}

void MovieClip::setStageSize(double width, double height)
{
    // A negative size becomes 0. The constant comes first, so NaN becomes 0 too.
    m_stageWidth = std::max(0.0, width);
    m_stageHeight = std::max(0.0, height);
}

void MovieClip::gotoAndStop(int frame)
{
    stop();
    show(std::clamp(frame, 1, totalFrames()));
}

bool MovieClip::gotoAndStop(const std::string& label)
{
    for (const auto& entry : m_labels) {
        if (entry.name == label) {
            gotoAndStop(entry.frame);
            return true;
        }
    }
    return false;
}

void MovieClip::play()
{
    // The flag keeps play and stop paired: one listener is added per start, and one removed per
    // stop.
    if (m_playing)
        return;
    m_playing = true;
    addEventListener(runtime::FrameSource::FRAME, this, &MovieClip::onFrame);
}

void MovieClip::stop()
{
    if (!m_playing)
        return;
    m_playing = false;
    removeEventListener(runtime::FrameSource::FRAME, this, &MovieClip::onFrame);
}

void MovieClip::onFrame(core::Event&)
{
    // With 3 frames, 1 gives 2, 2 gives 3, and 3 gives 3 % 3 + 1 = 1.
    if (m_playing && totalFrames() > 1)
        show(m_current % totalFrames() + 1);
}

void MovieClip::show(int frame)
{
    m_current = frame;
    auto& g = graphics();
    // Clearing comes before the null test, so an empty frame wipes the previous picture.
    g.clear();
    const Picture& picture = framePicture(frame);
    if (!picture)
        return;
    g.beginBitmapFill(picture, std::nullopt, false, true);
    g.drawRect(0, 0, picture->width(), picture->height());
    g.endFill();
}

}  // namespace platform::media
