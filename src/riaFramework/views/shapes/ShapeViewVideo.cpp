/*
 * Shows a video shape in stages: backing rectangle and video layer first, then a thumbnail, the
 * video its controller supplies, or a not-available picture, with a control bar and centre button
 * on top. setShape leads into showVideo, which finds the content model and picks one of these. The
 * outcomes that need no further loading meet in onVideoInitialized, which clears the shape's
 * loading flag, makes or updates the controls and announces the result. The shape's useThumbnail,
 * loadVideo, showPlayer and isLoadingAsset flags steer the choices, so they must be set before the
 * calls that read them. Callbacks that arrive later check that the view still exists.
 */
#include "riaFramework/views/shapes/ShapeViewVideo.h"

#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/DrawUtils.h"
#include "gui/controls/itemRenderers/AbstractItemRenderer.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/EventTypes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/net/PictureLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/runtime/Scheduler.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/controllers/ShapeViewVideoController.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/ShapeViewVideoControllerFactory.h"
#include "riaFramework/utils/MatrixHelper.h"
#include "riaFramework/views/SpriteMediaPlayer.h"
#include "services/rpc/enums/ContentTypeConstants.h"
#include "services/rpc/utils/CommonServlets.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>

namespace riaFramework::views::shapes {

using controllers::ShapeViewVideoController;
using platform::display::PointerEvent;
using platform::display::geom::Matrix;
using VideoModel = kernel::contentModels::VideoModel;

namespace {

// The centre play button's picture, drawn in a 100 x 100 box: a dark disc with a white triangle.
std::shared_ptr<platform::display::Sprite> playPicture()
{
    auto picture = std::make_shared<platform::display::Sprite>();
    auto& g = picture->graphics();
    g.beginFill(0x000000, 0.6);
    g.drawCircle(50, 50, 50);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.9);
    g.moveTo(38, 28);
    g.lineTo(74, 50);
    g.lineTo(38, 72);
    g.lineTo(38, 28);
    g.endFill();
    return picture;
}

// Must match the box playPicture draws in (a circle of radius 50 around 50,50), because
// updatePlayer divides the wanted side by it to get the button's scale.
constexpr double PICTURE_SIDE = 100;

// The result can be null, and the callers test for it before use.
std::shared_ptr<VideoModel> modelOf(const std::string& logicalName)
{
    return kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<VideoModel>(logicalName);
}

}  // namespace

// The padding shape is made here but stays out of the display list until updatePadding finds that
// bars are needed.
ShapeViewVideo::ShapeViewVideo()
{
    addEventListener(PointerEvent::POINTER_OVER, this, &ShapeViewVideo::onShapeMouseOver);
    addEventListener(PointerEvent::POINTER_OUT, this, &ShapeViewVideo::onShapeMouseOut);
    m_paddingShape = std::make_shared<platform::display::Shape>();
    m_backingLayer = std::make_shared<platform::display::Shape>();
    m_videoLayer = std::make_shared<platform::display::Shape>();
    addLayers();
}

// The listeners are bound to this raw pointer, and the shape and the controller are shared and may
// outlive the view, so they have to be unhooked here.
ShapeViewVideo::~ShapeViewVideo()
{
    listenToController(false);
    removeThumbnailLoader();
    if (m_shape) {
        m_shape->removeEventListener(events::ShapeEvent::LOAD_ASSET, this, &ShapeViewVideo::onLoadAsset);
        listenTo(m_shape, false);
    }
}

// The two layers must hold the lowest places: the backing with its filters beneath the video, and
// pictures, padding and controls above both.
void ShapeViewVideo::addLayers()
{
    addChildAt(m_backingLayer, 0);
    addChildAt(m_videoLayer, 1);
}

std::shared_ptr<data::IShape> ShapeViewVideo::shape() const
{
    return m_shape;
}

