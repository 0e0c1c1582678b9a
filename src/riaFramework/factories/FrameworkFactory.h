#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace foundation::riaFramework::commands {
class CommandManager;
}
namespace gui::pictureManager {
class IAssetManager;
}
namespace kernel::contentModels {
class ContentModelFactory;
}
namespace riaFramework::Branchet {
class ShapeBranchet;
}
namespace riaFramework::controllers {
class Controller;
class IIndexingController;
}
namespace riaFramework::data {
class SlideData;
}
namespace riaFramework::managers {
class FontManager;
class IActionManager;
class IContentManager;
class IDrawingManager;
class ISelectionManager;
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

class ViewFactory;

// The drawing framework's composition root. Its shared parts are built once by initialize(), in a fixed order,
// through creation hooks that a variant overrides; a hook that gives none leaves that part absent. Per-slide
// parts (canvas, controller, slide record, selection) are made on demand. Build one with create<T>(), which runs
// initialize() once the most-derived object exists, so the variant's hooks are the ones used.
class FrameworkFactory : public platform::core::EventDispatcher,
                         public std::enable_shared_from_this<FrameworkFactory> {
    PLATFORM_CLASS_NAME("riaFramework.factories::FrameworkFactory", platform::core::EventDispatcher)
public:
    using CommandManager = foundation::riaFramework::commands::CommandManager;
    using IAssetManager = gui::pictureManager::IAssetManager;
    using ContentModelFactory = kernel::contentModels::ContentModelFactory;

    template <class T = FrameworkFactory, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto factory = std::make_shared<T>(std::forward<Args>(args)...);
        factory->initialize();
        return factory;
    }

    FrameworkFactory();
    ~FrameworkFactory() override;

    // Builds the shared parts: empties the shape inventory, runs the twelve creation hooks in order, then enables
    // every shortcut. Runs once; a second call does nothing.
    void initialize();
    bool isInitialized() const { return m_initialized; }

    // On-demand parts.
    virtual std::shared_ptr<views::ArtCanvas> createArtCanvas(double width, double height);
    // A plain controller of the canvas made with `factory`.
    virtual std::shared_ptr<controllers::Controller> createController(const std::shared_ptr<views::ArtCanvas>& canvas,
        const std::shared_ptr<FrameworkFactory>& factory);
    // None here; a host that offers indexing mode supplies one.
    virtual std::shared_ptr<controllers::IIndexingController> createIndexingController(
        const std::shared_ptr<views::ArtCanvas>& canvas, const std::shared_ptr<FrameworkFactory>& factory,
        bool flag = true);
    // None here.
    virtual std::shared_ptr<managers::ISelectionManager> createSelectionManager(
        const std::shared_ptr<views::ArtCanvas>& canvas);
    // A canvas of the factory's size and aspect ratio holding this factory, a controller for it, and their slide
    // with these texts. The slide is not added to the slide manager.
    virtual std::shared_ptr<data::SlideData> createSlideData(const std::string& title = {},
        const std::string& description = {}, const std::string& type = {});

    void enableShortcut(const std::string& name, bool enabled);
    // False for a name that was never set.
    bool isShortcutEnabled(const std::string& name) const;

    // Binds each of the fourteen trigger codes of the action registry to the event that fires it.
    static void registerActionListeners();

    // Bindable: a new value raises "propertyChange"; an equal one nothing.
    virtual double canvasWidth() const { return m_canvasWidth; }
    void setCanvasWidth(double value);
    virtual double canvasHeight() const { return m_canvasHeight; }
    void setCanvasHeight(double value);
    bool supportsAccessibility() const { return m_supportsAccessibility; }
    void setSupportsAccessibility(bool value);
    const std::string& aspectRatio() const { return m_aspectRatio; }
    void setAspectRatio(const std::string& value);
    int32_t transformOptions() const { return m_transformOptions; }
    void setTransformOptions(int32_t value);

    // The view factory of the shared visitor, read at each call.
    std::shared_ptr<ViewFactory> viewFactory() const;

