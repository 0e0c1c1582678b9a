/*
 * Gathers two sets of views for a theme slide, the present one and one built from a theme model,
 * and switches between them. initialize must have returned true before execute or unExecute runs,
 * because show uses the slide manager, the slide and its view without checking them. Each switch
 * also passes on the slides that belong to the theme.
 */
#include "riaFramework/commands/UpdateThemeCommand.h"

#include "kernel/contentModels/ThemeModel.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/IThemeSlideManager.h"
#include "riaFramework/views/ArtCanvas.h"

namespace riaFramework::commands {

UpdateThemeCommand::UpdateThemeCommand(std::shared_ptr<managers::IThemeSlideManager> slideManager,
    std::shared_ptr<kernel::contentModels::ThemeModel> themeModel)
    : m_slideManager(std::move(slideManager)), m_themeModel(std::move(themeModel))
{
}

bool UpdateThemeCommand::initialize()
{
    const auto current = m_slideManager ? m_slideManager->currentSlide() : nullptr;
    if (!current || !m_themeModel)
        return false;
    // An ordinary slide stands in for its theme slide; without one the cast gives null and the
    // canvas test below fails.
    m_slideData = current->isTheme() ? current : std::dynamic_pointer_cast<data::SlideData>(current->themeSlide());
    const auto canvas = m_slideData ? m_slideData->view() : nullptr;
    if (!canvas)
        return false;
    m_oldAspectRatio = canvas->aspectRatio();
    const auto& properties = m_themeModel->canvasProperties();
    if (properties.isObject() && properties.has("aspectRatio"))
        m_newAspectRatio = properties.get("aspectRatio").toString();
    m_oldShapes = canvas->shapeViewList();
    const auto& shapes = m_themeModel->shapes();
    // Without a list of shapes the command is still valid, with an empty set of new views.
    if (!shapes.isArray() && !shapes.isList())
        return true;
    const auto visitor = factories::Visitor::instance();
    for (const auto& entry : shapes.asArray()) {
        const auto shape = entry.asNative<data::IShape>();
        // The views are built on clones, so the slide does not share the shape objects held by the
        // theme model.
        const auto clone = shape ? shape->clone() : nullptr;
        if (!clone)
            continue;
        clone->accept(*visitor);
        // The visitor is a shared instance, so its view is collected before the next clone is
        // visited.
        if (const auto view = visitor->view())
            m_newShapes.push_back(view);
    }
    return true;
}

void UpdateThemeCommand::show(const Views& views, const std::optional<std::string>& aspectRatio)
{
    m_slideManager->updateThemeSlide(m_slideData, views, true, m_slideManager->getSlidesForTheme(m_slideData));
    if (aspectRatio)
        m_slideData->view()->setAspectRatio(*aspectRatio);
}

bool UpdateThemeCommand::execute()
{
    show(m_newShapes, m_newAspectRatio);
    return true;
}

bool UpdateThemeCommand::unExecute()
{
    // The old ratio is a plain string and fills the optional, so undo sets it even when execute
    // left the ratio alone.
    show(m_oldShapes, m_oldAspectRatio);
    return true;
}

}  // namespace riaFramework::commands
