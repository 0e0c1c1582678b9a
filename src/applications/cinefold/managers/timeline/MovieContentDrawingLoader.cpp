/*
 * Adjusts shapes and their views for the movie canvas through hooks that override those of the
 * base loader. One hook sets video and background data, the other makes a background's colour
 * transparent and hides the view. Other kinds of shape keep their data, but their views are hidden
 * too.
 */
#include "applications/cinefold/managers/timeline/MovieContentDrawingLoader.h"

#include "applications/cinefold/gui/Settings.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/UIComponent.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/ShapeViewBackground.h"

namespace applications::cinefold::managers {

using applications::cinefold::gui::Settings;

MovieContentDrawingLoader::MovieContentDrawingLoader(riaFramework::factories::FrameworkFactory& factory)
    : ContentDrawingLoader(factory)
{
    setHackFor1LayerVisibleAtATime(true);
}

void MovieContentDrawingLoader::updateShape(const std::shared_ptr<riaFramework::data::IShape>& shape, bool useThumbnails)
{
    if (auto video = std::dynamic_pointer_cast<riaFramework::data::ShapeVideo>(shape)) {
        // Only ever switched on here; otherwise the shape keeps its own setting. In the exporter
        // without PREVIEW_10, for example, it stays untouched and only video loading is turned off
        // below.
        if (Settings::MODE == Settings::PLAYER || Settings::PREVIEW_10)
            video->setUsePseudoStreaming(true);
        video->setUseThumbnail(useThumbnails);
        if (Settings::MODE == Settings::EXPORTER)
            video->setLoadVideo(false);
        video->setShowPlayer(false);
    } else if (auto background = std::dynamic_pointer_cast<riaFramework::data::ShapeBackground>(shape)) {
        background->setAspectRatio("normal");
    }
}

void MovieContentDrawingLoader::updateShapeView(const std::shared_ptr<riaFramework::views::shapes::IShapeView>& view)
{
    if (!view)
        return;
    if (auto background = std::dynamic_pointer_cast<riaFramework::views::shapes::ShapeViewBackground>(view)) {
        // The colour layer is the first child, the mask the last.
        if (background->numChildren() > 0)
            background->getChildAt(0)->setAlpha(0);
        // Colour layer, mask and the fill of the shape data are each cleared. The fill keeps its
        // colour and gets alpha 0; a fill that is not solid is left as it is.
        if (auto mask = background->backgroundMask())
            mask->setAlpha(0);
        if (auto shape = std::dynamic_pointer_cast<riaFramework::data::ShapeBackground>(background->shape()))
            // A new paint: the one read may be shared with the drawing's own shape.
            if (auto fill = std::dynamic_pointer_cast<platform::vector::SolidFill>(shape->fill()))
                shape->setFill(std::make_shared<platform::vector::SolidFill>(fill->color(), 0));
    }
    // The display may be null: the cast then yields null as well, and neither branch runs.
    auto* display = view->displayObject();
    if (auto* component = dynamic_cast<platform::ui::UIComponent*>(display))
        component->setVisible(false);
    else if (display)
        display->setVisible(false);
}

// The shapes passed in are ignored.
void MovieContentDrawingLoader::registerActions(const Shapes&) {}

}  // namespace applications::cinefold::managers