// Moves the LOAD_ASSET listener from the old shape to the new one. A null value, or a shape that
// is not a video, leaves m_shape null and ends here, before the base class is called.
void ShapeViewVideo::setShape(std::shared_ptr<data::IShape> value)
{
    auto video = std::dynamic_pointer_cast<data::ShapeVideo>(value);
    if (m_shape)
        m_shape->removeEventListener(events::ShapeEvent::LOAD_ASSET, this, &ShapeViewVideo::onLoadAsset);
    m_shape = video;
    if (!m_shape)
        return;
    m_shape->addEventListener(events::ShapeEvent::LOAD_ASSET, this, &ShapeViewVideo::onLoadAsset);
    ShapeViewBasic::setShape(value);

    // A rectangle over the same box as the video, filled with the backing colour at the shape's
    // opacity and without a stroke. It must exist before the effects are applied;
    // updateFiltersShape keeps its box and opacity current.
    m_filtersShape = std::make_shared<data::ShapeRectangle>(m_shape->x(), m_shape->y(), m_shape->width(), m_shape->height());
    m_filtersShape->setTransform(m_shape->transform());
    m_filtersShape->setFill(std::make_shared<platform::vector::SolidFill>(BACKING_COLOR, m_shape->opacity()));
    m_filtersShape->setStroke(nullptr);
    addGeometryAt(Item(std::static_pointer_cast<platform::vector::Geometry>(m_filtersShape)), 0);
    applyEffects();
    if (m_shape->createController())
        showVideo();
}

// Diverts the filters to the backing layer and returns an empty list, so that none are left for
// the view as a whole, where they would also take in the picture and the controls.
ShapeViewBasic::Filters ShapeViewVideo::applyConstraintOnEffects(Filters filters)
{
    m_backingLayer->setFilters(filters);
    return {};
}

// Does nothing while the view has no parent. All three drawing surfaces are cleared first, since
// drawing adds to what is already there.
void ShapeViewVideo::draw()
{
    if (!parent())
        return;
    graphics().clear();
    m_backingLayer->graphics().clear();
    m_videoLayer->graphics().clear();
    if (m_filtersShape)
        m_filtersShape->draw(m_backingLayer->graphics());
    if (m_shape)
        m_shape->draw(m_videoLayer->graphics());
}

// The box before rotation and flips, which the users of this method apply separately through
// MatrixHelper. Empty without a shape.
ShapeViewVideo::Rectangle ShapeViewVideo::bounds() const
{
    if (!m_shape)
        return {};
    return {m_shape->x(), m_shape->y(), m_shape->width(), m_shape->height()};
}

void ShapeViewVideo::setCurrentMode(bool value)
{
    m_currentMode = value;
    if (m_shape)
        m_shape->setShowPlayer(value);
}

// ---- the controller

void ShapeViewVideo::listenToController(bool listen)
{
    // Adding and removing are not symmetrical: the initialisation listener is added by
    // listenForInitialization, once per load, but is removed here too, so that a controller being
    // let go keeps no listener of this view.
    if (!m_videoController)
        return;
    auto& c = *m_videoController;
    if (listen) {
        c.addEventListener(ShapeViewVideoController::STREAM_NOT_FOUND, this, &ShapeViewVideo::onVideoLoadError);
        c.addEventListener(ShapeViewVideoController::LOAD_ERROR, this, &ShapeViewVideo::onVideoLoadError);
    } else {
        c.removeEventListener(ShapeViewVideoController::INITIALIZATION_COMPLETED, this,
            &ShapeViewVideo::onInitializationCompleted);
        c.removeEventListener(ShapeViewVideoController::STREAM_NOT_FOUND, this, &ShapeViewVideo::onVideoLoadError);
        c.removeEventListener(ShapeViewVideoController::LOAD_ERROR, this, &ShapeViewVideo::onVideoLoadError);
    }
}

void ShapeViewVideo::listenForInitialization()
{
    if (m_videoController)
        m_videoController->addEventListener(
            ShapeViewVideoController::INITIALIZATION_COMPLETED, this, &ShapeViewVideo::onInitializationCompleted);
}

// The old controller must be unhooked before the pointer is replaced, as listenToController works
// on the member. Passing null just drops the controller.
void ShapeViewVideo::setController(std::shared_ptr<controllers::IShapeViewVideoController> value)
{
    listenToController(false);
    m_videoController = std::move(value);
    if (m_videoController)
        onVideoInitialized(nullptr);
}

void ShapeViewVideo::stop()
{
    if (m_videoController)
        m_videoController->stop();
}