    // What the creation hooks gave.
    virtual std::shared_ptr<managers::SlideManager> slideManager() const { return m_slideManager; }
    virtual std::shared_ptr<CommandManager> commandManager() const { return m_commandManager; }
    virtual std::shared_ptr<managers::IDrawingManager> drawingManager() const { return m_drawingManager; }
    virtual std::shared_ptr<managers::FontManager> fontManager() const { return m_fontManager; }
    virtual std::shared_ptr<managers::IActionManager> actionManager() const { return m_actionManager; }
    virtual std::shared_ptr<managers::IContentManager> contentManager() const { return m_contentManager; }
    virtual std::shared_ptr<ContentModelFactory> contentModelFactory() const { return m_contentModelFactory; }
    virtual std::shared_ptr<serialization::Serializer> serializer() const { return m_serializer; }
    virtual std::shared_ptr<serialization::Deserializer> deserializer() const { return m_deserializer; }
    virtual std::shared_ptr<IAssetManager> pictureManager() const { return m_pictureManager; }
    virtual std::shared_ptr<loaders::ContentDrawingLoader> slideLoader() const { return m_slideLoader; }

    // Hooks for variants; nothing here.
    virtual void updateType(const std::string& type);
    virtual void createInteractionSlideModel(const std::string& type, const std::shared_ptr<data::SlideData>& slide);
    virtual void correctShapeBranchetPosition(const std::shared_ptr<views::ArtCanvas>& canvas,
        const std::shared_ptr<Branchet::ShapeBranchet>& shape);

protected:
    // Creation hooks, in the order initialize() runs them. `factory` is this factory, still being built.
    virtual std::shared_ptr<serialization::Serializer> createSerializer(FrameworkFactory& factory);
    virtual std::shared_ptr<serialization::Deserializer> createDeserializer(FrameworkFactory& factory);
    virtual std::shared_ptr<CommandManager> createCommandManager(FrameworkFactory& factory);
    virtual std::shared_ptr<managers::SlideManager> createSlideManager(FrameworkFactory& factory,
        const std::shared_ptr<CommandManager>& commandManager);
    virtual std::shared_ptr<managers::IDrawingManager> createDrawingManager(FrameworkFactory& factory);
    virtual std::shared_ptr<managers::FontManager> createFontManager();
    virtual std::shared_ptr<managers::IActionManager> createActionManager(
        const std::shared_ptr<managers::SlideManager>& slideManager);
    virtual std::shared_ptr<IAssetManager> createPictureManager();
    virtual std::shared_ptr<ContentModelFactory> createContentModelFactory();
    virtual std::shared_ptr<managers::IContentManager> createContentManager(FrameworkFactory& factory);
    virtual std::shared_ptr<loaders::ContentDrawingLoader> createSlideLoader(FrameworkFactory& factory);

    virtual std::shared_ptr<data::SlideData> createSlideDataInstance(const std::shared_ptr<views::ArtCanvas>& canvas,
        const std::shared_ptr<controllers::Controller>& controller);

    // This factory as a shared pointer; none while it is not owned by one.
    std::shared_ptr<FrameworkFactory> self();

    std::shared_ptr<managers::IActionManager> m_actionManager;
    int32_t m_transformOptions = 255;

private:
    template <class T>
    void change(T& field, const T& value, const std::string& property);

    std::string m_aspectRatio = "normal";
    std::shared_ptr<managers::SlideManager> m_slideManager;
    std::shared_ptr<CommandManager> m_commandManager;
    std::shared_ptr<managers::IDrawingManager> m_drawingManager;
    std::shared_ptr<managers::FontManager> m_fontManager;
    std::shared_ptr<managers::IContentManager> m_contentManager;
    std::shared_ptr<ContentModelFactory> m_contentModelFactory;
    std::shared_ptr<serialization::Serializer> m_serializer;
    std::shared_ptr<serialization::Deserializer> m_deserializer;
    std::map<std::string, bool, std::less<>> m_shortcuts;
    std::shared_ptr<IAssetManager> m_pictureManager;
    bool m_supportsAccessibility = false;
    std::shared_ptr<loaders::ContentDrawingLoader> m_slideLoader;
    double m_canvasWidth;
    double m_canvasHeight;
    bool m_initialized = false;
};

}  // namespace riaFramework::factories
