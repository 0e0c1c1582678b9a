#pragma once

#include "projects/cinefoldMobile/factories/ViewFactory.h"

namespace camera::factories {

// The application's screens by slot: home, upload list, add media, invite, share and themes; any other
// number gets no screen.
class CameraViewFactory : public projects::cinefoldMobile::factories::ViewFactory {
    PLATFORM_CLASS_NAME("camera.factories::CameraViewFactory")
public:
    CameraViewFactory() = default;

    projects::cinefoldMobile::views::CustomNavigatorContentPtr createView(int slot) override;
};

}  // namespace camera::factories
