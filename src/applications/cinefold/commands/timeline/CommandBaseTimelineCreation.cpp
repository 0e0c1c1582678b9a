/*
 * Supplies the steps from which insert, copy and delete edits are built, on two sides: the track
 * with its items, and the canvas with its layers. Track steps go through the timeline container
 * and also keep the active clip and the preview in line with what was removed. Canvas steps reach
 * the current slide through the slide manager, which setFactory must have supplied; until then
 * they find no layer. Canvas layers are looked up by name, and derived commands use a clip's uid
 * as that name.
 */
#include "applications/cinefold/commands/timeline/CommandBaseTimelineCreation.h"

#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/Variant.h"
#include "platform/display/DisplayObject.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/views/ArtCanvas.h"

namespace applications::cinefold::commands {

using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;

namespace {

// Gives the current slide's canvas, or null when the manager or the slide is absent, so callers
// need a single check.
std::shared_ptr<riaFramework::views::ArtCanvas> canvasOf(managers::MovieSlideManager* bridge)
{
    if (!bridge)
        return nullptr;
    const auto slide = bridge->currentSlide();
    return slide ? slide->view() : nullptr;
}

// Searches only the current slide's canvas; a layer of the same name on another slide is not
// found.
std::shared_ptr<riaFramework::data::LayerObject> layerOf(managers::MovieSlideManager* bridge, const std::string& name)
{
    const auto canvas = canvasOf(bridge);
    if (!canvas)
        return nullptr;
    const auto& layers = canvas->layersMap();
    const auto found = layers.find(name);
    return found == layers.end() ? nullptr : found->second;
}

}  // namespace

CommandBaseTimelineCreation::CommandBaseTimelineCreation(Track track, MediaClipPtr clip, int32_t index)
    : CommandBaseVisual(std::move(track)), m_index(index), m_mediaClip(std::move(clip))
{
}

// The base class gets the factory first. The manager is kept as a plain pointer, so it must
// outlive its use here, and it becomes null for a null factory or a slide manager of another type.
void CommandBaseTimelineCreation::setFactory(FrameworkFactory* factory)
{
    CommandBaseVisual::setFactory(factory);
    m_movieSlideManager
        = factory ? dynamic_cast<managers::MovieSlideManager*>(factory->slideManager().get()) : nullptr;
}

void CommandBaseTimelineCreation::addMediaClipAt(const MediaClipPtr& clip, int32_t index, const Bitmap& thumbnail,
    const std::optional<platform::codecs::Bytes>& waveform, const std::string& waveformURL)
{
    if (!m_timeline || !clip)
        return;
    // The lock is read at each insertion, so a clip put back by undo follows its layer's present
    // state. A clip whose layer is not found keeps the lock it had.
    if (const auto layer = managers::LayerManager::getInstance().getLayer(clip->layerId()))
        clip->setIsLocked(layer->lock());
    // The view's own dispatcher, its display object: the view has more than one dispatcher contract among its bases.
    platform::core::IEventDispatcher* owner = dynamic_cast<platform::display::DisplayObject*>(m_timeline->resourceViewer());
    // The track stores items, not clips; clipAt later unwraps the clip from this item. Without a
    // tracks view the owner is null.
    const auto item = std::make_shared<kernel::dataModel::DataItem>(owner, clip);
    // A missing waveform is passed on as empty bytes.
    m_timeline->addItemAt(
        platform::core::Variant::native(item), index, thumbnail, waveform.value_or(platform::codecs::Bytes{}), waveformURL);
}

void CommandBaseTimelineCreation::removeMediaClipAt(const MediaClipPtr& clip, int32_t index)
{
    if (!m_timeline)
        return;
    // The item is removed by index alone, without comparing it to the clip, so the caller must
    // pass the index at which this clip stands now. The clip serves only the clean-up that
    // follows.
    m_timeline->removeItemAt(index);
    auto& model = data::ModelLocator::getInstance();
    // The model would otherwise go on naming a clip that is no longer on the track as the active
    // one.
    if (clip && model.activeClip() == clip)
        model.setActiveClip(nullptr);
    if (clip && !isGraphics(*clip))
        if (auto* viewer = m_timeline->resourceViewer())
            viewer->removeMediaElement(clip->logicalName());
}

void CommandBaseTimelineCreation::removeMediaClip(const MediaClipPtr& clip)
{
    if (!m_timeline || !clip)
        return;
    // The index is searched at the time of removal, so the clip is found even if other edits have
    // moved it.
    const int32_t index = indexOf(clip);
    if (index >= 0)
        removeMediaClipAt(clip, index);
}

void CommandBaseTimelineCreation::insertByThumbnailRule(const MediaClipPtr& clip, int32_t index,
    const Bitmap& thumbnail)
{
    // The clip must not be null here, as its content type is read before addMediaClipAt makes its
    // own check.
    if (isSound(*clip)) {
        const auto sound
            = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::SoundModel>(
                clip->logicalName());
        // A sound without a model or with an empty waveform address falls through to the plain
        // insertion below, like other clips.
        if (sound && !sound->waveFormURL().empty()) {
            addMediaClipAt(clip, index, thumbnail, sound->waveFormByteArray(), sound->waveFormURL());
            return;
        }
    }
    addMediaClipAt(clip, index, thumbnail);
}

// Gives null when no such model is found.
CommandBaseTimelineCreation::Bitmap CommandBaseTimelineCreation::modelThumbnail(const std::string& logicalName)
{
    const auto model
        = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
            logicalName);
    return model ? model->thumbnailBitmapData() : nullptr;
}

bool CommandBaseTimelineCreation::canvasLayerExists(const std::string& layerName) const
{
    return layerOf(m_movieSlideManager, layerName) != nullptr;
}

// The returned list shares ownership of the views, so they outlive the removal of their layer and
// undo or redo can put the same views back. A missing layer gives an empty list, which looks the
// same as a layer without shapes; callers that must tell them apart ask canvasLayerExists first.
CommandBaseTimelineCreation::ShapeViews CommandBaseTimelineCreation::saveLayer(const std::string& layerName) const
{
    const auto layer = layerOf(m_movieSlideManager, layerName);
    return layer ? layer->shapes() : ShapeViews{};
}

void CommandBaseTimelineCreation::hideLayer(const std::string& layerName) const
{
    if (const auto canvas = canvasOf(m_movieSlideManager))
        canvas->hideLayer(layerName);
}

CommandBaseTimelineCreation::Bitmap CommandBaseTimelineCreation::layerThumbnail(const std::string& layerName) const
{
    return m_movieSlideManager ? m_movieSlideManager->getLayerThumbnail(layerName) : nullptr;
}

}  // namespace applications::cinefold::commands