void ShapeViewVideo::stopLoadingVideo()
{
    if (m_videoController)
        m_videoController->stopLoadingVideo();
}

// ---- showing the video

void ShapeViewVideo::showVideo(bool loadMedia)
{
    if (!m_shape)
        return;
    // The model registered under the shape's logical name is preferred; otherwise one is created
    // that points at the content servlet. The name is URI-encoded because it becomes a query
    // value.
    const std::string& name = m_shape->logicalName();
    auto model = modelOf(name);
    if (!model)
        model = std::dynamic_pointer_cast<VideoModel>(kernel::contentModels::ContentModelLoader::createMediaModel(
            services::rpc::enums::ContentTypeConstants::VIDEO, name, "",
            services::rpc::utils::CommonServlets::servletLocation() + "content/xml?logicalName=" + platform::core::encodeURIComponent(name), ""));
    // Runs for the first load and after refreshVideoShape; other calls keep the controller and its
    // listeners. The loading flag keeps the bar hidden in updatePlayer until onVideoInitialized
    // clears it.
    if (!m_videoController) {
        m_videoController = factories::ShapeViewVideoControllerFactory::instance().createController(*this);
        listenForInitialization();
        listenToController(true);
        m_shape->setIsLoadingAsset(true);
        if (model && m_videoController->updateMediaUrl())
            model->setMediaURL(name);
    }
    // Without a model the load is ended first, which clears the loading flag, and then the failure
    // handler is called directly, as if the controller had reported the error.
    if (!model) {
        onVideoInitialized(nullptr);
        platform::core::Event none(ShapeViewVideoController::LOAD_ERROR);
        onVideoLoadError(none);
        return;
    }
    // A proxy model without a media address is completed first, and this method then runs again
    // with loadMedia false. That stops a second round: a model still without an address falls
    // through to the error below instead of being requested again. The weak pointer to m_alive
    // makes the reply harmless once the view is destroyed.
    if (loadMedia && model->proxy() && model->mediaURL().empty()) {
        std::weak_ptr<char> alive = m_alive;
        kernel::contentModels::ContentModelLoader::loadFullMediaModel(
            model->uid(), [this, alive](const platform::core::Variant&) {
                if (alive.lock())
                    showVideo(false);
            });
        return;
    }
    // An address that is only the host name counts as no address at all.
    const auto& url = model->mediaURL();
    if (url.empty() || url == kernel::contentModels::ContentModelLoader::hostName()) {
        onVideoInitialized(nullptr);
        platform::core::Event none(ShapeViewVideoController::LOAD_ERROR);
        onVideoLoadError(none);
        return;
    }
    // The thumbnail takes precedence over the video. Pixels already held by the model are shown at
    // once, otherwise they are fetched; in both cases the controller gets no video model yet.
    if (m_shape->useThumbnail() && !model->thumbnailURL().empty()) {
        if (model->thumbnailBitmapData())
            showThumbnail();
        else
            loadThumbnail(model->thumbnailURL());
        return;
    }
    // The shape does not want its video yet, so the load counts as finished. A later LOAD_ASSET
    // event starts it again through onLoadAsset.
    if (!m_shape->loadVideo()) {
        onVideoInitialized(nullptr);
        return;
    }
    m_videoController->setVideoModel(model);
    // The flag can still be set here when the model has no thumbnail address. Clearing it lets
    // onVideoInitialized remove a leftover picture and keeps the next call from trying the
    // thumbnail again.
    if (m_shape->useThumbnail())
        m_shape->setUseThumbnail(false);
}

void ShapeViewVideo::onInitializationCompleted(platform::core::Event& event)
{
    onVideoInitialized(&event);
}

