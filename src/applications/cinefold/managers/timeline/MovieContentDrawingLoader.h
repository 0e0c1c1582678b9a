#pragma once

#include "riaFramework/loaders/ContentDrawingLoader.h"

#include <cstdint>
#include <memory>

namespace applications::cinefold::managers {

// Fills the layers of the movie canvas from drawings. Each layer keeps the background of its own drawing, made
// see-through so that the movie shows under it; every view it makes starts hidden, since a layer is shown only
// while its clip plays; actions stored in drawings are not registered. A load completes by its own asset count,
// not at the end of a population into a layer.
class MovieContentDrawingLoader : public riaFramework::loaders::ContentDrawingLoader {
    PLATFORM_CLASS_NAME("applications.cinefold.managers::MovieContentDrawingLoader", riaFramework::loaders::ContentDrawingLoader)
public:
    explicit MovieContentDrawingLoader(riaFramework::factories::FrameworkFactory& factory);

protected:
    // Video shapes: no in-shape player, the layer's thumbnail choice, pseudo-streaming in the player and the
    // 10-second preview, no video in the exporter (Settings::MODE and PREVIEW_10, read at each call).
    // Backgrounds take the aspect ratio "normal".
    void updateShape(const std::shared_ptr<riaFramework::data::IShape>& shape, bool useThumbnails) override;
    // A background shows no colour; every view is hidden.
    void updateShapeView(const std::shared_ptr<riaFramework::views::shapes::IShapeView>& view) override;
    bool onlyOneBackground() const override { return false; }
    // Backgrounds take the place of their layer's owner like the other views.
    int32_t defaultBackgroundIndex() const override { return -1; }
    void registerActions(const Shapes& shapes) override;
};

}  // namespace applications::cinefold::managers
