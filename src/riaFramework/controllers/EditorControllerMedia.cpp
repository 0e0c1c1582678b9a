// The editor controller's media side: items added by the host or dropped on the canvas become shapes, backgrounds
// or themes, and an item dropped after resting a second on a shape replaces that shape in one undo step.
#include "riaFramework/controllers/EditorController.h"

#include "TransformTool/TransformTool.h"
#include "riaFramework/common/gui/cursorManager/RIACursorManager.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/riaFramework/commands/MacroCommand.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/assets/GIFSprite.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/ThemeModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "foundation/utils/BasicEvent.h"
#include "kernel/assets/AssetContent.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/media/MovieClip.h"
#include "platform/runtime/Timer.h"
#include "platform/ui/CursorManager.h"
#include "platform/ui/DragEvent.h"
#include "platform/ui/DragManager.h"
#include "platform/ui/Scroller.h"
#include "gui/interfaces/IContentBrowser.h"
#include "riaFramework/commands/BackgroundCommands.h"
#include "riaFramework/commands/CreateShapeCommands.h"
#include "riaFramework/commands/DeleteCommand.h"
#include "riaFramework/commands/UpdateThemeCommand.h"
#include "riaFramework/data/IStrokeable.h"
#include "riaFramework/data/ShapeActiveArea.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/managers/IThemeSlideManager.h"
#include "riaFramework/managers/DrawingManager.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "platform/core/ErrorEvent.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/MouseCursor.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewButton.h"
#include "riaFramework/views/shapes/IShapeViewCharacter.h"
#include "riaFramework/views/shapes/IShapeViewImage.h"

#include <cmath>
#include <limits>

namespace riaFramework::controllers {

using foundation::utils::logging::CustomLogger;
using kernel::assets::AssetManager;
using platform::core::Event;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr uint32_t GLOW_COLOR = 0xE8BB72;
constexpr int32_t BACKGROUND_PICTURE_AND_ZOOM = 12;
// A sound brings no picture to take a size from, so its shape gets this fixed one.
constexpr double AUDIO_WIDTH = 44;
constexpr double AUDIO_HEIGHT = 21.1;

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Decides by the content type which of two ways the media takes. A stream has no display container
// and is judged by its length; other content arrives as a container whose first child is shown.
bool isStream(const kernel::assets::AssetObject& asset)
{
    return contains(asset.contentType(), "content_video") || contains(asset.contentType(), "content_sound");
}

std::shared_ptr<platform::display::DisplayObjectContainer> containerOf(const platform::core::Variant& detail)
{
    return kernel::assets::AssetContent::displayAs<platform::display::DisplayObjectContainer>(detail);
}

// The deletion of a shape and the creation of the one that takes its place in the z-order, as one step.
class ReplaceShapeCommand : public foundation::riaFramework::commands::MacroCommand {
    PLATFORM_CLASS_NAME("riaFramework.controllers::ReplaceShapeCommand", foundation::riaFramework::commands::MacroCommand)
public:
    // The base is initialized before the members, so the list receives its own copy of the
    // creation before std::move hands the parameter to m_creation.
    ReplaceShapeCommand(std::shared_ptr<commands::DeleteCommand> deletion,
        std::shared_ptr<commands::CommandBaseSingle> creation, std::weak_ptr<views::ArtCanvas> canvas, int index)
        : MacroCommand({deletion, creation}), m_creation(std::move(creation)), m_canvas(std::move(canvas)),
          m_index(index)
    {
    }

    // When both steps succeed, the new view is moved to the index the old one had, wherever the
    // creation put it. If the creation made no view, or the view is not on the canvas, the order
    // is left alone and the command still counts as done.
    bool execute() override
    {
        if (!MacroCommand::execute())
            return false;
        auto canvas = m_canvas.lock();
        if (canvas && m_creation->shapeView() && canvas->indexOf(m_creation->shapeView()) >= 0) {
            canvas->setItemIndex(m_creation->shapeView(), m_index);
            canvas->arrangeCollection();
        }
        return true;
    }

private:
    // Kept beside the base's list because the new view can be asked for only after the creation
    // has run.
    std::shared_ptr<commands::CommandBaseSingle> m_creation;
    // Held weakly, so that a command kept for undo does not keep the canvas alive.
    std::weak_ptr<views::ArtCanvas> m_canvas;
    int m_index;
};

}  // namespace

void EditorController::addBackground(const std::string& logicalName)
{
    // The flag outlasts this call because loading may finish later: showMedia reads and clears it,
    // and refuseMedia clears it when nothing comes of the item.
    m_isBackgroundAdded = true;
    addImage(logicalName);
}