// A null event means a direct call from this class; a real one comes from the controller, and its
// listener is then removed, so each load is reported once and must be listened for anew.
void ShapeViewVideo::onVideoInitialized(platform::core::Event* event)
{
    if (event && m_videoController)
        m_videoController->removeEventListener(
            ShapeViewVideoController::INITIALIZATION_COMPLETED, this, &ShapeViewVideo::onInitializationCompleted);
    if (!m_shape)
        return;
    m_shape->setIsLoadingAsset(false);
    // The picture goes only when the video takes its place: not while the thumbnail is wanted, and
    // not when setImage has marked it as standing in for the video.
    if (m_imageWrapper && !m_shape->useThumbnail() && !m_overrideVideo) {
        if (m_imageWrapper->parent() == this)
            removeChild(m_imageWrapper);
        m_imageWrapper.reset();
        m_image.reset();
    }
    // In current mode the controls wait until the shape asks for the player; outside it they are
    // made at once, so that the centre button can show before any hover.
    if (!m_hidePlayer && !m_player && (m_shape->showPlayer() || !m_currentMode))
        makePlayer();
    if (m_player)
        updatePlayer();
    // A callback on the shape replaces the event; they are never both used. The event branch calls
    // shared_from_this, so the view should already be held by a shared_ptr when setShape is
    // called, as setShape can lead here directly.
    if (m_shape->callback()) {
        m_shape->callback()();
    } else {
        auto added = std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_ASSET_ADDED);
        added->shape = m_shape;
        added->shapeView = std::dynamic_pointer_cast<IShapeView>(shared_from_this());
        m_shape->dispatchEvent(added);
    }
}

void ShapeViewVideo::makeCenterButton()
{
    m_centerPlayButton = std::make_shared<platform::display::Sprite>();
    m_centerPlayButton->addChild(playPicture());
    m_centerPlayButton->setUseHandCursor(true);
    m_centerPlayButton->addEventListener(PointerEvent::POINTER_OVER, this, &ShapeViewVideo::onShapeMouseOver);
    m_centerPlayButton->addEventListener(PointerEvent::POINTER_OUT, this, &ShapeViewVideo::onShapeMouseOut);
    m_centerPlayButton->addEventListener(PointerEvent::CLICK, this, &ShapeViewVideo::onCenterButtonClick);
    addChild(m_centerPlayButton);
}

// The button is added before the bar, so the bar lies above it where they overlap. The controller,
// if there is one, is given the bar to work with.
void ShapeViewVideo::makePlayer()
{
    makeCenterButton();
    m_player = SpriteMediaPlayer::create();
    m_player->addEventListener(PointerEvent::POINTER_OVER, this, &ShapeViewVideo::onShapeMouseOver);
    m_player->addEventListener(PointerEvent::POINTER_OUT, this, &ShapeViewVideo::onShapeMouseOut);
    if (m_videoController)
        m_videoController->setVideoPlayer(m_player);
    addChild(m_player);
}

// Passed on as the bar's own play event, so whoever listens to the bar also handles this button.
// Without a bar the click does nothing.
void ShapeViewVideo::onCenterButtonClick(platform::core::Event&)
{
    if (m_player)
        m_player->dispatchEvent(SpriteMediaPlayer::PLAY_CLICKED);
}

// The picture set here keeps m_overrideVideo true, unlike a thumbnail, so later updates do not
// clear it to make way for the video.
void ShapeViewVideo::onVideoLoadError(platform::core::Event&)
{
    m_player.reset();
    auto& assets = kernel::assets::AssetManager::getInstance();
    assets.setUseUnavailableImages(true);
    setImage(foundation::utils::BitmapUtils::createBitmap(this, assets.videoNotAvailable));
}

void ShapeViewVideo::onLoadAsset(platform::core::Event&)
{
    if (!m_shape || !m_shape->loadVideo())
        return;
    // The initialisation listener removed itself after the previous load, so it is added again,
    // before showVideo, which may finish within the call. Without a controller this does nothing,
    // and showVideo listens to the one it makes.
    listenForInitialization();
    m_shape->setIsLoadingAsset(true);
    showVideo();
}

void ShapeViewVideo::refreshVideoShape()
{
    // The controller may be the caller: it goes on a later turn, untold.
    listenToController(false);
    if (auto old = std::move(m_videoController))
        platform::runtime::Scheduler::callLater([old] {});
    // Takes out every child, controls and padding included, so the two layers must be put back
    // before anything else is added. The members are reset too, or onVideoInitialized would take
    // the detached player for a live one and make no new one.
    while (numChildren() > 0)
        removeChildAt(0);
    addLayers();
    m_centerPlayButton.reset();
    m_imageWrapper.reset();
    m_image.reset();
    m_player.reset();
    removeThumbnailLoader();
    if (!m_shape)
        return;
    // Set before showVideo, which then chooses the thumbnail if the model has an address for one.
    m_shape->setUseThumbnail(true);
    showVideo();
}

