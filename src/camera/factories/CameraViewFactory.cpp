/*
 * Turns a slot number into a newly built screen and keeps no record of what it has made, so a
 * second call for the same slot yields a second, separate screen, and reusing one is up to the
 * caller.
 */
#include "camera/factories/CameraViewFactory.h"

#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/views/AddMediaView.h"
#include "camera/views/HomeScreenView.h"
#include "camera/views/InviteView.h"
#include "camera/views/ShareView.h"
#include "camera/views/UploadProgressView.h"
#include "camera/views/ThemesView.h"

namespace camera::factories {

using projects::cinefoldMobile::utils::LumacutCameraConstants;

using projects::cinefoldMobile::views::CustomNavigatorContent;

// A slot without a case yields null, which ChangeViewManager::buildScreen answers by leaving the
// slot's placeholder where it is.
projects::cinefoldMobile::views::CustomNavigatorContentPtr CameraViewFactory::createView(int slot)
{
    switch (slot) {
    case LumacutCameraConstants::THEMES:
        return CustomNavigatorContent::create<views::ThemesView>();
    case LumacutCameraConstants::HOME:
        return CustomNavigatorContent::create<views::HomeScreenView>();
    case LumacutCameraConstants::UPLOAD:
        return CustomNavigatorContent::create<views::UploadProgressView>();
    case LumacutCameraConstants::ADD_MEDIA:
        return CustomNavigatorContent::create<views::AddMediaView>();
    case LumacutCameraConstants::INVITE:
        return CustomNavigatorContent::create<views::InviteView>();
    case LumacutCameraConstants::SHARE:
        return CustomNavigatorContent::create<views::ShareView>();
    default:
        return nullptr;
    }
}

}  // namespace camera::factories
