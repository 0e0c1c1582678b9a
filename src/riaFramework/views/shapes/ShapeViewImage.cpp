/*
 * Finds the picture of a shape, loads it and fits it to the shape's box. Setting a shape runs
 * show(), which goes as far as the model and the loader allow and is entered again when a fetch or
 * load ends. An animated GIF takes its own route: bytes from the asset manager, then a decode in
 * the player, with one pending flag shared by all outcomes. Each route ends in showContent(),
 * which records the content's natural size and offset, followed by updatePropertiesFromShape(),
 * which needs those values to work out scale and position.
 */
#include "riaFramework/views/shapes/ShapeViewImage.h"

#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/assets/GIFSprite.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/ErrorEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/media/GIFPlayer.h"
#include "platform/media/MovieClip.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/utils/BitmapReplacement.h"
#include "riaFramework/utils/MatrixHelper.h"
#include "riaFramework/utils/ShapeAssetLoader.h"
#include "platform/runtime/Scheduler.h"
#include "services/rpc/utils/CommonServlets.h"
#include "platform/core/Text.h"

#include <cmath>

namespace riaFramework::views::shapes {

using kernel::assets::AssetContent;
using kernel::assets::AssetManager;
using platform::display::Bitmap;
using platform::display::Sprite;
using ShapeEvent = events::ShapeEvent;

namespace {

// Zero and NaN both count as unset here, so a box width of 200 divided by orOne(0) stays 200 and
// does not become infinite. Other values, negative ones included, pass unchanged.
double orOne(double value)
{
    return value == 0 || std::isnan(value) ? 1 : value;
}

std::shared_ptr<kernel::contentModels::AbstractMediaModel> modelOf(const std::string& logicalName)
{
    return kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
        logicalName);
}

}  // namespace

ShapeViewImage::ShapeViewImage()
    : m_image(std::make_shared<Sprite>())
    , m_border(std::make_shared<ShapeViewBasic>())
    , m_borderModel(std::make_shared<data::ShapeRectangle>())
    , m_player(std::make_shared<platform::media::GIFPlayer>())
{
    // The holder sits at index 0 and the border is added after it, so the border is drawn over the
    // picture.
    m_image->setCacheAsBitmap(true);
    addChildAt(m_image, 0);
    m_borderModel->setGraphicsTargets({m_border});
    m_border->setShape(m_borderModel);
    addChild(m_border);
    // The pointer is taken once, at construction. A view built while the flag is off keeps a null
    // pointer, and its snapshot methods then do nothing, whereas the width limit in
    // updatePropertiesFromShape() reads the flag on each call.
    if (USE_BITMAP_REPLACEMENT)
        m_bitmapReplacement = &utils::BitmapReplacement::instance();
}

ShapeViewImage::~ShapeViewImage()
{
    // The listeners were registered with a plain this pointer, so they are taken off before the
    // view goes. The asset manager and the loader may still be held elsewhere and would otherwise
    // call into a destroyed object.
    listenForGIF(false);
    m_player->removeEventListener(platform::media::GIFPlayer::COMPLETE, this, &ShapeViewImage::onGIFFrame);
    m_player->removeEventListener(platform::core::ErrorEvent::IO_FAILURE, this, &ShapeViewImage::onGIFFailure);
    if (m_assetLoader)
        m_assetLoader->removeEventListener(utils::ShapeAssetLoader::COMPLETE, this, &ShapeViewImage::onLoaderComplete);
}

std::shared_ptr<IShapeView> ShapeViewImage::self()
{
    // Null while no shared pointer owns the view, as during construction.
    return std::dynamic_pointer_cast<IShapeView>(weak_from_this().lock());
}

void ShapeViewImage::setShape(std::shared_ptr<data::IShape> value)
{
    // The cast comes before the move below, which empties value. A shape of another kind leaves
    // m_shape null: the base view still receives it, but no picture is loaded.
    m_shape = std::dynamic_pointer_cast<data::ShapeImage>(value);
    ShapeViewBasic::setShape(std::move(value));
    if (!m_shape)
        return;
    // Each shape gets its own loader. Without this removal, a late completion of the earlier one
    // would run show() for the new shape.
    if (m_assetLoader)
        m_assetLoader->removeEventListener(utils::ShapeAssetLoader::COMPLETE, this, &ShapeViewImage::onLoaderComplete);
    m_assetLoader = std::make_shared<utils::ShapeAssetLoader>();
    m_assetLoader->setView(self());
    m_assetLoader->addEventListener(utils::ShapeAssetLoader::COMPLETE, this, &ShapeViewImage::onLoaderComplete);
    // Comes after the listener is in place, because show() may start the load and a load that
    // completes at once must still be heard.
    show();
}

