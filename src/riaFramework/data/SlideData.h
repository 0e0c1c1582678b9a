#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"
#include "platform/core/WeakMap.h"
#include "riaFramework/data/ISlideData.h"

#include <map>
#include <memory>
#include <string>

namespace riaFramework::controllers {
class Controller;
class IIndexingController;
}

namespace riaFramework::data {

class IShape;

// A slide: one canvas with its controllers, its attributes and the flags that the slide manager and the loader
// keep while they load, show and replay it. It holds its canvas, controllers, maps and actions for its whole
// life and refers to its theme slide and manifest page without holding them.
class SlideData : public platform::core::EventDispatcher,
                  public ISlideData,
                  public std::enable_shared_from_this<SlideData> {
    PLATFORM_CLASS_NAME("riaFramework.data::SlideData", platform::core::EventDispatcher)
public:
    using CorrectResponses = platform::core::WeakMap<platform::core::Variant>;
    using VisibilityValues = std::map<std::string, bool, std::less<>>;

    // Makes a new uid and writes it into the canvas's slide uid.
    explicit SlideData(std::shared_ptr<views::ArtCanvas> canvas = nullptr,
        std::shared_ptr<controllers::Controller> controller = nullptr);
    ~SlideData() override;

    // A copy on a bare canvas of the same size with a controller of its own: see the copy steps in the source.
    std::shared_ptr<SlideData> clone() override;

    // The indexing controller while the indexing mode is on and one exists, else the editing controller.
    std::shared_ptr<controllers::IEditorController> controller() const override;
    std::shared_ptr<views::ArtCanvas> view() const override { return m_view; }
    void setView(std::shared_ptr<views::ArtCanvas> value) { m_view = std::move(value); }
    const std::string& editorMode() const { return m_editorMode; }

    // Ignored when either factor is below 0.1.
    void zoomTo(double scaleX, double scaleY);
    void switchToIndexingMode(bool flag = true, bool remove = false);
    void switchFromIndexingMode();
    // Clears the selection, marks the canvas playing and detaches the controller from the canvas.
    virtual void switchToPlayerMode();
    // Attaches the controller again and marks the canvas not playing.
    virtual void switchFromPlayerMode();
    // Back to the unloaded state, marked for reloading.
    void resetSlide();
    // Only once initialized: notes the visibility of every shape but the background one, by uid.
    void setInitialVisibilityValues();
    // Restores the noted visibility of the shapes on the content layer and on the shown theme layers.
    void updateVisibilityValues();
    // Dispatches "slideModeChange" with this slide.
    void raiseEditorModeChanged();
    // Shows or hides the theme layers by the two flags and lets a theme slide manager refresh this slide.
    void updateLayers();
    // Locks the views of the foreground and background shapes, when the canvas has both layers.
    void lockThemeLayers();
    // Sets the background flag again through its setter, so that its effects run again.
    void forceBackgroundStateReferesh();

    const Actions& actions() const override { return m_actions; }
    void setActions(Actions actions) override { m_actions = std::move(actions); }
    const CorrectResponses& correctResponses() const { return m_correctResponses; }
    void setCorrectResponses(CorrectResponses value) { m_correctResponses = std::move(value); }
    const VisibilityValues& initialVisibilityValues() const { return m_initialVisibilityValues; }

    const std::string& uid() const override { return m_uid; }
    // Also written into the canvas's slide uid.
    void setUid(std::string value);
    uint32_t index() const override { return m_index; }
    void setIndex(uint32_t value) override { m_index = value; }
    const std::string& title() const override { return m_title; }
    // Observable.
    void setTitle(std::string value) override;
    const std::string& description() const override { return m_description; }
    void setDescription(std::string value) override { m_description = std::move(value); }
    const std::string& type() const override { return m_type; }
    // Observable.
    void setType(std::string value);

    std::shared_ptr<kernel::contentModels::ManifestPageModel> manifestPageModel() const override;
    // Passes the changed flag on to the new page's resource.
    void setManifestPageModel(const std::shared_ptr<kernel::contentModels::ManifestPageModel>& value) override;
    bool hasChanged() const { return m_hasChanged; }
    // Also sets the changed flag of the manifest page's resource.
    void setHasChanged(bool value);

    bool isTheme() const override { return m_isTheme; }
    // True also turns both theme layers on.
    void setIsTheme(bool value) override;
    bool showBackground() const override { return m_showBackground; }
    void setShowBackground(bool value) override;
    bool showForeground() const override { return m_showForeground; }
    void setShowForeground(bool value) override;
    std::shared_ptr<ISlideData> themeSlide() const override { return m_themeSlide.lock(); }
    void setThemeSlide(const std::shared_ptr<ISlideData>& value);

    bool hasSubmittedAnswers() const { return m_hasSubmittedAnswers; }
    // True dispatches "interactionAnswersSubmitted", each time.
    void setHasSubmittedAnswers(bool value);

    bool initialized() const override { return m_initialized; }
    void setInitialized(bool value) override { m_initialized = value; }
    bool isVisited() const override { return m_isVisited; }
    void setIsVisited(bool value) override { m_isVisited = value; }
    bool isLoading() const { return m_isLoading; }
    void setIsLoading(bool value) { m_isLoading = value; }
    bool populated() const { return m_populated; }
    void setPopulated(bool value) { m_populated = value; }
    bool needUpdateForTheme() const { return m_needUpdateForTheme; }
    void setNeedUpdateForTheme(bool value) { m_needUpdateForTheme = value; }
    bool slideIsImported() const { return m_slideIsImported; }
    void setSlideIsImported(bool value) { m_slideIsImported = value; }
    bool slideMustBeReloaded() const { return m_slideMustBeReloaded; }
    void setSlideMustBeReloaded(bool value) { m_slideMustBeReloaded = value; }
    bool isReloadedSlide() const { return m_isReloadedSlide; }

private:
    void notify(const std::string& property, platform::core::Variant oldValue, platform::core::Variant newValue);
    // Cleans the indexing controller up, detaches it and lets it go.
    void dropIndexingController();
    void setBackgroundAlpha(double alpha) const;
    std::shared_ptr<IShape> backgroundShape() const;

    std::weak_ptr<kernel::contentModels::ManifestPageModel> m_manifestPageModel;
    std::shared_ptr<views::ArtCanvas> m_view;
    std::shared_ptr<controllers::IIndexingController> m_indexingController;
    std::shared_ptr<controllers::Controller> m_editingController;
    std::string m_editorMode;
    CorrectResponses m_correctResponses;
    std::string m_uid;
    uint32_t m_index = 0;
    std::string m_title;
    std::string m_description;
    std::string m_type;
    bool m_isLoading = false;
    bool m_isTheme = false;
    bool m_showBackground = false;
    bool m_showForeground = false;
    Actions m_actions;
    bool m_hasChanged = false;
    bool m_initialized = false;
    bool m_populated = false;
    std::weak_ptr<ISlideData> m_themeSlide;
    bool m_isVisited = false;
    bool m_needUpdateForTheme = false;
    bool m_hasSubmittedAnswers = false;
    bool m_slideIsImported = false;
    bool m_slideMustBeReloaded = false;
    bool m_isReloadedSlide = false;
    VisibilityValues m_initialVisibilityValues;
};

using SlideDataPtr = std::shared_ptr<SlideData>;

}  // namespace riaFramework::data
