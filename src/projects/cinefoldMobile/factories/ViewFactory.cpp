#include "projects/cinefoldMobile/factories/ViewFactory.h"

#include "camera/LumacutCameraConstants.h"

namespace projects::cinefoldMobile::factories {

views::CustomNavigatorContentPtr ViewFactory::createDummyView()
{
    auto view = std::make_shared<views::CustomNavigatorContent>();
    view->setName(camera::LumacutCameraConstants::DUMMY_VIEW_NAME);
    return view;
}

}  // namespace projects::cinefoldMobile::factories
