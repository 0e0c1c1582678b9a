#pragma once

#include "applications/cms/ICMSApplication.h"
#include "applications/mobile/IMobileApplication.h"
#include "projects/cinefoldMobile/factories/IViewFactory.h"

#include <memory>
#include <string>

namespace camera {

// The application root as the rest of the system sees it: the workspace context (each write announces
// "contextInitialized"), the form factory, the mobile controller, the application parameters and the
// root's view factory.
class ILumacutCamera : public applications::cms::ICMSApplication, public applications::mobile::IMobileApplication {
public:
    // Writes one application parameter; lower layers read it through the root and through the
    // process-wide application parameters.
    virtual void setParameter(const std::string& name, const std::string& value) = 0;
    virtual projects::cinefoldMobile::factories::IViewFactoryPtr viewFactory() const = 0;
};

using ILumacutCameraPtr = std::shared_ptr<ILumacutCamera>;

}  // namespace camera