void ShapeViewImage::onLoaderComplete(platform::core::Event&)
{
    // A completion without content stops here. Calling show() with an empty loader would reach
    // load() again and could go round without end.
    if (m_assetLoader->content())
        show();
}

// Every call starts from the top and returns after the first step that still has to wait.
// setShape() makes the first call; modelReady() and onLoaderComplete() make the later ones, when
// the awaited step is done.
void ShapeViewImage::show()
{
    if (!m_shape)
        return;
    auto model = modelOf(m_shape->logicalName());
    if (!model) {
        createModel();
        return;
    }
    // A sprite handed over with the shape takes the place of a load: once the loader holds it, the
    // still-picture branch below finds content and load() is not reached. It is taken only while
    // nothing is shown and the loader is empty.
    if (!m_content && !m_assetLoader->content())
        if (auto handed = std::dynamic_pointer_cast<Sprite>(m_shape->tempContent()))
            m_assetLoader->setContent(handed);
    // An empty MIME type marks a model that is registered but not filled yet. The shape's flag
    // ends the waiting: modelReady() sets it, so a description that arrives without a type goes on
    // to loading and is not fetched again and again.
    if (!m_shape->modelLoaded() && model->mimeType().empty()) {
        fetchModel();
        return;
    }
    m_shape->setModelLoaded(true);
    if (m_shape->hasGIF()) {
        showGIF();
        return;
    }
    if (const auto& sprite = m_assetLoader->content()) {
        if (sprite->numChildren() == 0)
            return;
        auto content = sprite->getChildAt(0);
        if (auto bitmap = std::dynamic_pointer_cast<Bitmap>(content); bitmap && bitmap->bitmapData()) {
            // The shown bitmap works on a clone, so painting on it leaves the loaded pixels
            // untouched for restoreImageBitmapData(). A shape that already has an original keeps
            // it.
            m_originalBitmapData = bitmap->bitmapData();
            bitmap->setBitmapData(m_originalBitmapData->clone());
            bitmap->setSmoothing(true);
            if (!m_shape->originalBitmapData())
                m_shape->setOriginalBitmapData(m_originalBitmapData);
        }
        // Measured in the content's own coordinates, so a scale already set on the content does
        // not change the result.
        const auto own = content->getBounds(content.get());
        m_shape->setOrgWidth(own.width);
        m_shape->setOrgHeight(own.height);
        showContent(content);
        updatePropertiesFromShape();
        return;
    }
    m_assetLoader->load();
}

// Measures the content in its own coordinates and then makes it the holder's only child. A drawing
// that runs from -10 to 90 across gives an offset of -10 and a width of 100; the placement needs
// both to bring its left edge onto the box. Callers place the content afterwards, since nothing is
// scaled here.
void ShapeViewImage::showContent(const std::shared_ptr<platform::display::DisplayObject>& content)
{
    const auto own = content->getBounds(content.get());
    m_contentOffset = {own.x, own.y};
    m_contentOriginalWidth = own.width;
    m_contentOriginalHeight = own.height;
    content->setCacheAsBitmap(true);
    while (m_image->numChildren() > 0)
        m_image->removeChildAt(0);
    m_image->addChild(content);
    m_content = content;
}

void ShapeViewImage::createModel()
{
    const std::string& logicalName = m_shape->logicalName();
    // The name is encoded so that it stays one query value: "a&b" is sent as "a%26b", where a bare
    // ampersand would start a second parameter.
    const std::string url = services::rpc::utils::CommonServlets::servletLocation() + "content/xml?logicalName=" + platform::core::encodeURIComponent(logicalName);
    kernel::contentModels::ContentModelLoader::createMediaModel("content_image", logicalName, "", url, "");
    // Without a name no model is registered to fetch: the load ends at once.
    if (!modelOf(logicalName)) {
        m_assetLoader->load();
        return;
    }
    fetchModel();
}

