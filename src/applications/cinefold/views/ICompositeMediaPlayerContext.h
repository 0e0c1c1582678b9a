#pragma once

#include "kernel/content/NewContentImage.h"

#include <memory>
#include <string>

namespace applications::cinefold::views {

// What the layered player's state adds to the single-clip context (gui::controls::MediaPlayerContext, which
// its implementations extend). Every write but oldStreamLogicalName announces itself.
class ICompositeMediaPlayerContext {
public:
    virtual ~ICompositeMediaPlayerContext() = default;

    virtual const kernel::content::NewContentImagePtr& image() const = 0;
    virtual void setImage(kernel::content::NewContentImagePtr value) = 0;
    virtual bool inPointEnabled() const = 0;
    virtual void setInPointEnabled(bool value) = 0;
    virtual bool outPointEnabled() const = 0;
    virtual void setOutPointEnabled(bool value) = 0;
    virtual bool multipleLayersVisible() const = 0;
    virtual void setMultipleLayersVisible(bool value) = 0;
    // "" when none.
    virtual const std::string& oldStreamLogicalName() const = 0;
    virtual void setOldStreamLogicalName(std::string value) = 0;
};

}  // namespace applications::cinefold::views
