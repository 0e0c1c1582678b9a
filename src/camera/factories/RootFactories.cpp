/*
 * Ties the application's concrete screens, login form and theme catalogue to the types its callers
 * work with, building a new object at each call.
 */
#include "camera/factories/RootFactories.h"

#include "camera/factories/CameraViewFactory.h"
#include "camera/views/LoginForm.h"
#include "projects/cinefoldMobile/managers/MobileThemesManager.h"

namespace camera::factories {

projects::cinefoldMobile::factories::IViewFactoryPtr createCameraViewFactory()
{
    return std::make_shared<CameraViewFactory>();
}

// Nothing here keeps a reference to the form; ownership passes to the caller.
std::shared_ptr<applications::cms::forms::ILoginForm> createLoginForm()
{
    return std::make_shared<camera::views::LoginForm>();
}

void installThemesManager()
{
    applications::cinefold::managers::ThemesManager::setInstance(
        applications::cinefold::managers::ThemesManager::make<projects::cinefoldMobile::managers::MobileThemesManager>());
}

}  // namespace camera::factories
