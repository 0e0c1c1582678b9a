/*
 * Starts loading the videos on the canvas layers of the given clips and reports start, progress
 * and completion as events. loadVideosByClips puts the thumbnail-only shapes into m_pending and
 * listens for their assets. Each arrival removes its entry, and once the map is empty the timer
 * stops and completion is dispatched. In between, the timer computes progress from m_total and the
 * bytes of the videos still pending.
 */
#include "applications/cinefold/managers/timeline/SVGVideoManager.h"

#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "foundation/utils/BasicEvent.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerEvent.h"
#include "platform/vector/VideoStream.h"
#include "riaFramework/controllers/ShapeViewVideoController.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/ShapeViewVideo.h"

namespace applications::cinefold::managers {

using riaFramework::events::ShapeEvent;

namespace {

// A function-local static, so the pointer exists before its first use by either getInstance or
// setInstance.
std::shared_ptr<SVGVideoManager>& holder()
{
    static std::shared_ptr<SVGVideoManager> instance;
    return instance;
}

}  // namespace

SVGVideoManager& SVGVideoManager::getInstance()
{
    auto& instance = holder();
    if (!instance)
        instance = std::make_shared<SVGVideoManager>();
    return *instance;
}

void SVGVideoManager::setInstance(std::shared_ptr<SVGVideoManager> value)
{
    holder() = std::move(value);
}

// The sequence manager is read once, so one registered later is not seen by this instance.
SVGVideoManager::SVGVideoManager() : m_smil(SMILManagerRegistry::instance().smil()) {}

SVGVideoManager::~SVGVideoManager()
{
    for (auto& [key, entry] : m_pending)
        entry.first->removeEventListener(ShapeEvent::SHAPE_ASSET_ADDED, this, &SVGVideoManager::onShapeAssetAdded);
    if (m_timer) {
        m_timer->removeEventListener(platform::runtime::TimerEvent::TIMER, this, &SVGVideoManager::onProgressTick);
        m_timer->stop();
    }
}

void SVGVideoManager::loadVideosByClips(const std::vector<kernel::content::MediaClipPtr>& clips)
{
    // An empty list sends no start event and starts no timer, but still reaches testCompletion,
    // which reports completion at once if nothing is pending.
    if (!clips.empty()) {
        dispatchEvent(platform::core::Event::make(SVG_VIDEOS_START_LOADING));
        dispatchProgress(0);
        if (!m_timer) {
            m_timer = std::make_unique<platform::runtime::Timer>(PROGRESS_INTERVAL_MS);
            m_timer->addEventListener(platform::runtime::TimerEvent::TIMER, this, &SVGVideoManager::onProgressTick);
        }
        if (!m_timer->running())
            m_timer->start();
    }
    auto slide = m_smil ? m_smil->graphicsSlide() : nullptr;
    auto canvas = slide ? slide->view() : nullptr;
    for (const auto& clip : clips) {
        if (!clip || !canvas)
            continue;
        for (const auto& view : canvas->getVideosFromLayer(clip->uid())) {
            auto shape = std::dynamic_pointer_cast<riaFramework::data::ShapeVideo>(view->shape());
            // The map check keeps a shape that is already pending from getting a second listener.
            // Shapes not limited to a thumbnail are not waited for.
            if (!shape || !shape->useThumbnail() || m_pending.count(shape.get()))
                continue;
            m_pending[shape.get()] = {shape, view};
            shape->addEventListener(ShapeEvent::SHAPE_ASSET_ADDED, this, &SVGVideoManager::onShapeAssetAdded);
        }
        // Called after the listeners are in place, so an asset that arrives during this call is
        // still noticed.
        canvas->loadVideos(clip->uid());
    }
    // Counts what is pending now, including videos left from an earlier load but not those that
    // have already arrived.
    m_total = static_cast<int32_t>(m_pending.size());
    testCompletion();
}

void SVGVideoManager::onShapeAssetAdded(platform::core::Event& event)
{
    auto* source = dynamic_cast<riaFramework::data::ShapeVideo*>(event.currentTarget());
    auto found = source ? m_pending.find(source) : m_pending.end();
    if (found == m_pending.end())
        return;
    // Keeps the shape alive after its map entry is erased.
    const auto shape = found->second.first;
    shape->removeEventListener(ShapeEvent::SHAPE_ASSET_ADDED, this, &SVGVideoManager::onShapeAssetAdded);
    m_pending.erase(found);
    testCompletion();
}

void SVGVideoManager::testCompletion()
{
    if (!m_pending.empty())
        return;
    if (m_timer)
        m_timer->stop();
    m_total = 0;
    dispatchEvent(platform::core::Event::make(SVG_VIDEOS_LOADED));
}

std::optional<double> SVGVideoManager::loadedFraction(const riaFramework::views::shapes::ShapeViewVideo& view) const
{
    auto controller = std::dynamic_pointer_cast<riaFramework::controllers::ShapeViewVideoController>(view.controller());
    const auto& stream = controller ? controller->videoStream() : nullptr;
    // Written as a negated comparison so that a NaN total is turned away as well as zero.
    if (!stream || !(stream->bytesTotal() > 0))
        return std::nullopt;
    return stream->bytesLoaded() / stream->bytesTotal();
}

void SVGVideoManager::onProgressTick(platform::core::Event&)
{
    // Also protects the division below from a zero total.
    if (m_total <= 0)
        return;
    double sum = 0;
    for (const auto& [key, entry] : m_pending)
        if (auto fraction = loadedFraction(*entry.second))
            sum += *fraction;
    // Videos no longer pending count as 1 each. With a total of 4 and two pending, one half loaded
    // and one of unknown size, the sum is 0.5 + 2 and the progress is 0.625.
    sum += m_total - static_cast<int32_t>(m_pending.size());
    dispatchProgress(sum / m_total);
}

void SVGVideoManager::dispatchProgress(double value)
{
    dispatchEvent(std::make_shared<foundation::utils::BasicEvent>(
        SVG_VIDEOS_LOADING_PROGRESS, platform::core::Variant::object({{"value", value}})));
}

}  // namespace applications::cinefold::managers
