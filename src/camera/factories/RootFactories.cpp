#include "camera/factories/RootFactories.h"

#include "projects/cinefoldMobile/factories/ViewFactory.h"

namespace camera::factories {

projects::cinefoldMobile::factories::IViewFactoryPtr createCameraViewFactory()
{
    return std::make_shared<projects::cinefoldMobile::factories::ViewFactory>();
}

std::shared_ptr<applications::cms::forms::ILoginForm> createLoginForm()
{
    return nullptr;
}

void installThemesManager() {}

}  // namespace camera::factories
