#pragma once

#include "kernel/content/MediaClip.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::core {
class Event;
}
namespace riaFramework::factories {
class FrameworkFactory;
}
namespace riaFramework::managers {
class SlideManager;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace applications::cinefold::utils {

// Questions about a graphics clip's canvas layer (named by the clip's uid), and one-time callbacks run when a
// clip's layer has been filled.
class SvgUtil {
    PLATFORM_CLASS_NAME("applications.cinefold.utils::SvgUtil")
public:
    using Callback = std::function<void(const kernel::content::MediaClipPtr&)>;
    using ShapeViews = std::vector<std::shared_ptr<riaFramework::views::shapes::IShapeView>>;

    explicit SvgUtil(std::shared_ptr<riaFramework::factories::FrameworkFactory> factory = nullptr);
    ~SvgUtil();
    SvgUtil(const SvgUtil&) = delete;
    SvgUtil& operator=(const SvgUtil&) = delete;

    const std::shared_ptr<riaFramework::factories::FrameworkFactory>& factory() const { return m_factory; }
    void setFactory(std::shared_ptr<riaFramework::factories::FrameworkFactory> value);

    // Runs `callback` with the clip once the bridge announces its layer filled; a later callback for the same
    // clip replaces this one. Nothing for a missing clip or callback.
    void addPopulatedCallBack(const kernel::content::MediaClipPtr& clip, Callback callback);
    // The text views of the clip's layer in the layer's order; empty without a layer.
    ShapeViews getTextViews(const kernel::content::MediaClipPtr& clip) const;
    bool isTextGraphic(const kernel::content::MediaClipPtr& clip) const { return !getTextViews(clip).empty(); }
    // Whether the clip's layer has been filled from its drawing; false without a layer.
    bool isSvgClipPopulated(const kernel::content::MediaClipPtr& clip) const;
    // Whether the clip shows a drawing.
    static bool isClipSvg(const kernel::content::MediaClipPtr& clip);

private:
    void listen(bool on);
    void onPopulatingFinished(platform::core::Event& event);

    std::shared_ptr<riaFramework::factories::FrameworkFactory> m_factory;
    // In the order stored: the first clip of a layer name is the one served.
    std::vector<std::pair<kernel::content::MediaClipPtr, Callback>> m_callbacks;
    std::weak_ptr<riaFramework::managers::SlideManager> m_listened;
};

}  // namespace applications::cinefold::utils
