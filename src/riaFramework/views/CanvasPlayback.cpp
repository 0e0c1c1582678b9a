/*
 * Moves, starts and fades the animated content in the display trees of a canvas's views. The
 * view-list functions find each view's display object and hand it to the recursive walks, which
 * treat a node first and then its children. What is done to a node depends on its run-time type,
 * and other nodes are merely walked through. Nothing is kept between calls: position, play state
 * and alpha live in the objects touched.
 */
#include "riaFramework/views/CanvasPlayback.h"

#include "kernel/content/AnimationFrames.h"
#include "platform/media/GIFPlayer.h"
#include "platform/media/MovieClip.h"
#include "riaFramework/controllers/IShapeViewVideoController.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/views/CanvasViewLists.h"
#include "riaFramework/views/shapes/ShapeViewImage.h"
#include "riaFramework/views/shapes/ShapeViewVideo.h"

namespace riaFramework::views {

using platform::display::DisplayObject;

namespace {

void seekOne(DisplayObject& object, double time)
{
    // Once this cast succeeds the later branches are not tried, so a picture view whose content is
    // no GIFPlayer gets nothing from this step.
    if (auto* image = dynamic_cast<shapes::ShapeViewImage*>(&object)) {
        if (auto* animation = dynamic_cast<platform::media::GIFPlayer*>(image->content().get()))
            kernel::content::AnimationFrames::seek(*animation, time);
    } else if (auto* movie = dynamic_cast<platform::media::MovieClip*>(&object)) {
        kernel::content::AnimationFrames::seek(*movie, time);
    } else if (auto* video = dynamic_cast<shapes::ShapeViewVideo*>(&object)) {
        if (auto controller = video->controller())
            controller->setPlayhead(time);
    }
}

void playOne(DisplayObject& object)
{
    if (auto* image = dynamic_cast<shapes::ShapeViewImage*>(&object)) {
        if (auto* animation = dynamic_cast<platform::media::GIFPlayer*>(image->content().get()))
            animation->play();
    } else if (auto* movie = dynamic_cast<platform::media::MovieClip*>(&object)) {
        movie->play();
    } else if (auto* video = dynamic_cast<shapes::ShapeViewVideo*>(&object)) {
        if (auto controller = video->controller())
            controller->play();
    }
}

}  // namespace

void CanvasPlayback::seek(DisplayObject& container, double time)
{
    seekOne(container, time);
    if (const auto* children = container.childList()) {
        // The walk runs over a copy, so a child added or removed during the seeks below cannot
        // invalidate the loop's iterators.
        const auto snapshot = *children;
        for (const auto& child : snapshot)
            if (child->childList())
                seek(*child, time);
    }
}

void CanvasPlayback::play(DisplayObject& container)
{
    playOne(container);
    if (const auto* children = container.childList()) {
        const auto snapshot = *children;
        // A child without a child list is passed over entirely; playOne is not tried on it either.
        for (const auto& child : snapshot)
            if (child->childList())
                play(*child);
    }
}

void CanvasPlayback::seekViews(const ShapeViews& views, double time)
{
    for (const auto& view : views)
        if (auto display = canvasViews::displayOf(view))
            seek(*display, time);
}

void CanvasPlayback::playViews(const ShapeViews& views)
{
    for (const auto& view : views)
        if (auto display = canvasViews::displayOf(view))
            play(*display);
}

void CanvasPlayback::loadVideos(data::LayerObject& layer)
{
    layer.setUseThumbnails(false);
    for (const auto& view : layer.shapes())
        if (auto video = std::dynamic_pointer_cast<data::ShapeVideo>(view->shape()); video && video->useThumbnail())
            video->setUseThumbnail(false);
}

void CanvasPlayback::changeAlpha(const ShapeViews& views, double factor)
{
    // The product starts from the shape's opacity, not the display's present alpha, so repeated
    // calls do not add up: opacity 0.8 with factor 0.5 gives 0.4 each time, and -1 then brings
    // back 0.8.
    for (const auto& view : views)
        if (auto display = canvasViews::displayOf(view); display && view->shape())
            display->setAlpha(factor == -1 ? view->shape()->opacity() : view->shape()->opacity() * factor);
}

void CanvasPlayback::startPicture(const std::shared_ptr<shapes::IShapeView>& view)
{
    auto image = std::dynamic_pointer_cast<shapes::ShapeViewImage>(view);
    if (!image)
        return;
    // Playing comes before the hold at frame 1, since the other order could set the held picture
    // running again. MovieClip content is left out of the hold.
    play(*image);
    if (auto content = image->content())
        if (auto* animation = dynamic_cast<platform::media::IFrameAnimation*>(content.get()))
            if (!std::dynamic_pointer_cast<platform::media::MovieClip>(content))
                animation->gotoAndStop(1);
}

}  // namespace riaFramework::views