void ShapeViewImage::fetchModel()
{
    auto model = modelOf(m_shape->logicalName());
    if (!model)
        return;
    model->setProxy(true);
    m_shape->setIsLoadingAsset(true);
    auto image = std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(model);
    // The request is spared only if an image model is parsed, its media address contains a slash
    // and a width is known from the model or the shape. A parsed model whose address is just
    // "photo.png" is still fetched.
    if (model->contentParsed() && image && model->mediaURL().find('/') != std::string::npos
        && (image->orgWidth() > 0 || data::ShapeBasic::orZero(m_shape->width()) > 0)) {
        modelReady();
        return;
    }
    // The callback holds a plain this pointer. m_alive is owned by the view and ends with it, so a
    // reply that comes after the view is gone fails the lock and is dropped.
    std::weak_ptr<bool> alive = m_alive;
    kernel::contentModels::ContentModelLoader::loadFullMediaModel(model->uid(), [this, alive](const platform::core::Variant&) {
        if (alive.lock())
            modelReady();
    });
}

void ShapeViewImage::modelReady()
{
    // Set before the event, so listeners already see a loaded model, and before show(), which
    // would otherwise fetch once more if the MIME type is still empty.
    m_shape->setModelLoaded(true);
    auto event = std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_MODEL_LOADED);
    event->shape = m_shape;
    event->shapeView = self();
    m_shape->dispatchEvent(event);
    show();
}

// ---- animated GIFs

void ShapeViewImage::listenForGIF(bool on)
{
    // The manager is kept in a member so that the listeners are later removed from the same
    // instance that received them. m_gifLoadedType must be set before switching on; it is cleared
    // when switching off, so a second call with false has no effect.
    if (on)
        m_gifManager = AssetManager::sharedInstance();
    if (!m_gifManager)
        return;
    auto& manager = *m_gifManager;
    if (on) {
        manager.addEventListener(m_gifLoadedType, this, &ShapeViewImage::onGIFLoaded);
        manager.addEventListener(AssetManager::ASSETS_LOADING_ERROR, this, &ShapeViewImage::onGIFLoadingError);
    } else if (!m_gifLoadedType.empty()) {
        manager.removeEventListener(m_gifLoadedType, this, &ShapeViewImage::onGIFLoaded);
        manager.removeEventListener(AssetManager::ASSETS_LOADING_ERROR, this, &ShapeViewImage::onGIFLoadingError);
        m_gifLoadedType.clear();
    }
}

// Runs twice for one picture. The first pass has no bytes and asks the asset manager for them;
// onGIFLoaded() stores them in m_framesGIF and calls again, and the second pass hands them to the
// player.
void ShapeViewImage::showGIF()
{
    const std::string& logicalName = m_shape->logicalName();
    if (!m_framesGIF) {
        auto& manager = AssetManager::getInstance();
        m_gifPending = true;
        m_shape->setIsLoadingAsset(true);
        // A cached record whose address may not be loaded is settled before any listener is added:
        // the placeholder is shown and the load is reported at once.
        if (auto record = manager.getAssetFromCache(logicalName);
            record && !utils::ShapeAssetLoader::isLoadableAddress(record->href())) {
            foundation::utils::logging::CustomLogger::getInstance(this).warn("Media address not loaded: "
                + utils::ShapeAssetLoader::addressForLog(record->href()) + ", logicalTitle: " + logicalName);
            showNotAvailable();
            report();
            return;
        }
        // The previous listeners go first because they are found by the name in m_gifLoadedType,
        // which the next line overwrites.
        listenForGIF(false);
        m_gifLoadedType = AssetManager::eventLoadedName(logicalName);
        listenForGIF(true);
        auto target = manager.loadAsset(
            logicalName, false, AssetManager::NaN, AssetManager::NaN, platform::core::Variant::bytes({}));
        // The manager may answer within the call, and the pending flag is then already down. Only
        // a load that returned nothing and is still unreported is closed here.
        if (m_gifPending && target.isNullOrUndefined()) {
            listenForGIF(false);
            report();
        }
        return;
    }
    // Both listeners are added before the decode starts, and either handler removes both, so a
    // later decode does not find them twice.
    m_player->addEventListener(platform::media::GIFPlayer::COMPLETE, this, &ShapeViewImage::onGIFFrame);
    m_player->addEventListener(platform::core::ErrorEvent::IO_FAILURE, this, &ShapeViewImage::onGIFFailure);
    m_player->loadBytes(*m_framesGIF);
}

