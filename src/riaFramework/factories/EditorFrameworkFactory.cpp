/*
 * Supplies the editing versions of the parts that the base factory creates: a serializer, an
 * editor controller and a selection manager. The base initialize() calls createSerializer, and its
 * createSlideData calls createController for each new slide.
 */
#include "riaFramework/factories/EditorFrameworkFactory.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "riaFramework/controllers/Controller.h"
#include "riaFramework/controllers/EditorController.h"
#include "riaFramework/enums/EditorMode.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/managers/ISelectionManager.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/serialization/Serializer.h"

namespace riaFramework::factories {

using foundation::utils::logging::CustomLogger;

std::shared_ptr<serialization::Serializer> EditorFrameworkFactory::createSerializer(FrameworkFactory&)
{
    return std::make_shared<serialization::Serializer>();
}

std::shared_ptr<controllers::Controller> EditorFrameworkFactory::createController(
    const std::shared_ptr<views::ArtCanvas>& canvas, const std::shared_ptr<FrameworkFactory>& factory)
{
    // Tested before the drawing manager, so the indexing and player modes return null without
    // logging an error.
    if (m_editorMode != enums::EditorMode::NORMAL)
        return nullptr;
    // The base class creates no drawing manager and this class does not override that, so a
    // variant has to supply one, and initialize() has to run first.
    if (!drawingManager()) {
        CustomLogger::getInstance(this).error("No drawing manager: the slide gets no editor controller");
        return nullptr;
    }
    return createEditorController(canvas, factory);
}

std::shared_ptr<managers::ISelectionManager> EditorFrameworkFactory::createSelectionManager(
    const std::shared_ptr<views::ArtCanvas>& canvas)
{
    // The accessibility setting is read once, here; a later change to it is not passed on by this
    // factory.
    return createSelection(canvas, supportsAccessibility());
}

std::shared_ptr<controllers::Controller> EditorFrameworkFactory::createEditorController(
    const std::shared_ptr<views::ArtCanvas>& canvas, const std::shared_ptr<FrameworkFactory>& factory)
{
    return controllers::Controller::create<controllers::EditorController>(canvas, factory);
}

std::shared_ptr<managers::ISelectionManager> EditorFrameworkFactory::createSelection(
    const std::shared_ptr<views::ArtCanvas>& canvas, bool enableAccessibility)
{
    return std::make_shared<managers::SelectionManager>(canvas, enableAccessibility);
}

}  // namespace riaFramework::factories