// A model whose content is not parsed yet makes a detour: loading it fully ends in onModelUpdate,
// which then calls loadMedia. A name without a model goes straight to loadMedia, which refuses it
// if the asset cache does not know it either.
void EditorController::loadAddedMedia(const std::string& logicalName)
{
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
        logicalName);
    if (model && !model->contentParsed()) {
        // A proxy: its full model is read first.
        model->addListener(kernel::contentModels::AbstractMediaModel::DATA_MODEL_PARSED,
            guarded(&EditorController::onModelUpdate));
        // The listener is in place before this call, so a model that finishes at once is not
        // missed.
        kernel::contentModels::ContentModelLoader::loadFullMediaModel(model->uid());
        return;
    }
    loadMedia(logicalName);
}

void EditorController::onModelUpdate(Event& event)
{
    auto* model = dynamic_cast<kernel::contentModels::AbstractMediaModel*>(event.currentTarget());
    if (!model)
        return;
    // Removed on the first report, so a later parse of the same model does not add the media
    // again.
    model->removeListener(
        kernel::contentModels::AbstractMediaModel::DATA_MODEL_PARSED, guarded(&EditorController::onModelUpdate));
    loadMedia(model->logicalName());
}

// Starts the load and notes what the media is to replace. The way on leads through onAssetLoaded
// to showMedia or showGIFMedia, or to refuseMedia. A busy cursor set here is taken off by
// stopWaitingFor, or directly below when the stream cannot be opened.
void EditorController::loadMedia(const std::string& logicalName)
{
    auto& assets = AssetManager::getInstance();
    auto asset = assets.getAssetFromCache(logicalName);
    if (!asset) {
        refuseMedia(logicalName, "no media asset has that name");
        return;
    }
    // The view marked now is the one the media replaces when it arrives, if it is still there then.
    m_pendingLoads[logicalName] = m_shapeUnderDropPoint;
    // This shortcut is for streams alone: other media need the container that comes with the
    // loaded event, even if the asset is loaded already.
    if (isStream(*asset) && asset->isLoaded()) {
        showMedia(logicalName);
        return;
    }
    const std::string type = AssetManager::eventLoadedName(logicalName);
    // Registered before loadAsset, so that a load reporting at once still finds its listener.
    assets.addListener(type, guarded(&EditorController::onAssetLoaded));
    platform::ui::CursorManager::instance().setBusyCursor();
    auto content = assets.loadAsset(logicalName);
    if (isStream(*asset)) {
        // A stream reports its end or its failure on itself; it is checked before a shape is made for it.
        auto* stream = dynamic_cast<platform::core::IEventDispatcher*>(kernel::assets::AssetContent::stream(content).get());
        // No entry exists in m_pendingStreams yet, so the listener and the cursor are taken back
        // by hand here.
        if (!stream) {
            assets.removeListener(type, guarded(&EditorController::onAssetLoaded));
            platform::ui::CursorManager::instance().removeBusyCursor();
            refuseMedia(logicalName, "its stream could not be opened");
            return;
        }
        // The stream can report after this controller is gone. The weak pointer to m_alive lets
        // the callback find that out before it touches the controller.
        auto alive = std::weak_ptr<bool>(m_alive);
        auto failed = platform::core::Listener::of([this, alive, logicalName](Event&) {
            if (!alive.lock())
                return;
            stopWaitingFor(logicalName);
            m_pendingLoads.erase(logicalName);
            refuseMedia(logicalName, "its stream failed to load");
        });
        // Remembered together with the stream, so that stopWaitingFor can remove the same listener
        // from both failure events.
        m_pendingStreams[logicalName] = {stream, failed};
        stream->addListener(platform::core::ErrorEvent::IO_FAILURE, failed);
        stream->addListener(platform::core::ErrorEvent::SECURITY_FAILURE, failed);
    }
}

// Takes back what loadMedia set up for one name, after success as well as failure. Media that are
// not streams have no entry in m_pendingStreams, and for them just the asset listener and the busy
// cursor go.
void EditorController::stopWaitingFor(const std::string& logicalName)
{
    auto& assets = AssetManager::getInstance();
    assets.removeListener(AssetManager::eventLoadedName(logicalName), guarded(&EditorController::onAssetLoaded));
    if (auto found = m_pendingStreams.find(logicalName); found != m_pendingStreams.end()) {
        // Stream and listener are copied out first, because erasing the entry destroys what found
        // refers to.
        auto [stream, listener] = found->second;
        m_pendingStreams.erase(found);
        stream->removeListener(platform::core::ErrorEvent::IO_FAILURE, listener);
        stream->removeListener(platform::core::ErrorEvent::SECURITY_FAILURE, listener);
    }
    platform::ui::CursorManager::instance().removeBusyCursor();
}

