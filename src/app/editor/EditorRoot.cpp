#include "app/editor/EditorRoot.h"

#include "camera/factories/RootFactories.h"
#include "camera/managers/PopupManager.h"
#include "foundation/application/ApplicationParameters.h"
#include "projects/cinefoldMobile/factories/FormFactory.h"

namespace app::editor {

EditorRoot::EditorRoot()
    : m_formFactory(std::make_shared<projects::cinefoldMobile::factories::FormFactory>(
          camera::factories::createLoginForm, [] { return std::make_shared<camera::managers::PopupManager>(); }))
{
}

EditorRoot::~EditorRoot() = default;

std::shared_ptr<platform::display::DisplayObject> EditorRoot::rootDisplay() const
{
    return std::const_pointer_cast<platform::display::DisplayObject>(shared_from_this());
}

void EditorRoot::setParameter(const std::string& name, const std::string& value)
{
    m_parameters[name] = value;
    foundation::application::ApplicationParameters::getInstance().set(name, value);
}

}  // namespace app::editor
