#pragma once

#include "riaFramework/managers/SlideManager.h"

#include <memory>
#include <string>

namespace riaFramework::data {
class SlideData;
}

namespace applications::cinefold::timeline {

// The slide manager of the movie editor: one movie slide whose canvas holds one layer per drawing clip.
class IMovieSlideManager : public riaFramework::managers::SlideManager {
public:
    // Makes the single movie slide and makes it the current one.
    virtual void createNewSlide() = 0;
    virtual std::shared_ptr<riaFramework::data::SlideData> currentSlide() const = 0;
    // Records a timeline graphics layer as the owner of drawing layers at a position; nothing when recorded.
    virtual void addLayerOwnerToHierarchy(const std::string& layerId, int position) = 0;
    // Makes the canvas layer of that name for the owner at once when missing and fills it, possibly later,
    // from the drawing model under the logical name (or the asset it names); then announces
    // "populatingFinished" with the layer name.
    virtual void createLayer(const std::string& logicalName, const std::string& layerName, const std::string& owner,
        bool useThumbnails) = 0;

protected:
    IMovieSlideManager() = default;
    // `factory` owns the manager.
    IMovieSlideManager(riaFramework::factories::FrameworkFactory* factory,
        std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager)
        : SlideManager(factory, std::move(commandManager))
    {
    }
};

}  // namespace applications::cinefold::timeline
