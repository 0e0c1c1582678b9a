/*
 * Gives the editor's root a form factory that replaces one of the application's forms, the
 * question asked before closing. A parameter set here goes to the root's own map and to the
 * process-wide parameters, so both hold the same value.
 */
#include "app/editor/EditorRoot.h"

#include "app/editor/SaveChangesForm.h"

#include "camera/factories/RootFactories.h"
#include "camera/managers/PopupManager.h"
#include "foundation/application/ApplicationParameters.h"
#include "projects/cinefoldMobile/factories/FormFactory.h"

namespace app::editor {

namespace {

// The application's forms, and the question with three answers that the editor asks before it closes.
class EditorFormFactory : public projects::cinefoldMobile::factories::FormFactory {
public:
    using FormFactory::FormFactory;

    std::shared_ptr<applications::cms::forms::IExtendedConfirmationForm> extendedConfirmationForm() override
    {
        // Made on the first request and kept, so later requests get the same form object.
        if (!m_saveChanges)
            m_saveChanges = std::make_shared<SaveChangesForm>();
        return m_saveChanges;
    }

private:
    std::shared_ptr<SaveChangesForm> m_saveChanges;
};

}  // namespace

EditorRoot::EditorRoot()
    : m_formFactory(std::make_shared<EditorFormFactory>(
          camera::factories::createLoginForm, [] { return std::make_shared<camera::managers::PopupManager>(); }))
{
}

EditorRoot::~EditorRoot() = default;

std::shared_ptr<platform::display::DisplayObject> EditorRoot::rootDisplay() const
{
    // In a const method shared_from_this() points to const, hence the cast. A shared_ptr must
    // already own the root, so this can't be called from the constructor.
    return std::const_pointer_cast<platform::display::DisplayObject>(shared_from_this());
}

void EditorRoot::setParameter(const std::string& name, const std::string& value)
{
    m_parameters[name] = value;
    foundation::application::ApplicationParameters::getInstance().set(name, value);
}

}  // namespace app::editor