// ---- the picture

void ShapeViewVideo::setImage(const std::shared_ptr<platform::display::DisplayObject>& picture)
{
    if (!m_shape || !picture)
        return;
    // The same picture again only needs placing; its fit and the measured content size are kept.
    if (m_imageWrapper && m_image == picture) {
        updateImage();
        return;
    }
    // The holder gets a black ground of the shape's size, which shows as bars wherever the fitted
    // picture does not reach.
    if (!m_imageWrapper) {
        m_imageWrapper = std::make_shared<platform::display::Sprite>();
        auto& g = m_imageWrapper->graphics();
        g.beginFill(0x000000, 1);
        g.drawRect(0, 0, m_shape->width(), m_shape->height());
        g.endFill();
    } else if (m_image && m_image->parent() == m_imageWrapper.get()) {
        m_imageWrapper->removeChild(m_image);
    }
    m_image = picture;
    m_imageWrapper->addChild(picture);
    // The picture's natural size, with its present scale divided out: a width of 200 at scale -2
    // gives 100. A scale of zero counts as 1 to avoid dividing by zero.
    const double w = picture->width() / std::abs(picture->scaleX() ? picture->scaleX() : 1);
    const double h = picture->height() / std::abs(picture->scaleY() ? picture->scaleY() : 1);
    const auto fit = foundation::utils::DrawUtils::getRectFitSize(w, h, m_shape->width(), m_shape->height());
    picture->setX(fit.x);
    picture->setY(fit.y);
    picture->setWidth(fit.width);
    picture->setHeight(fit.height);
    // Must be set before onVideoInitialized below, which would otherwise remove the picture again
    // when the shape does not use its thumbnail.
    m_overrideVideo = true;

    // Measured in the holder's own coordinates and after the picture is placed, so the values do
    // not depend on the matrix updateImage sets.
    const auto own = m_imageWrapper->getBounds(m_imageWrapper.get());
    m_contentOffsetX = own.x;
    m_contentOffsetY = own.y;
    m_contentOriginalWidth = own.width;
    m_contentOriginalHeight = own.height;
    addChild(m_imageWrapper);
    updateImage();
    onVideoInitialized(nullptr);
}

// Stretches the holder's measured content over the shape's box, then turns and flips it about the
// content's centre. The size test prevents division by zero and also rejects NaN.
void ShapeViewVideo::updateImage()
{
    if (!m_imageWrapper || !m_shape || !(m_contentOriginalWidth > 0) || !(m_contentOriginalHeight > 0))
        return;
    const auto b = bounds();
    const double sx = b.width / m_contentOriginalWidth;
    const double sy = b.height / m_contentOriginalHeight;
    // Subtracting the scaled offset puts the content's left edge on the box. With content 100 wide
    // starting at 5 and a box 200 wide at x 10, the scale is 2 and the shift 10 - 5 * 2 = 0, so 5
    // lands on 10 and 105 on 210.
    Matrix matrix(sx, 0, 0, sy, b.x - m_contentOffsetX * sx, b.y - m_contentOffsetY * sy);
    utils::MatrixHelper::rotateAroundInternalPoint(matrix, m_contentOriginalWidth / 2 + m_contentOffsetX,
        m_contentOriginalHeight / 2 + m_contentOffsetY, m_shape->rotation(), m_shape->isHorizontalFlip(),
        m_shape->isVerticalFlip());
    m_imageWrapper->setMatrix(matrix);
}

void ShapeViewVideo::updateFiltersShape()
{
    if (!m_filtersShape || !m_shape)
        return;
    if (auto fill = std::dynamic_pointer_cast<platform::vector::SolidFill>(m_filtersShape->fill()))
        fill->setAlpha(m_shape->opacity());
    m_filtersShape->setX(m_shape->x());
    m_filtersShape->setY(m_shape->y());
    m_filtersShape->setWidth(m_shape->width());
    m_filtersShape->setHeight(m_shape->height());
}

// ---- the thumbnail

