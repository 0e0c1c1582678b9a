#pragma once

#include "applications/cinefold/views/ICompositeMediaPlayerContext.h"
#include "gui/controls/MediaPlayerContext.h"

#include <memory>
#include <string>

namespace applications::cinefold::views {

// The observable state of the layered player: the single-clip context plus the shown image stream, the
// trim switches, the sequence-view flag and the last stream's name. Each write but the name's raises its
// notice, also when the value stays the same.
class CompositeMediaPlayerContext : public gui::controls::MediaPlayerContext, public virtual ICompositeMediaPlayerContext {
    PLATFORM_CLASS_NAME("applications.cinefold.views::CompositeMediaPlayerContext", gui::controls::MediaPlayerContext)
public:
    const kernel::content::NewContentImagePtr& image() const override { return m_image; }
    void setImage(kernel::content::NewContentImagePtr value) override;
    bool inPointEnabled() const override { return m_inPointEnabled; }
    void setInPointEnabled(bool value) override;
    bool outPointEnabled() const override { return m_outPointEnabled; }
    void setOutPointEnabled(bool value) override;
    bool multipleLayersVisible() const override { return m_multipleLayersVisible; }
    void setMultipleLayersVisible(bool value) override;
    const std::string& oldStreamLogicalName() const override { return m_oldStreamLogicalName; }
    void setOldStreamLogicalName(std::string value) override { m_oldStreamLogicalName = std::move(value); }

private:
    // Not owned: the controller that made the image keeps it.
    kernel::content::NewContentImagePtr m_image;
    bool m_inPointEnabled = false;
    bool m_outPointEnabled = false;
    bool m_multipleLayersVisible = false;
    std::string m_oldStreamLogicalName;
};

using CompositeMediaPlayerContextPtr = std::shared_ptr<CompositeMediaPlayerContext>;

}  // namespace applications::cinefold::views