// Receives the end of a load and sorts the result: failed loads and streams without length are
// refused, GIFs go to showGIFMedia and the rest to showMedia. Content without children is passed
// on and refused later, in commandForContent.
void EditorController::onAssetLoaded(Event& event)
{
    // The logical name is what follows the first seven characters of the event type, so this
    // number has to agree with the type that AssetManager::eventLoadedName builds.
    const std::string logicalName = event.type().substr(7);
    // Done before the result is looked at, so the listeners and the busy cursor are released on
    // every path below.
    stopWaitingFor(logicalName);
    auto asset = AssetManager::getInstance().getAssetFromCache(logicalName);
    if (!asset || !asset->isLoaded()) {
        // A failed load hands out a placeholder picture: nothing is made of it.
        m_pendingLoads.erase(logicalName);
        refuseMedia(logicalName, "it could not be loaded or decoded");
        return;
    }
    auto* detail = dynamic_cast<foundation::utils::BasicEvent*>(&event);
    if (isStream(*asset)) {
        // A stream that downloaded but never told its length is no media.
        auto stream = detail ? kernel::assets::AssetContent::stream(detail->detail()) : nullptr;
        // Written as a negated comparison so that a length of NaN is refused as well as zero or
        // less; a plain "<= 0" would let NaN through.
        if (!stream || !(stream->length() > 0)) {
            m_pendingLoads.erase(logicalName);
            refuseMedia(logicalName, "it holds no playable media");
            return;
        }
        showMedia(logicalName);
        return;
    }
    auto container = detail ? containerOf(detail->detail()) : nullptr;
    // A GIF is recognized by the first child and handled apart, because its display object reports
    // its own "loaded" event later and the size is settled only then.
    if (container && container->numChildren() > 0)
        if (auto gif = std::dynamic_pointer_cast<kernel::assets::GIFSprite>(container->getChildAt(0))) {
            showGIFMedia(logicalName, gif->data().value_or(std::vector<uint8_t>{}));
            return;
        }
    showMedia(logicalName, container);
}

// The common end for media that cannot be used. Clearing the flag keeps the next ordinary item
// from being taken for a background.
void EditorController::refuseMedia(const std::string& logicalName, const std::string& why)
{
    CustomLogger::getInstance(this).warn("Media \"" + logicalName + "\" is not added: " + why);
    m_isBackgroundAdded = false;
}

// Moves the view noted at the start of the load into m_replacementTarget and uses the note up.
// False means the item is to be dropped. A note holding null leaves the target empty, which makes
// the item a plain addition, and a name without a note returns true and leaves the target as it
// was.
bool EditorController::takeReplacementTarget(const std::string& logicalName)
{
    auto found = m_pendingLoads.find(logicalName);
    if (found == m_pendingLoads.end())
        return true;
    auto marked = found->second;
    m_pendingLoads.erase(found);
    m_replacementTarget = marked;
    // The view marked when the item came is the one it replaces; when that view is gone the item is dropped.
    if (marked && (!m_canvas || m_canvas->indexOf(marked) < 0)) {
        refuseMedia(logicalName, "the shape it was to replace is gone");
        m_replacementTarget.reset();
        return false;
    }
    return true;
}

// Turns loaded media into a background change or a shape. The replacement target is set just for
// the time of makeShape and is empty again afterwards. Null is returned for a background, for a
// dropped item and where no new shape was made.
EditorController::ShapeViewPtr EditorController::showMedia(
    const std::string& logicalName, const std::shared_ptr<platform::display::DisplayObjectContainer>& container)
{
    if (m_isBackgroundAdded) {
        m_pendingLoads.erase(logicalName);
        invoke(std::make_shared<commands::ChangeBackgroundPropertiesCommand>(
            nullptr, nullptr, 0, logicalName, BACKGROUND_PICTURE_AND_ZOOM));
        m_isBackgroundAdded = false;
        return nullptr;
    }
    if (!takeReplacementTarget(logicalName))
        return nullptr;
    auto view = makeShape(logicalName, container);
    m_replacementTarget.reset();
    if (view)
        if (auto* shape = dynamic_cast<data::ShapeBasic*>(view->shape().get())) {
            // The minimum size comes first, because the placing works with the final width and
            // height.
            setMinimumSizeForContent(*shape);
            correctDropPosition(*shape);
        }
    // Cleared last: correctDropPosition above reads it to leave a shape alone that has taken over
    // another one's place.
    m_replacing = false;
    return view;
}

