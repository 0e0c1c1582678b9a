#pragma once

#include "platform/core/EventDispatcher.h"

#include <memory>

namespace applications::cinefold::itemRenderer {

// The process-wide dispatcher on which clip renderers announce their envelope lines.
class SMILItemRendererProxy : public platform::core::EventDispatcher,
                              public std::enable_shared_from_this<SMILItemRendererProxy> {
    PLATFORM_CLASS_NAME("applications.cinefold.itemRenderer::SMILItemRendererProxy", platform::core::EventDispatcher)
public:
    // The stored instance, or a new one.
    static SMILItemRendererProxy& getInstance();
    // Every proxy made becomes the instance.
    static std::shared_ptr<SMILItemRendererProxy> create();
};

}  // namespace applications::cinefold::itemRenderer
