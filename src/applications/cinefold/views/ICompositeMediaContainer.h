#pragma once

#include "gui/controls/IMediaContainer.h"
#include "kernel/content/IContentStream.h"
#include "kernel/content/NewContentImage.h"
#include "platform/display/geom/Point.h"

#include <memory>
#include <string>

namespace platform::ui {
class UIComponent;
}

namespace applications::cinefold::views {

// The layered player's surface: holders for a sequence of streams, the single media shown and the theme
// overlay pictures, and a focal-point marker. Points are in percent of the shown content.
class ICompositeMediaContainer : public virtual gui::controls::IMediaContainer {
public:
    // Prepares sequence playback: sound preview, single video and image down, sequence streams refitted,
    // canvas layers hidden.
    virtual void initSequence() = 0;
    // Canvas layers hidden, full screen left.
    virtual void endSequence() = 0;
    virtual void removeFocalThumb() = 0;
    virtual kernel::content::IContentStreamPtr getSeqElement(const std::string& logicalName) const = 0;
    // Once per logical name.
    virtual void addSeqElement(const kernel::content::IContentStreamPtr& stream) = 0;
    // Takes the name's stream off the surface and empties the controller's clip.
    virtual void removeElement(const std::string& logicalName) = 0;
    virtual bool hasFocalThumb() const = 0;
    virtual platform::display::geom::Point focalPoint() const = 0;
    // Places the marker, showing it when needed.
    virtual void setFocalPoint(const platform::display::geom::Point& value) = 0;
    virtual void setImage(kernel::content::NewContentImagePtr value) = 0;
    virtual const kernel::content::NewContentImagePtr& image() const = 0;
    virtual const std::shared_ptr<platform::ui::UIComponent>& mediaHolder() const = 0;
    virtual const std::shared_ptr<platform::ui::UIComponent>& sequenceHolder() const = 0;
    virtual const std::shared_ptr<platform::ui::UIComponent>& themesHolder() const = 0;
};

}  // namespace applications::cinefold::views
