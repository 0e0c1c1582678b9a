#pragma once

#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/factories/IEditorFrameworkFactory.h"

#include <memory>
#include <string>

namespace riaFramework::factories {

// The editing factory: it adds the drawing-document writer, an editor controller and a selection per canvas, and
// the editor's settings. The editor controller works on the drawing manager, which a host variant supplies.
class EditorFrameworkFactory : public FrameworkFactory, public IEditorFrameworkFactory {
    PLATFORM_CLASS_NAME("riaFramework.factories::EditorFrameworkFactory", FrameworkFactory)
public:
    EditorFrameworkFactory() = default;
    ~EditorFrameworkFactory() override = default;

    // An editor controller in mode "normal" when there is a drawing manager; none otherwise (logged when the
    // drawing manager is missing).
    std::shared_ptr<controllers::Controller> createController(const std::shared_ptr<views::ArtCanvas>& canvas,
        const std::shared_ptr<FrameworkFactory>& factory) override;
    std::shared_ptr<managers::ISelectionManager> createSelectionManager(
        const std::shared_ptr<views::ArtCanvas>& canvas) override;

    // "normal", "indexing" or "player".
    const std::string& editorMode() const { return m_editorMode; }
    void setEditorMode(const std::string& value) { m_editorMode = value; }
    // "horizontal" or "vertical": which arrow keys step between slides.
    const std::string& slidesOrientation() const { return m_slidesOrientation; }
    void setSlidesOrientation(const std::string& value) { m_slidesOrientation = value; }
    bool isDashboardEditor() const { return m_isDashboarEditor; }
    void setIsDashboardEditor(bool value) { m_isDashboarEditor = value; }

    // IEditorFrameworkFactory
    std::shared_ptr<ISlidesController> slidesController() const override { return m_slidesController; }
    void setSlidesController(const std::shared_ptr<ISlidesController>& value) override { m_slidesController = value; }
    std::shared_ptr<ISlidesController> themesController() const override { return m_themesController; }
    void setThemesController(const std::shared_ptr<ISlidesController>& value) override { m_themesController = value; }

protected:
    std::shared_ptr<serialization::Serializer> createSerializer(FrameworkFactory& factory) override;
    // The editor controller of a canvas; none here, a variant that has one gives it.
    virtual std::shared_ptr<controllers::Controller> createEditorController(
        const std::shared_ptr<views::ArtCanvas>& canvas, const std::shared_ptr<FrameworkFactory>& factory);
    // The selection of a canvas; none here, a variant that has one gives it.
    virtual std::shared_ptr<managers::ISelectionManager> createSelection(
        const std::shared_ptr<views::ArtCanvas>& canvas, bool supportsAccessibility);

    std::string m_editorMode = "normal";
    bool m_isDashboarEditor = false;

private:
    std::string m_slidesOrientation = "horizontal";
    std::shared_ptr<ISlidesController> m_slidesController;
    std::shared_ptr<ISlidesController> m_themesController;
};

}  // namespace riaFramework::factories
