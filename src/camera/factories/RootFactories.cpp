#include "camera/factories/RootFactories.h"

#include "camera/factories/CameraViewFactory.h"
#include "camera/views/LoginForm.h"

namespace camera::factories {

projects::cinefoldMobile::factories::IViewFactoryPtr createCameraViewFactory()
{
    return std::make_shared<CameraViewFactory>();
}

std::shared_ptr<applications::cms::forms::ILoginForm> createLoginForm()
{
    return std::make_shared<camera::views::LoginForm>();
}

// The cached theme catalogue is installed here once its target is part of the build.
void installThemesManager() {}

}  // namespace camera::factories