// Chooses the command that creates the shape. A null result does not always mean refusal: a
// changed background and a new button skin are finished here and need no creation. The child is
// filled in only for content that is no stream, and callers take a null child to mean that there
// is no loaded picture.
std::shared_ptr<commands::CommandBaseSingle> EditorController::commandForContent(
    const std::string& logicalName, const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
    std::shared_ptr<platform::display::DisplayObject>& child)
{
    auto asset = AssetManager::getInstance().getAssetFromCache(logicalName);
    if (!asset)
        return nullptr;
    if (isStream(*asset)) {
        auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalName(logicalName);
        // The size comes from the video's model, since a stream offers no child to measure.
        if (auto video = std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(model))
            return std::make_shared<commands::CreateVideoCommand>(
                logicalName, video->floatObstacleModel().orgWidth(), video->floatObstacleModel().orgHeight());
        if (std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(model))
            return std::make_shared<commands::CreateAudioShapeCommand>(logicalName, 0, 0, AUDIO_WIDTH, AUDIO_HEIGHT);
        refuseMedia(logicalName, "its stream is neither a video nor a sound");
        return nullptr;
    }
    if (!container || container->numChildren() == 0) {
        refuseMedia(logicalName, "its content is empty");
        return nullptr;
    }
    child = container->getChildAt(0);
    const bool background = contains(logicalName, "_background");
    auto* clip = dynamic_cast<platform::media::MovieClip*>(child.get());
    // The name decides before the number of frames does, so a clip with several frames becomes a
    // background too if its name contains "_background".
    if (background) {
        std::string label = clip && clip->totalFrames() > 1 ? clip->currentFrameLabel() : std::string();
        // An existing background is changed through its own command; a creation command is
        // returned just for a canvas that has none.
        if (m_canvas && m_canvas->backgroundView()) {
            invoke(std::make_shared<commands::ChangeBackgroundPropertiesCommand>(
                nullptr, nullptr, 0, logicalName, BACKGROUND_PICTURE_AND_ZOOM, label));
            return nullptr;
        }
        return std::make_shared<commands::CreateBackgroundImageCommand>(logicalName, container, label);
    }
    // A clip with several frames becomes a character, unless the item replaces a button: then the
    // button stays where it is and takes the clip as a new skin.
    if (clip && clip->totalFrames() > 1) {
        if (auto* button = dynamic_cast<views::shapes::IShapeViewButton*>(m_replacementTarget.get())) {
            button->addNewSkin(std::static_pointer_cast<platform::media::MovieClip>(child));
            return nullptr;
        }
        const auto& modes = clip->modes();
        // The character starts in the clip's first mode, or with an empty mode name if the clip
        // lists none.
        return std::make_shared<commands::CreateCharacterCommand>(logicalName, child->width(), child->height(),
            modes && !modes->empty() ? modes->front() : std::string());
    }
    return std::make_shared<commands::CreateImageCommand>(logicalName, child->width(), child->height());
}

// Creates the shape through an undoable command and then records the content's own size on it.
// Null covers three cases: no command was needed, no command was possible, or the command made no
// view.
EditorController::ShapeViewPtr EditorController::makeShape(
    const std::string& logicalName, const std::shared_ptr<platform::display::DisplayObjectContainer>& container)
{
    std::shared_ptr<platform::display::DisplayObject> child;
    auto command = commandForContent(logicalName, container, child);
    if (!command)
        return nullptr;
    // The new shape shows the content already loaded.
    if (auto* assetCommand = dynamic_cast<commands::ICreateAssetCommand*>(command.get()); assetCommand && child)
        assetCommand->setTempContent(container);
    // A background never takes the place of a marked shape, so its name rules the replacement out.
    if (!invokeCreation(command, logicalName, !contains(logicalName, "_background")))
        return nullptr;
    auto view = command->shapeView();
    // Characters and images keep the size of the loaded child as their original size. This comes
    // after the hand-over in invokeCreation, which may have given the shape a different width and
    // height.
    if (child && view
        && (dynamic_cast<views::shapes::IShapeViewCharacter*>(view.get())
            || dynamic_cast<views::shapes::IShapeViewImage*>(view.get())))
        if (auto* shape = dynamic_cast<data::ShapeBasic*>(view->shape().get())) {
            shape->setOrgWidth(child->width());
            shape->setOrgHeight(child->height());
        }
    return view;
}