void ShapeViewImage::onGIFLoaded(platform::core::Event& event)
{
    listenForGIF(false);
    auto* basic = dynamic_cast<foundation::utils::BasicEvent*>(&event);
    auto delivered = basic ? AssetContent::displayAs<platform::display::DisplayObjectContainer>(basic->detail()) : nullptr;
    auto first = delivered && delivered->numChildren() > 0 ? delivered->getChildAt(0) : nullptr;
    // The pending flag stays up here: the bytes still have to be decoded, and the report follows
    // from onGIFFrame() or onGIFFailure().
    if (auto gif = std::dynamic_pointer_cast<kernel::assets::GIFSprite>(first); gif && gif->data()) {
        m_framesGIF = *gif->data();
        showGIF();
        return;
    }
    // A failed load delivers the picture for missing images.
    if (std::dynamic_pointer_cast<Bitmap>(first))
        showNotAvailable();
    report();
}

void ShapeViewImage::onGIFLoadingError(platform::core::Event&)
{
    // The error event is not tied to one picture, so the manager's active loading object tells
    // whose load failed. For any other name the view keeps listening.
    const auto& active = m_gifManager ? m_gifManager->activeLoadingObject() : nullptr;
    if (!m_shape || !active || active->logicalName() != m_shape->logicalName())
        return;
    listenForGIF(false);
    showNotAvailable();
    report();
}

void ShapeViewImage::onGIFFrame(platform::core::Event&)
{
    m_player->removeEventListener(platform::media::GIFPlayer::COMPLETE, this, &ShapeViewImage::onGIFFrame);
    m_player->removeEventListener(platform::core::ErrorEvent::IO_FAILURE, this, &ShapeViewImage::onGIFFailure);
    // The first decoded frame stands in when the player has no current picture.
    auto frame = m_player->bitmapData();
    if (!frame && !m_player->frames().empty())
        frame = m_player->frames().front().picture;
    if (frame) {
        m_contentOriginalWidth = frame->width();
        m_contentOriginalHeight = frame->height();
        m_player->setScaleX(1);
        m_player->setScaleY(1);
    }
    // Each side is settled on its own: a side set on the shape sizes the player, and an unset one
    // is taken from the player. A shape of 300 by 0 stays 300 wide and receives the player's
    // height.
    if (data::ShapeBasic::orZero(m_shape->width()) != 0)
        m_player->setWidth(m_shape->width());
    else
        m_shape->setWidth(m_player->width());
    if (data::ShapeBasic::orZero(m_shape->height()) != 0)
        m_player->setHeight(m_shape->height());
    else
        m_shape->setHeight(m_player->height());
    // With this flag the shape's position is read as the picture's middle. A shape at 200, 100
    // with a frame of 80 by 60 moves to 160, 70.
    if (m_updateGIFXY && frame) {
        m_shape->setX(data::ShapeBasic::orZero(m_shape->x()) - frame->width() / 2.0);
        m_shape->setY(data::ShapeBasic::orZero(m_shape->y()) - frame->height() / 2.0);
    }
    // showContent() overwrites the natural size with the player's own bounds, so the frame's size
    // is saved before the call and put back after it.
    const double naturalWidth = m_contentOriginalWidth;
    const double naturalHeight = m_contentOriginalHeight;
    showContent(m_player);
    m_contentOriginalWidth = naturalWidth;
    m_contentOriginalHeight = naturalHeight;
    dispatchEvent(GIFLOADED);
    updatePropertiesFromShape();
    report();
}

void ShapeViewImage::onGIFFailure(platform::core::Event&)
{
    m_player->removeEventListener(platform::media::GIFPlayer::COMPLETE, this, &ShapeViewImage::onGIFFrame);
    m_player->removeEventListener(platform::core::ErrorEvent::IO_FAILURE, this, &ShapeViewImage::onGIFFailure);
    foundation::utils::logging::CustomLogger::getInstance(this).warn(
        "The GIF of " + (m_shape ? m_shape->logicalName() : std::string()) + " could not be read");
    showNotAvailable();
    report();
}