void ShapeViewVideo::showThumbnail()
{
    auto model = m_shape ? modelOf(m_shape->logicalName()) : nullptr;
    if (!model || !model->thumbnailBitmapData())
        return;
    // Each view shows its own clone, so the pixels kept in the model are not tied to this bitmap.
    auto bitmap = foundation::utils::BitmapUtils::createBitmap(this, model->thumbnailBitmapData()->clone());
    bitmap->setSmoothing(true);
    setImage(bitmap);
    // Has to follow setImage, which sets the flag. Cleared, it lets the video replace the
    // thumbnail later.
    m_overrideVideo = false;
}

// An address with a scheme or containing the host name is used as it is; others get the host put
// in front. The check for an empty host is needed because searching for an empty string always
// succeeds.
void ShapeViewVideo::loadThumbnail(const std::string& url)
{
    const auto& host = gui::controls::itemRenderers::AbstractItemRenderer::hostName;
    const bool absolute = url.find("://") != std::string::npos || (!host.empty() && url.find(host) != std::string::npos);
    addThumbnailLoader(absolute ? url : host + url);
}

void ShapeViewVideo::addThumbnailLoader(const std::string& url)
{
    // One thumbnail load at a time: the previous loader is unhooked and closed before the new one
    // is stored.
    removeThumbnailLoader();
    m_thumbnailLoader = std::make_shared<platform::net::PictureLoader>();
    m_thumbnailLoader->addEventListener(platform::core::EventTypes::COMPLETE, this, &ShapeViewVideo::onThumbnailComplete);
    m_thumbnailLoader->addEventListener(platform::core::EventTypes::IO_FAILURE, this, &ShapeViewVideo::onThumbnailFailed);
    m_thumbnailLoader->addEventListener(
        platform::core::EventTypes::SECURITY_FAILURE, this, &ShapeViewVideo::onThumbnailFailed);
    bool sent = false;
    // A load that throws leaves sent false and so takes the same delayed failure path as an
    // address that is not fetched.
    if (ShapeViewVideoController::isWebAddress(url)) {
        try {
            m_thumbnailLoader->load(platform::net::URLRequest(url));
            sent = true;
        } catch (const std::exception&) {
        }
    }
    if (!sent) {
        // Only web addresses are fetched; anything else fails on a later turn, as a failed load does.
        std::weak_ptr<platform::net::PictureLoader> pending = m_thumbnailLoader;
        platform::runtime::Scheduler::callLater([this, pending, alive = std::weak_ptr<char>(m_alive)] {
            // The alive check must come first, since reading m_thumbnailLoader needs the view.
            // Comparing the loaders ignores a failure whose loader has been replaced or removed in
            // the meantime.
            if (alive.lock() && pending.lock() && pending.lock() == m_thumbnailLoader) {
                platform::core::Event failed(platform::core::EventTypes::IO_FAILURE);
                onThumbnailFailed(failed);
            }
        });
    }
}

void ShapeViewVideo::removeThumbnailLoader()
{
    if (!m_thumbnailLoader)
        return;
    // Moved out first, so the member is already null, and the listeners removed before closing, so
    // that closing cannot call back into this view.
    auto loader = std::move(m_thumbnailLoader);
    loader->removeEventListener(platform::core::EventTypes::COMPLETE, this, &ShapeViewVideo::onThumbnailComplete);
    loader->removeEventListener(platform::core::EventTypes::IO_FAILURE, this, &ShapeViewVideo::onThumbnailFailed);
    loader->removeEventListener(
        platform::core::EventTypes::SECURITY_FAILURE, this, &ShapeViewVideo::onThumbnailFailed);
    loader->close();
}

void ShapeViewVideo::onThumbnailComplete(platform::core::Event&)
{
    // Held locally because removeThumbnailLoader empties the member and the content is still to be
    // read.
    auto loader = m_thumbnailLoader;
    removeThumbnailLoader();
    auto model = m_shape ? modelOf(m_shape->logicalName()) : nullptr;
    auto picture = loader ? std::dynamic_pointer_cast<platform::display::PictureDecoder::BitmapContent>(loader->content())
                          : nullptr;
    // Pixels already in the model are kept, for instance when another view of the same video
    // finished first. showThumbnail then reads them from the model.
    if (model && !model->thumbnailBitmapData() && picture && picture->bitmapData())
        model->setThumbnailBitmapData(picture->bitmapData()->clone());
    showThumbnail();
}