// Runs the creation alone, or joined with the deletion of the marked view. Success is judged by
// whether the command has a view afterwards. When a view is replaced, m_replacing stays true on
// return, and the callers clear it.
bool EditorController::invokeCreation(
    const std::shared_ptr<commands::CommandBaseSingle>& command, const std::string& logicalName, bool mayReplace)
{
    if (!m_commandManager)
        return false;
    auto old = mayReplace ? m_replacementTarget : nullptr;
    if (!old) {
        invoke(command);
    } else {
        m_replacing = true;
        // The index has to be read while the old view is still on the canvas; both
        // ReplaceShapeCommand and transferPropertiesIterate use it afterwards.
        m_oldItemIndex = m_canvas ? m_canvas->getItemIndex(old) : 0;
        // The mark goes before the deletion, so that a marked view brought back by an undo does
        // not return with its glow.
        unmarkShapeUnderDropPoint();
        invoke(std::make_shared<ReplaceShapeCommand>(
            std::make_shared<commands::DeleteCommand>(commands::DeleteCommand::Views{old}), command, m_canvas,
            m_oldItemIndex));
        gui::utils::AdvancedCursorManager::instance().removeMode(gui::utils::AdvancedCursorManager::DRAGGING_COPY);
    }
    if (!command->shapeView()) {
        refuseMedia(logicalName, "no shape could be made of it");
        return false;
    }
    // Runs after the command because it needs both views: the old one is gone from the canvas but
    // still held here.
    if (old)
        transferPropertiesIterate(old, command->shapeView());
    return true;
}

// Creates an image of size 0 by 0 and finishes the work when the display object reports "loaded",
// since the real size is not known before. The byte parameter is not used; the content is looked
// up in the asset cache.
EditorController::ShapeViewPtr EditorController::showGIFMedia(
    const std::string& logicalName, const std::vector<uint8_t>&)
{
    auto asset = AssetManager::getInstance().getAssetFromCache(logicalName);
    if (!asset || !containerOf(asset->content()))
        return nullptr;
    if (!takeReplacementTarget(logicalName))
        return nullptr;
    auto command = std::make_shared<commands::CreateImageCommand>(logicalName, 0, 0);
    // A GIF replaces the marked view whatever its name.
    bool made = invokeCreation(command, logicalName, true);
    // The old view is copied out because the members are reset now, while the listener below needs
    // it later.
    auto old = m_replacementTarget;
    m_replacementTarget.reset();
    m_replacing = false;
    if (!made)
        return nullptr;
    auto view = command->shapeView();
    auto* source = dynamic_cast<platform::core::IEventDispatcher*>(view->displayObject());
    if (source) {
        // The listener sits behind a shared pointer so that its own callback can name it and take
        // it off after the first "loaded".
        auto listener = std::make_shared<platform::core::Listener>();
        // The view is held weakly, so waiting for the picture does not keep a deleted view alive;
        // the callback then ends without doing anything.
        auto weakView = std::weak_ptr<views::shapes::IShapeView>(view);
        auto alive = std::weak_ptr<bool>(m_alive);
        *listener = platform::core::Listener::of([this, source, listener, weakView, old, alive](Event&) {
            source->removeListener("loaded", *listener);
            auto loaded = weakView.lock();
            if (!alive.lock() || !loaded)
                return;
            // With the size known, a replacing GIF is fitted into the old view's place again, and
            // a new one is placed at the drop.
            if (old) {
                transferPropertiesIterate(old, loaded);
            } else if (auto* shape = dynamic_cast<data::ShapeBasic*>(loaded->shape().get())) {
                correctDropPosition(*shape);
            }
            // Selecting waits until here, so that the selection is made around the final size and
            // position.
            if (auto* manager = drawing(); manager && manager->autoSelectShape() && m_selectionManager)
                m_selectionManager->processSelection(managers::SelectionManager::ShapeViews{loaded});
        });
        source->addListener("loaded", *listener);
    }
    return view;
}

