/*
 * Holds the settings of a video shape, announces their changes, and draws the shape's outline as a
 * rectangle. The setters send their event even when the value stays the same. The content model is
 * looked up by logical name on first need, and the item id and original size are taken from it
 * when it is found.
 */
#include "riaFramework/data/ShapeVideo.h"

#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/utils/FormattingUtils.h"

namespace riaFramework::data {

using events::ShapeEvent;

ShapeVideo::ShapeVideo()
{
    setStroke(utils::FormattingUtils::createStroke(0, 0, 0));
    // Requests the first drawing; draw() takes the request back.
    setShouldRedraw(true);
}

ShapeVideo::~ShapeVideo() = default;

const std::vector<std::string>& ShapeVideo::transferableProperties() const
{
    static const std::vector<std::string> names =
        transferablePropertiesWith({"volume", "mute", "showPlayer", "usePseudoStreaming", "useThumbnail"});
    return names;
}

void ShapeVideo::setIsLoadingAsset(bool value)
{
    m_isLoadingAsset = value;
    // Only the end of loading is announced; its start changes the flag silently.
    if (!value)
        dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED));
}

void ShapeVideo::setInPoint(uint32_t value)
{
    m_inPoint = value;
    dispatchEvent(ON_IN_POINT_CHANGED);
}

void ShapeVideo::setOutPoint(uint32_t value)
{
    m_outPoint = value;
    dispatchEvent(ON_OUT_POINT_CHANGED);
}

void ShapeVideo::setVolume(double value)
{
    m_volume = value;
    dispatchEvent(ON_VOLUME_CHANGED);
}

void ShapeVideo::setMute(bool value)
{
    m_mute = value;
    dispatchEvent(ON_MUTE_CHANGED);
}

void ShapeVideo::setShowPlayer(bool value)
{
    m_showPlayer = value;
    dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED));
}

void ShapeVideo::setUseThumbnail(bool value)
{
    m_useThumbnail = value;
    dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED));
}

void ShapeVideo::setLoadVideo(bool value)
{
    m_loadVideo = value;
    // Sent for false as well, so listeners have to read the flag to know which way it went.
    dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::LOAD_ASSET));
}

std::shared_ptr<kernel::contentModels::VideoModel> ShapeVideo::model() const
{
    // Only a model that was found is kept. After a failed lookup the pointer stays null, and the
    // next call tries again.
    if (!m_model)
        m_model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::VideoModel>(
            m_logicalName);
    return m_model;
}

double ShapeVideo::contentItemId() const
{
    // Here -1 means not known yet. It is also what callers get while no model is found, and the
    // next call asks again.
    if (m_contentItemId == -1)
        if (auto found = model())
            m_contentItemId = found->contentItemId();
    return m_contentItemId;
}

double ShapeVideo::orgWidth() const
{
    auto found = model();
    return found ? found->floatObstacleModel().orgWidth() : ShapeBasic::orgWidth();
}

double ShapeVideo::orgHeight() const
{
    auto found = model();
    return found ? found->floatObstacleModel().orgHeight() : ShapeBasic::orgHeight();
}

void ShapeVideo::preDraw()
{
    // Without this, each drawing would add another outline to the path. A box at 10, 20 of size
    // 100 by 50 runs through (110, 20), (110, 70) and (10, 70) back to its start.
    clear();
    Geometry::moveTo(x(), y());
    lineTo(x() + width(), y());
    lineTo(x() + width(), y() + height());
    lineTo(x(), y() + height());
    lineTo(x(), y());
}

void ShapeVideo::draw(platform::display::Graphics& graphics, const std::optional<platform::display::geom::Rectangle>& rect)
{
    setShouldRedraw(false);
    preDraw();
    // Without a rectangle from the caller, the shape's own bounds are used.
    Geometry::draw(graphics, rect ? rect : std::optional(bounds()));
}

void ShapeVideo::accept(IShapeVisitor& visitor)
{
    visitor.visitVideo(std::static_pointer_cast<ShapeVideo>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeVideo::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = std::dynamic_pointer_cast<ShapeVideo>(target);
    // A target of another kind is left untouched and a new video is made, so callers have to use
    // the returned shape.
    if (!copy)
        copy = std::make_shared<ShapeVideo>();
    copy->setX(x());
    copy->setY(y());
    copy->setWidth(width());
    copy->setHeight(height());
    ShapeBasic::clone(copy);
    copy->setLogicalName(m_logicalName);
    copy->setSource(m_source);
    // These setters send their events on the copy, so listeners already attached to a target hear
    // them while it is only partly filled.
    copy->setInPoint(m_inPoint);
    copy->setOutPoint(m_outPoint);
    copy->setVolume(m_volume);
    copy->setMute(m_mute);
    copy->setShowPlayer(m_showPlayer);
    copy->setUsePseudoStreaming(m_usePseudoStreaming);
    copy->setUseThumbnail(m_useThumbnail);
    // The copy gets a stroke of its own, so later changes to one do not show in the other.
    copy->setStroke(utils::FormattingUtils::cloneStroke(stroke()));
    copy->setPatternType(m_patternType);
    copy->setDecorators(decorators());
    copy->m_effects = m_effects;
    return copy;
}

}  // namespace riaFramework::data
