#pragma once

#include <map>
#include <memory>
#include <string>

namespace riaFramework::controllers {
class Controller;
class IIndexingController;
}
namespace riaFramework::data {
class SlideData;
}
namespace riaFramework::managers {
class IActionManager;
class IDrawingManager;
class SlideManager;
}
namespace riaFramework::loaders {
class ContentDrawingLoader;
}
namespace riaFramework::serialization {
class Deserializer;
class Serializer;
}
namespace riaFramework::views {
class ArtCanvas;
}

namespace riaFramework::factories {

// The drawing framework's factory of slides, controllers and replaceable managers. Building one starts a new
// shape inventory. It also keeps which keyboard shortcuts the editor acts on: all of Shortcuts at first.
class FrameworkFactory {
public:
    FrameworkFactory();
    virtual ~FrameworkFactory() = default;

    void enableShortcut(const std::string& name, bool enabled);
    // False for a name that was never enabled.
    bool isShortcutEnabled(const std::string& name) const;

    // A controller of the canvas made with `factory`: a plain one, or an editing one in the editor's factory.
    virtual std::shared_ptr<controllers::Controller> createController(const std::shared_ptr<views::ArtCanvas>& canvas,
        const std::shared_ptr<FrameworkFactory>& factory) = 0;
    // None here.
    virtual std::shared_ptr<controllers::IIndexingController> createIndexingController(
        const std::shared_ptr<views::ArtCanvas>& canvas, const std::shared_ptr<FrameworkFactory>& factory, bool flag);
    // A canvas of the factory's size and aspect ratio with this factory set, a controller for it, and their slide.
    virtual std::shared_ptr<data::SlideData> createSlideData(const std::string& title, const std::string& description,
        const std::string& type) = 0;

    // The size of the canvases it makes: the drawing defaults' canvas size.
    virtual double canvasWidth() const;
    virtual double canvasHeight() const;

    // Made by createActionManager when first asked for.
    std::shared_ptr<managers::IActionManager> actionManager();
    // None here.
    virtual std::shared_ptr<managers::IDrawingManager> drawingManager() const;

    // Binds each of the fourteen trigger codes of the current action registry to the event that fires it.
    static void registerActionListeners();

    virtual std::shared_ptr<managers::SlideManager> slideManager() const = 0;
    virtual std::shared_ptr<loaders::ContentDrawingLoader> slideLoader() const = 0;
    virtual std::shared_ptr<serialization::Deserializer> deserializer() const = 0;
    virtual std::shared_ptr<serialization::Serializer> serializer() const = 0;

protected:
    // None in every factory of this system.
    virtual std::shared_ptr<managers::IActionManager> createActionManager();

private:
    std::map<std::string, bool, std::less<>> m_shortcuts;
    std::shared_ptr<managers::IActionManager> m_actionManager;
    bool m_actionManagerMade = false;
};

}  // namespace riaFramework::factories