// In mobile mode, raises the shorter side to the minimum and scales the longer one by the same
// factor. With a minimum of 50, a shape of 20 by 40 becomes 50 by 100. The sides are read before
// either is set, so the order of the setters does not matter.
void EditorController::setMinimumSizeForContent(data::ShapeBasic& shape)
{
    if (!TransformTool::TransformTool::MOBILE_MODE)
        return;
    const double minimum = utils::Defaults::MINIMUM_SIZE_FOR_NEW_SHAPES;
    const double width = shape.width(), height = shape.height();
    if (width < height && width < minimum) {
        shape.setHeight(minimum * height / width);
        shape.setWidth(minimum);
    } else if (height < width && height < minimum) {
        shape.setWidth(minimum * width / height);
        shape.setHeight(minimum);
    }
}

// Hands the old shape's properties to the new one, then fits the new one into the old one's box
// with its own proportions, and last puts it at the old stacking index. Does nothing unless both
// shapes are ShapeBasic. It can run twice for a GIF, the second time with the real size.
void EditorController::transferPropertiesIterate(const ShapeViewPtr& oldView, const ShapeViewPtr& newView)
{
    auto* previous = dynamic_cast<data::ShapeBasic*>(oldView ? oldView->shape().get() : nullptr);
    auto* next = dynamic_cast<data::ShapeBasic*>(newView ? newView->shape().get() : nullptr);
    if (!previous || !next)
        return;
    // The measures are taken before anything is written to the new shape. A size that is NaN, or 0
    // by 0, makes the ratio NaN, and the fitting below is then skipped.
    const double newRatio = next->width() / next->height();
    const double oldRatio = previous->width() / previous->height();
    const double widthDifference = std::abs(next->width() - previous->width());
    const double heightDifference = std::abs(next->height() - previous->height());
    // The old shape decides which properties pass over; a name not handled here is ignored. A
    // stroke passes only if both shapes can have one.
    for (const auto& name : previous->transferableProperties()) {
        if (name == "x")
            next->setX(previous->x());
        else if (name == "y")
            next->setY(previous->y());
        else if (name == "isHorizontalFlip")
            next->setIsHorizontalFlip(previous->isHorizontalFlip());
        else if (name == "isVerticalFlip")
            next->setIsVerticalFlip(previous->isVerticalFlip());
        else if (name == "opacity")
            next->setOpacity(previous->opacity());
        else if (name == "rotation")
            next->setRotation(previous->rotation());
        else if (name == "effects")
            next->setEffects(previous->effects());
        else if (name == "isVisible")
            next->setIsVisible(previous->isVisible());
        else if (name == "transformOptions")
            next->setTransformOptions(previous->transformOptions());
        else if (name == "stroke")
            if (auto* from = dynamic_cast<data::IStrokeable*>(previous))
                if (auto* to = dynamic_cast<data::IStrokeable*>(next))
                    to->setStroke(from->stroke());
    }
    if (!std::isnan(newRatio) && !std::isnan(oldRatio)) {
        // A relatively wider shape takes the old width and is centred vertically. If the old one
        // is 200 by 100 at y 50 and the new one 400 by 100, the result is 200 by 50 at y 50 + (100
        // - 50) / 2 = 75. Otherwise the old height is kept and the shape is centred horizontally;
        // equal ratios end there with no shift.
        if (newRatio > oldRatio) {
            const double width = previous->width();
            const double height = width / newRatio;
            next->setWidth(width);
            next->setHeight(height);
            // Adds to the y that the loop above has set, so the properties must be handed over
            // before the fitting.
            next->setY(next->y() + (previous->height() - height) / 2);
        } else {
            const double height = previous->height();
            const double width = height * newRatio;
            next->setHeight(height);
            next->setWidth(width);
            next->setX(next->x() + (previous->width() - width) / 2);
        }
    }
    auto centreOnPointer = [&] {
        if (!m_canvas)
            return;
        next->setX(m_canvas->mouseX() - next->width() / 2);
        next->setY(m_canvas->mouseY() - next->height() / 2);
    };
    // A NaN here means that one of the sizes was unknown, so there is no old box to fit into and
    // the pointer serves as the centre.
    if (std::isnan(widthDifference) || std::isnan(heightDifference))
        centreOnPointer();
    // If the new shape still has no size it gets 480 by 270, and it is centred once more because
    // the first centring would have computed with NaN.
    if (std::isnan(next->width()) || std::isnan(next->height())) {
        next->setWidth(480);
        next->setHeight(270);
        centreOnPointer();
    }
    if (m_canvas) {
        // Uses the index that invokeCreation stored, so for a late GIF the order is set again when
        // it has loaded.
        m_canvas->setItemIndex(newView, m_oldItemIndex);
        m_canvas->arrangeCollection();
    }
}

void EditorController::onDragEnterEvent(Event& event)
{
    onShapeDragEnter(static_cast<platform::ui::DragEvent&>(event));
}

