/*
 * Extends the simple preview surface with stacked layers by overriding its steps for creating
 * children and for adding and removing media. Sequence streams are registered by logical name, and
 * that name is the handle for finding or removing them later. The focal marker is tracked
 * separately through a display, an optional point, a flag and pointer listeners. The getters hand
 * out the holders themselves, so code outside can work directly on a layer.
 */
#pragma once

#include "applications/cinefold/views/ICompositeMediaContainer.h"
#include "applications/cinefold/views/SimpleCompositeMediaContainer.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class Stage;
}
namespace riaFramework::views {
// A forward declaration is enough here because the header only passes and holds shared pointers to
// the canvas. Code that calls into the canvas has to include its full header.
class ArtCanvas;
}
namespace applications::cinefold::timeline {
class ICinefoldFactory;
}

namespace applications::cinefold::views {

// The layered preview surface. Inside one holder clipped to the surface, bottom to top: the sequence streams
// (one display per logical name), the single media shown, the drawing canvas and the theme overlay pictures,
// with a draggable focal-point marker on top. The surface owns its holders, mask and marker, never the streams.
class CompositeMediaContainer : public SimpleCompositeMediaContainer, public ICompositeMediaContainer {
    PLATFORM_CLASS_NAME("applications.cinefold.views::CompositeMediaContainer", SimpleCompositeMediaContainer)
public:
    CompositeMediaContainer();
    ~CompositeMediaContainer() override;

    void clear() override;
    void removePreview() override;
    void previewSound() override;
    void resizeHandler(platform::core::Event& event) override;
    // Adds nothing to the inherited setter. The qualified call is needed, since an unqualified one
    // would call this override again without end.
    void setVideo(std::shared_ptr<kernel::content::IContentVideo> value) override
    {
        SimpleCompositeMediaContainer::setVideo(std::move(value));
    }

    void initSequence() override;
    void endSequence() override;
    void removeFocalThumb() override;
    kernel::content::IContentStreamPtr getSeqElement(const std::string& logicalName) const override;
    void addSeqElement(const kernel::content::IContentStreamPtr& stream) override;
    void removeElement(const std::string& logicalName) override;
    // Answers from the flag, not from whether m_focalThumb is set, so code that shows or removes
    // the marker has to keep the two in step.
    bool hasFocalThumb() const override { return m_hasFocalThumb; }
    platform::display::geom::Point focalPoint() const override;
    void setFocalPoint(const platform::display::geom::Point& value) override;
    void setImage(kernel::content::NewContentImagePtr value) override { SimpleCompositeMediaContainer::setImage(value); }
    // This class declares no m_image of its own; the getter reads inherited state.
    const kernel::content::NewContentImagePtr& image() const override { return m_image; }
    // The holder getters return a reference to the member, which is valid only while the surface
    // lives. Copy the pointer to keep a holder longer.
    const std::shared_ptr<platform::ui::UIComponent>& mediaHolder() const override { return m_mediaHolder; }
    const std::shared_ptr<platform::ui::UIComponent>& sequenceHolder() const override { return m_sequenceHolder; }
    const std::shared_ptr<platform::ui::UIComponent>& themesHolder() const override { return m_themesHolder; }

    // Attaches the drawing canvas to its holder and fits it.
    void addCanvasItem(const std::shared_ptr<riaFramework::views::ArtCanvas>& canvas);
    // Shows the marker and starts following drags.
    void addFocalThumb();
    const std::shared_ptr<timeline::ICinefoldFactory>& factory() const { return m_factory; }
    // Only stores the factory; nothing already on the surface is rebuilt or refreshed.
    void setFactory(std::shared_ptr<timeline::ICinefoldFactory> value) { m_factory = std::move(value); }

    const std::shared_ptr<platform::ui::UIComponent>& canvasSequenceHolder() const { return m_canvasSequenceHolder; }
    const std::shared_ptr<platform::ui::UIComponent>& maskedHolder() const { return m_maskedHolder; }
    const std::shared_ptr<platform::display::DisplayObject>& focalThumb() const { return m_focalThumb; }

protected:
    void createChildren() override;
    bool hasMedia() const override;
    void addMedia(const std::shared_ptr<platform::display::DisplayObject>& object) override;
    void removeVideo() override;
    void removeImage() override;
    // A new holder with one marker picture.
    virtual std::shared_ptr<platform::display::DisplayObject> createFocalThumb();

private:
    void fitSequence();
    void fitCanvas();
    void hideCanvasLayers();
    void applyControllerEffects();
    std::shared_ptr<timeline::ICinefoldFactory> controllerFactory() const;
    // The shown image's rectangle, else the current video's, in surface coordinates.
    std::optional<platform::display::geom::Rectangle> contentRect() const;
    std::shared_ptr<platform::display::DisplayObject> displayOf(const kernel::content::IContentStreamPtr& stream) const;
    void takeDownFromMediaHolder(const std::shared_ptr<platform::display::DisplayObject>& display);
    void hideSeqElement(const std::string& logicalName);
    void onMouseDown(platform::core::Event& event);
    void onMouseMove(platform::core::Event& event);
    void onMouseUp(platform::core::Event& event);
    void onImageComplete(platform::core::Event& event);
    void stopFollowingPointer();
    void stopWaitingForImage();

    // The holder pointers have no initial value here and the getters do not check them, so a
    // caller that asks before they are assigned receives null.
    std::shared_ptr<platform::ui::UIComponent> m_maskedHolder;
    std::shared_ptr<platform::display::DisplayObject> m_mask;
    std::shared_ptr<platform::ui::UIComponent> m_sequenceHolder;
    std::shared_ptr<platform::ui::UIComponent> m_mediaHolder;
    std::shared_ptr<platform::ui::UIComponent> m_canvasSequenceHolder;
    std::shared_ptr<platform::ui::UIComponent> m_themesHolder;
    // One name maps to at most one stream. The map iterates in sorted name order, so neither the
    // order of adding nor the stacking order can be read from it.
    std::map<std::string, kernel::content::IContentStreamPtr> m_displayObjectLnHashMap;
    std::shared_ptr<riaFramework::views::ArtCanvas> m_canvas;
    std::shared_ptr<platform::display::DisplayObject> m_focalThumb;
    // Empty means that no point is stored, which differs from a stored point at 0,0.
    std::optional<platform::display::geom::Point> m_focalPoint;
    bool m_hasFocalThumb = false;
    std::shared_ptr<timeline::ICinefoldFactory> m_factory;
    bool m_listeningForDown = false;
    // Held weakly, so following the pointer does not keep the root display alive. Lock it before
    // use and expect null once the root is gone.
    std::weak_ptr<platform::display::DisplayObject> m_pointerRoot;
    // Also weak: waiting for an image to complete must not prolong its life, and the image may
    // vanish before its notice arrives.
    std::weak_ptr<kernel::content::NewContentImage> m_awaitedImage;
};

}  // namespace applications::cinefold::views