void ShapeViewImage::showNotAvailable()
{
    auto& manager = AssetManager::getInstance();
    // The flag is raised before the picture is requested. It is set on the shared manager and not
    // lowered here.
    manager.setUseUnavailableImages(true);
    const auto& missing = manager.imageNotAvailable();
    // Without a picture for missing images, any earlier content stays as it is.
    if (!missing || !m_shape)
        return;
    auto placeholder = foundation::utils::BitmapUtils::createBitmap(this, missing);
    placeholder->setSmoothing(true);
    showContent(placeholder);
    updatePropertiesFromShape();
}

void ShapeViewImage::report()
{
    // One report for each load, also when a failed load is followed by the manager's error event.
    if (!m_gifPending)
        return;
    // Lowered before the call, so a report reached again from within it ends at the test above.
    m_gifPending = false;
    utils::ShapeAssetLoader::reportOnShape(m_shape, self());
}

// ---- placement

void ShapeViewImage::placeHitArea()
{
    auto sprite = std::dynamic_pointer_cast<Sprite>(m_content);
    // A movie's frame is its own drawing and already takes the pointer over the frame's rectangle.
    if (!sprite || !m_shape || std::dynamic_pointer_cast<platform::media::MovieClip>(sprite))
        return;
    // Only a shape that reacts to the pointer needs the area.
    if (m_shape->actions().empty() && !m_shape->interaction())
        return;
    const double sx = orOne(sprite->scaleX());
    const double sy = orOne(sprite->scaleY());
    auto& graphics = sprite->graphics();
    graphics.clear();
    // The fill has an alpha of 0: it shows nothing but gives the pointer a whole rectangle to hit,
    // also where the picture has gaps. The clear() before it keeps rectangles of earlier
    // placements from piling up.
    graphics.beginFill(0, 0);
    graphics.drawRect(m_contentOffset.x * sx, m_contentOffset.y * sy, sprite->width() / sx, sprite->height() / sy);
    graphics.endFill();
}

void ShapeViewImage::updatePropertiesFromShape(const events::ShapeEvent* event)
{
    if (!m_content || !m_shape)
        return;
    // The limit is written into the shape itself with its proportions kept: 2000 by 1000 has a
    // ratio of 0.5 and becomes 1600 by 800. The ratio is read before the width changes, or it
    // would come out wrong.
    if (USE_BITMAP_REPLACEMENT && data::ShapeBasic::orZero(m_shape->width()) > DOUBLE_CANVAS_WIDTH) {
        const double ratio = m_shape->height() / m_shape->width();
        m_shape->setWidth(DOUBLE_CANVAS_WIDTH);
        m_shape->setHeight(DOUBLE_CANVAS_WIDTH * ratio);
    }
    // With such an event the live content is put back before it gets its new matrix, and the
    // snapshot is taken again after the base update. Any other event only moves an existing
    // snapshot, and a call without an event leaves snapshots alone.
    const bool swapped = event && event->useBitmapReplacement;
    if (swapped)
        switchFromBitmap();
    const auto bounds = m_shape->bounds();
    const double naturalWidth = orOne(m_contentOriginalWidth);
    const double naturalHeight = orOne(m_contentOriginalHeight);
    const double sx = bounds.width / naturalWidth;
    const double sy = bounds.height / naturalHeight;
    placeHitArea();
    // The scaled offset is taken off the position so that the drawn edge, not the content's
    // origin, lands on the box. With a box at 50, an offset of -10 and a scale of 0.5, the origin
    // goes to 55 and the edge to 50.
    platform::display::geom::Matrix matrix(sx, 0, 0, sy, bounds.x - m_contentOffset.x * sx, bounds.y - m_contentOffset.y * sy);
    // The pivot is the middle of the drawing in its own coordinates, hence the offset added to
    // half the natural size.
    m_content->setMatrix(utils::MatrixHelper::rotateAroundInternalPoint(matrix, naturalWidth / 2 + m_contentOffset.x,
        naturalHeight / 2 + m_contentOffset.y, m_shape->rotation(), m_shape->isHorizontalFlip(),
        m_shape->isVerticalFlip()));
    // As in the base view, nothing is marked pending without a component to draw the view later.
    if (!m_shape->shouldRedraw() && getUIComponentParent()) {
        // The flag gathers several updates into one later draw: while it is up, no further call is
        // queued. The weak pointer lets the view go before the call runs.
        m_shape->setShouldRedraw(true);
        {
            std::weak_ptr<platform::display::DisplayObject> weak = weak_from_this();
            platform::runtime::Scheduler::callLater([weak] {
                if (auto view = std::dynamic_pointer_cast<ShapeViewImage>(weak.lock()))
                    view->draw();
            });
        }
    }
    const auto& stroke = m_shape->stroke();
    const double s = stroke ? stroke->weight() : 0;
    // The border lies around the box by half the stroke, rounded up. For x 100, width 200 and a
    // weight of 5 it starts at 97 and is 204 wide.
    m_borderModel->setX(data::ShapeBasic::orZero(m_shape->x()) - std::ceil(s / 2));
    m_borderModel->setY(data::ShapeBasic::orZero(m_shape->y()) - std::ceil(s / 2));
    m_borderModel->setWidth(data::ShapeBasic::orZero(m_shape->width()) + s - 1);
    m_borderModel->setHeight(data::ShapeBasic::orZero(m_shape->height()) + s - 1);
    m_borderModel->setTransform(m_shape->transform());
    if (stroke) {
        // Going through false first makes the next call a change of value even if the flag was
        // already up.
        m_borderModel->setInvalidated(false);
        m_borderModel->setInvalidated(true);
        m_borderModel->setDecorators(m_shape->decorators());
        m_borderModel->setStroke(stroke);
        auto update = std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED);
        update->shape = m_borderModel;
        m_borderModel->dispatchEvent(update);
    }
    ShapeViewBasic::updatePropertiesFromShape(event);
    if (swapped)
        switchToBitmap();
    else if (event)
        updateBitmapMatrix();
}

