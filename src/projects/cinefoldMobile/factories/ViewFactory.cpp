/*
 * Supplies placeholder screens, which callers do not share, and one preview form, which they do.
 */
#include "projects/cinefoldMobile/factories/ViewFactory.h"

#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "projects/cinefoldMobile/views/PreviewViewForm.h"

namespace projects::cinefoldMobile::factories {

views::CustomNavigatorContentPtr ViewFactory::createDummyView()
{
    auto view = std::make_shared<views::CustomNavigatorContent>();
    view->setName(projects::cinefoldMobile::utils::LumacutCameraConstants::DUMMY_VIEW_NAME);
    return view;
}

views::IPreviewViewFormPtr ViewFactory::previewForm()
{
    // The factory holds its own reference, so the form lives at least as long as the factory.
    if (!m_previewForm)
        m_previewForm = std::make_shared<views::PreviewViewForm>();
    return m_previewForm;
}

}  // namespace projects::cinefoldMobile::factories