// Notes the view entered and its stacking index, and starts the delay for a replacement. Entering
// a further shape updates the note but does not restart a running timer, so
// enableReplacingOfShapes works with the latest note when the time is up.
void EditorController::onShapeDragEnter(platform::ui::DragEvent& event)
{
    auto* object = dynamic_cast<platform::display::DisplayObject*>(event.currentTarget());
    // The view is the display object itself, so a shared pointer to it is taken from the object
    // that sent the event.
    auto view = object ? std::dynamic_pointer_cast<views::shapes::IShapeView>(object->shared_from_this()) : nullptr;
    if (!view || !m_canvas)
        return;
    m_currentIndex = m_canvas->getItemIndex(view);
    m_currentShape = view;
    auto shape = view->shape();
    // Active areas and locked shapes do not start the delay.
    if (!shape || dynamic_cast<data::ShapeActiveArea*>(shape.get()) || shape->isLocked())
        return;
    if (!m_replaceTimer) {
        m_replaceTimer = std::make_unique<platform::runtime::Timer>(REPLACE_DELAY, 1);
        m_replaceTimer->addEventListener(
            platform::runtime::TimerEvent::TIMER, this, &EditorController::enableReplacingOfShapes);
        m_replaceTimer->start();
    }
}

// Runs when the delay is over. The noted shape becomes the one to replace if none was marked or if
// it lies higher than the marked one: with a mark at index 3, a shape at 1 changes nothing and one
// at 5 takes the mark.
void EditorController::enableReplacingOfShapes(Event&)
{
    if (m_currentShape && (std::isnan(m_highestIndex) || m_currentIndex > m_highestIndex)) {
        m_shapeUnderDropPoint = m_currentShape;
        m_highestIndex = m_currentIndex;
        // The canvas's background can be marked but gets no glow.
        if (m_canvas && m_shapeUnderDropPoint != m_canvas->backgroundView())
            if (auto* object = m_shapeUnderDropPoint->displayObject()) {
                auto filters = object->filters();
                // The glow goes to the end of the list, the place from which
                // unmarkShapeUnderDropPoint takes a filter off.
                filters.push_back(std::make_shared<platform::display::filters::GlowFilter>(
                    GLOW_COLOR, object->alpha(), 8, 8, 4));
                object->setFilters(filters);
            }
    }
    gui::utils::AdvancedCursorManager::instance().addMode(
        applications::common::gui::cursorManager::RIACursorManager::REPLACE);
    // Dropping the timer lets the next drag-enter start a new delay, as onShapeDragEnter starts
    // one only when there is none.
    stopReplaceTimer();
}

// Does nothing without a timer, so roll-out and drop can call it at any moment.
void EditorController::stopReplaceTimer()
{
    if (!m_replaceTimer)
        return;
    m_replaceTimer->removeEventListener(
        platform::runtime::TimerEvent::TIMER, this, &EditorController::enableReplacingOfShapes);
    m_replaceTimer->stop();
    m_replaceTimer.reset();
}

void EditorController::unmarkShapeUnderDropPoint()
{
    if (m_shapeUnderDropPoint)
        if (auto* object = m_shapeUnderDropPoint->displayObject()) {
            // The list is a copy, so the change takes effect only through setFilters.
            auto filters = object->filters();
            if (!filters.empty()) {
                filters.pop_back();
                object->setFilters(filters);
            }
        }
    m_shapeUnderDropPoint.reset();
    // Lies below every valid index, so even a shape at index 0 can be marked next.
    m_highestIndex = -1;
}

// Drops are taken from a scroller or a content browser; a null initiator fails both casts and is
// turned down.
bool EditorController::isDragInitiatorAllowed(const std::shared_ptr<platform::display::InteractiveObject>& initiator)
{
    return dynamic_cast<platform::ui::Scroller*>(initiator.get())
        || dynamic_cast<gui::interfaces::IContentBrowser*>(initiator.get());
}