// ---- pictures changed in place

void ShapeViewImage::changeLogicalName(const std::string& logicalName)
{
    if (!m_shape)
        return;
    // Must come before m_content is reset, because the snapshot is looked up by the content
    // object.
    switchFromBitmap();
    m_shape->setLogicalName(logicalName);
    if (m_content && m_content->parent() == m_image.get())
        m_image->removeChild(m_content.get());
    m_content.reset();
    m_framesGIF.reset();
    m_assetLoader->setContent(nullptr);
    m_assetLoader->setView(self());
    auto model = modelOf(logicalName);
    if (!model) {
        createModel();
        return;
    }
    // Unlike show(), this does not ask the shape's loaded flag, which may still stand for the
    // previous picture.
    if (model->mimeType().empty()) {
        fetchModel();
        return;
    }
    m_shape->setModelLoaded(true);
    if (m_shape->hasGIF())
        showGIF();
    else
        m_assetLoader->load();
}

void ShapeViewImage::restoreImageBitmapData()
{
    if (!m_shape || !m_shape->interaction())
        return;
    // When the two originals differ, the shape's one wins over the one this view kept from its own
    // load.
    if (m_shape->originalBitmapData() && m_shape->originalBitmapData() != m_originalBitmapData)
        m_originalBitmapData = m_shape->originalBitmapData();
    if (auto bitmap = std::dynamic_pointer_cast<Bitmap>(m_content); bitmap && m_originalBitmapData) {
        // Cloned again, so that the next painting does not reach the original either.
        bitmap->setBitmapData(m_originalBitmapData->clone());
        bitmap->setSmoothing(true);
        bitmap->setCacheAsBitmap(true);
    }
}

// ---- bitmap snapshots

void ShapeViewImage::switchToBitmap()
{
    if (!m_bitmapReplacement || !m_content || !parent() || !m_shape)
        return;
    // The content object is the key under which the snapshot is kept; the other snapshot methods
    // must be called while m_content is still the same object.
    const auto bounds = m_shape->bounds();
    m_bitmapReplacement->replaceToBitmap(m_content, *this, bounds.x, bounds.y, bounds.width, bounds.height);
}

void ShapeViewImage::switchFromBitmap()
{
    if (m_bitmapReplacement && m_content)
        m_bitmapReplacement->replaceFromBitmap(m_content);
}

void ShapeViewImage::updateBitmapMatrix()
{
    if (m_bitmapReplacement && m_content && parent())
        m_bitmapReplacement->updateBitmapMatrix(m_content, *this);
}

bool ShapeViewImage::isBitmapUsed() const
{
    // Asks the shared replacement object each time, so there is no second flag here that could
    // fall out of step with it.
    return m_bitmapReplacement && m_content && m_bitmapReplacement->getBitmap(m_content) != nullptr;
}

}  // namespace riaFramework::views::shapes
