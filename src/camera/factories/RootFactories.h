#pragma once

#include "applications/cms/forms/ILoginForm.h"
#include "projects/cinefoldMobile/factories/IViewFactory.h"

#include <memory>

namespace camera::factories {

// The application's screens, login form and theme catalogue, as the root and its form factory make them.
projects::cinefoldMobile::factories::IViewFactoryPtr createCameraViewFactory();
std::shared_ptr<applications::cms::forms::ILoginForm> createLoginForm();
// Installs the application's cached theme catalogue as the process-wide one.
void installThemesManager();

}  // namespace camera::factories
