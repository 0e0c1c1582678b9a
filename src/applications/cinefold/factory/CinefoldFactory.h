#pragma once

#include "applications/cinefold/timeline/ICinefoldFactory.h"

#include <memory>

namespace applications::cinefold::factory {

// The composition root of the timeline editor's drawing canvas: the editing factory with the movie's document
// reader, slide manager, font manager, slide loader and canvas controller, a drawing manager, and the filter
// and transition managers of the layered preview. Building it turns off two switches of the shape views,
// makes its font manager the process-wide one and sets FontManager::FIRST_SLIDE_IS_LOADED; dispose() (or the
// destructor) gives those back once no movie factory is left.
class CinefoldFactory : public timeline::ICinefoldFactory {
    PLATFORM_CLASS_NAME("applications.cinefold.factory::CinefoldFactory", riaFramework::factories::EditorFrameworkFactory)
public:
    using Controller = riaFramework::controllers::Controller;
    using ArtCanvas = riaFramework::views::ArtCanvas;

    // A factory built through its initialize().
    static std::shared_ptr<CinefoldFactory> create();

    CinefoldFactory();
    ~CinefoldFactory() override;

    // The framework's parts through the hooks, then the filter manager and the transition manager, then the
    // shape-view switches. Runs once. FrameworkFactory::create<T>() calls it for a T of this kind.
    void initialize();

    // A movie canvas controller, in every editor mode.
    std::shared_ptr<Controller> createController(const std::shared_ptr<ArtCanvas>& canvas,
        const std::shared_ptr<FrameworkFactory>& factory) override;

    std::shared_ptr<kernel::filters::IFilterManager> filterManager() const override { return m_filterManager; }
    std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const override
    {
        return m_transitionManager;
    }

    // Gives back the process-wide values that building the factory changed, when it is the last movie factory
    // alive; the font manager only while it is still one of theirs. Later calls do nothing.
    void dispose();
    bool isDisposed() const { return m_disposed; }

protected:
    std::shared_ptr<riaFramework::serialization::Deserializer> createDeserializer(FrameworkFactory& factory) override;
    std::shared_ptr<riaFramework::managers::SlideManager> createSlideManager(FrameworkFactory& factory,
        const std::shared_ptr<CommandManager>& commandManager) override;
    std::shared_ptr<riaFramework::managers::IDrawingManager> createDrawingManager(FrameworkFactory& factory) override;
    std::shared_ptr<riaFramework::managers::FontManager> createFontManager() override;
    std::shared_ptr<riaFramework::loaders::ContentDrawingLoader> createSlideLoader(FrameworkFactory& factory) override;
    std::shared_ptr<kernel::filters::IFilterManager> createFilterManager() override;
    std::shared_ptr<kernel::transitions::ITransitionManager> createTransitionManager() override;

private:
    std::shared_ptr<kernel::filters::IFilterManager> m_filterManager;
    std::shared_ptr<kernel::transitions::ITransitionManager> m_transitionManager;
    // Whether this factory counts among the live ones whose process-wide values are held.
    bool m_holdsProcessState = false;
    bool m_disposed = false;
};

}  // namespace applications::cinefold::factory