// Handles a drop on the canvas: a theme updates the current slide, other media go to
// loadAddedMedia, and a drop without a usable item adds nothing. The cursor clean-up runs on the
// early return as well as at the end.
void EditorController::onArtCanvasDragDrop(platform::ui::DragEvent& event)
{
    m_isMouseDown = false;
    // Stored in the canvas's own coordinates, because the media may arrive long after this event
    // and correctDropPosition needs the point then.
    if (m_canvas)
        m_dropPoint = m_canvas->globalToLocal({event.stageX(), event.stageY()});
    // The marked shape is deliberately not unmarked here: when the model has to be parsed first,
    // loadMedia runs after this drop and still reads the mark.
    auto finish = [this] {
        auto& cursors = gui::utils::AdvancedCursorManager::instance();
        cursors.removeMode(applications::common::gui::cursorManager::RIACursorManager::REPLACE);
        cursors.removeMode(gui::utils::AdvancedCursorManager::HOVER);
        stopReplaceTimer();
    };
    if (!isDragInitiatorAllowed(event.dragInitiator())) {
        finish();
        return;
    }
    auto source = event.dragSource();
    auto items = source ? source->dataForFormat("items") : platform::core::Variant();
    std::string logicalName;
    // Just the first item of the drag counts. A missing list, an empty one or a name that is no
    // string leaves logicalName empty, which ends in the warning below.
    if (items.isArray() && !items.asArray().empty())
        if (auto name = items.asArray().front().get("logicalName"); name.isString())
            logicalName = name.asString();
    auto model = logicalName.empty()
        ? nullptr
        : kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
            logicalName);
    if (!model) {
        CustomLogger::getInstance(this).warn(logicalName.empty()
                ? std::string("A drop without items adds nothing")
                : "A drop of \"" + logicalName + "\" adds nothing: no media model has that name");
    } else if (auto theme = std::dynamic_pointer_cast<kernel::contentModels::ThemeModel>(model)) {
        auto themes = std::dynamic_pointer_cast<managers::IThemeSlideManager>(m_slideManager);
        auto current = m_slideManager ? m_slideManager->currentSlide() : nullptr;
        // A theme is applied only where the slide manager handles themes and the current slide is
        // a theme; elsewhere the drop has no effect.
        if (themes && current && current->isTheme())
            invoke(std::make_shared<commands::UpdateThemeCommand>(themes, theme));
    } else {
        loadAddedMedia(logicalName);
    }
    finish();
}

// An item no larger than the bounds keeps its size and is centred on the drop, even if it then
// reaches over an edge. A larger one is shrunk in proportion so that it stays inside and still has
// the drop at its centre. The arithmetic presupposes a drop inside the bounds.
EditorController::Rectangle EditorController::fitDropped(
    const Rectangle& bounds, const Point& drop, double width, double height)
{
    if (width > bounds.width || height > bounds.height) {
        double left = bounds.x, right = bounds.x + bounds.width;
        double top = bounds.y, bottom = bounds.y + bounds.height;
        double centreX = left + bounds.width / 2, centreY = top + bounds.height / 2;
        // The box is the largest one centred on the drop that the bounds can hold, so the nearer
        // edge sets its size. In bounds of 400 by 300 at the origin, a drop at 100, 100 gives a
        // box of 200 by 200 from 0, 0; a drop at x 300 would start it at 300 - (400 - 300) = 200.
        double boxX = drop.x <= centreX ? left : drop.x - (right - drop.x);
        double boxWidth = drop.x <= centreX ? 2 * (drop.x - left) : 2 * (right - drop.x);
        double boxY = drop.y <= centreY ? top : drop.y - (bottom - drop.y);
        double boxHeight = drop.y <= centreY ? 2 * (drop.y - top) : 2 * (bottom - drop.y);
        // The smaller factor keeps both sides within the box. An item of 800 by 400 in the box of
        // 200 by 200 gives min(0.25, 0.5) = 0.25, so it becomes 200 by 100 and is placed at 0, 50,
        // with its centre on the drop at 100, 100.
        double scale = std::min(boxWidth / width, boxHeight / height);
        double w = width * scale, h = height * scale;
        return {boxX + (boxWidth - w) / 2, boxY + (boxHeight - h) / 2, w, h};
    }
    return {drop.x - width / 2, drop.y - height / 2, width, height};
}

void EditorController::correctDropPosition(data::ShapeBasic& shape)
{
    // A shape that replaces another takes its place from the hand-over.
    if (!m_canvas || m_replacing)
        return;
    Point drop = m_dropPoint.value_or(Point{0, 0});
    // A canvas with its own mouse cursor overrides the stored drop point with the cursor's
    // position; with neither, the origin is used.
    if (const auto& cursor = m_canvas->mouseCursor())
        drop = {cursor->x(), cursor->y()};
    auto box = fitDropped(m_canvas->correctBounds(), drop, shape.width(), shape.height());
    shape.setX(box.x);
    shape.setY(box.y);
    shape.setWidth(box.width);
    shape.setHeight(box.height);
}

}  // namespace riaFramework::controllers