// A missing thumbnail is not treated as a video error: the load just ends, without the
// not-available picture.
void ShapeViewVideo::onThumbnailFailed(platform::core::Event&)
{
    removeThumbnailLoader();
    onVideoInitialized(nullptr);
}

// ---- updates from the shape

void ShapeViewVideo::updatePropertiesFromShape(const events::ShapeEvent* event)
{
    if (m_videoController && m_videoController->updatePadding())
        updatePadding();
    ShapeViewBasic::updatePropertiesFromShape(event);
    if (!m_shape)
        return;
    // The shape has stopped using its thumbnail while one is shown or loading. The thumbnail load
    // is dropped, and the video is started unless the controller already has a model that was
    // found. After a start the remaining updates are skipped; otherwise they carry on below.
    if ((m_image || m_thumbnailLoader) && !m_shape->useThumbnail() && !m_overrideVideo) {
        removeThumbnailLoader();
        if (!m_videoController || !m_videoController->videoModel() || m_videoController->notFound()) {
            listenForInitialization();
            m_shape->setIsLoadingAsset(true);
            showVideo();
            return;
        }
    }
    if (m_imageWrapper)
        updateImage();
    if (m_player)
        updatePlayer();
    if (m_filtersShape)
        updateFiltersShape();
}

void ShapeViewVideo::updatePadding()
{
    if (!m_shape)
        return;
    const double w = m_shape->width();
    const double h = m_shape->height();
    const double ow = m_shape->orgWidth();
    const double oh = m_shape->orgHeight();
    const auto fit = foundation::utils::DrawUtils::getRectFitSize(ow, oh, w, h);
    // Bars are drawn only when a margin exceeds one unit, so rounding in the fit leaves no
    // hairline. Unknown or empty sizes count as no bars.
    const bool bars = ow > 0 && oh > 0 && w > 0 && h > 0 && (fit.x > 1 || fit.y > 1);
    if (!bars) {
        if (m_paddingShape->parent() == this)
            removeChild(m_paddingShape);
        return;
    }
    // Directly above the video and so beneath the picture and the controls, which are added later
    // on top.
    if (m_paddingShape->parent() != this)
        addChildAt(m_paddingShape, getChildIndex(m_videoLayer.get()) + 1);
    auto& g = m_paddingShape->graphics();
    g.clear();
    g.beginFill(0x000000, 1);
    // Drawn from 0,0 in the unrotated box and placed afterwards by updateBounds. In a 400 x 300
    // box with a fit at y 37.5 and height 225, the bars cover 0 to 37.5 and 262.5 to 300.
    if (fit.y > 1) {
        g.drawRect(0, 0, w, fit.y);
        g.drawRect(0, fit.y + fit.height, w, h - fit.y - fit.height);
    }
    if (fit.x > 1) {
        g.drawRect(0, 0, fit.x, h);
        g.drawRect(fit.x + fit.width, 0, w - fit.x - fit.width, h);
    }
    g.endFill();
    utils::MatrixHelper::updateBounds(*m_paddingShape, bounds(), m_shape->rotation(), m_shape->isHorizontalFlip(),
        m_shape->isVerticalFlip());
}

// ---- the bar and the centre button

int ShapeViewVideo::playerRotation(double rotation)
{
    // The sign is dropped here and put back by updatePlayer. 100 and -100 both give 1, and 350
    // gives 4, a full turn.
    const double r = std::abs(rotation);
    if (r >= 0 && r <= 45)
        return 0;
    if (r > 45 && r <= 135)
        return 1;
    if (r > 135 && r <= 225)
        return 2;
    if (r > 225 && r <= 315)
        return 3;
    if (r > 315 && r <= 360)
        return 4;
    // Reached beyond 360 degrees and for NaN, where no quarter turns are taken off.
    return 0;
}

void ShapeViewVideo::updatePlayer()
{
    if (!m_player || !m_shape)
        return;
    const double w = m_shape->width();
    const double h = m_shape->height();
    const double cx = m_shape->x() + w / 2;
    const double cy = m_shape->y() + h / 2;
    if (m_shape->showPlayer() && !m_shape->isLoadingAsset()) {
        m_player->setVisible(true);
        if (m_centerPlayButton && !m_centerPlayButton->visible() && m_showCenterButton)
            m_centerPlayButton->setVisible(true);
        const double r = m_shape->rotation();
        const int q = playerRotation(r);
        // What remains after the quarter turns: 100 gives 10, -100 gives -10 and 350 gives -10. An
        // odd count means the bar runs along a side whose length is the shape's height.
        const double a = r == 0 ? 0 : r - (r > 0 ? 1 : -1) * q * 90;
        m_playerTurned = q % 2 == 1;
        double left, top, width, height;
        if (!m_playerTurned) {
            height = std::min(m_playerHeight, h);
            width = w;
            left = m_shape->x();
            top = m_shape->y() + h - height;
        } else {
            // Works in the box the shape fills after a quarter turn about its centre. For a 200 x
            // 100 shape at 0,0 that box spans x 50 to 150 and y -50 to 150, so a bar of 25 gets
            // left 50, top 125 and width 100.
            height = std::min(m_playerHeight, w);
            width = h;
            left = cx - h / 2;
            top = cy + w / 2 - height;
        }
        Matrix matrix(1, 0, 0, 1, left, top);
        utils::MatrixHelper::rotateAroundExternalPoint(matrix, cx, cy, a);
        m_player->setMatrix(matrix);
        m_player->updateDisplay(width, height);
    } else {
        m_player->setVisible(false);
        if (m_centerPlayButton) {
            // With the bar hidden, the centre button shows outside current mode and is hidden in
            // it.
            if (!m_centerPlayButton->visible() && m_showCenterButton && !m_currentMode)
                m_centerPlayButton->setVisible(true);
            else if (m_centerPlayButton->visible() && m_currentMode)
                m_centerPlayButton->setVisible(false);
        }
    }
    if (!m_centerPlayButton)
        return;
    // Half the shorter side of the area left free by the bar. A 200 x 100 shape with an unturned
    // bar of 25 gives min(200, 75) * 0.5 = 37.5, a scale of 0.375.
    const bool barShown = m_player->visible();
    double side;
    if (!barShown || !m_player->isSizeValidForPlayButton())
        side = std::min(w, h) * 0.5;
    else if (!m_playerTurned)
        side = std::min(w, h - m_playerHeight) * 0.5;
    else
        side = std::min(w - m_playerHeight, h) * 0.5;
    // Sides from 5 up to 10 are raised to 10. Smaller ones, including the negative result of a
    // shape lower than the bar, become 0, which makes the button vanish.
    if (side < 10)
        side = 2 * side >= 10 ? 10 : 0;
    m_centerPlayButton->setScaleX(side / PICTURE_SIDE);
    m_centerPlayButton->setScaleY(side / PICTURE_SIDE);
    m_centerPlayButton->setX(m_shape->x() + w / 2 - side / 2);
    // The height kept free for the bar when centring the button: in a shape 100 high at y 0 the
    // button's centre is at 37.5 with it and at 50 without. It is dropped where the bar is not
    // shown or does not fit.
    double room = m_playerHeight;
    if ((!m_currentMode && (!m_shape->showPlayer() || !m_player->isSizeValidForPlayButton()))
        || (!m_playerTurned && h < m_playerHeight) || (m_playerTurned && w < m_playerHeight))
        room = 0;
    m_centerPlayButton->setY(m_shape->y() + (h - room) / 2 - side / 2);
}

// ---- pointer over and out

void ShapeViewVideo::onShapeMouseOver(platform::core::Event& event)
{
    // Stops the event here, so a hover over the bar or the button is not handled a second time by
    // the view's own listener. In current mode hovering leaves showPlayer as setCurrentMode set
    // it.
    event.stopImmediatePropagation();
    if (!m_currentMode && m_shape)
        m_shape->setShowPlayer(true);
}

void ShapeViewVideo::onShapeMouseOut(platform::core::Event& event)
{
    event.stopImmediatePropagation();
    if (!m_currentMode && m_shape)
        m_shape->setShowPlayer(false);
}

}  // namespace riaFramework::views::shapes
