#pragma once

#include "projects/cinefoldMobile/factories/IViewFactory.h"
#include "projects/cinefoldMobile/views/IPreviewViewForm.h"

namespace projects::cinefoldMobile::factories {

// The base view factory: no real screens, only placeholders, and the trim preview form.
class ViewFactory : public IViewFactory {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.factories::ViewFactory")
public:
    ViewFactory() = default;

    views::CustomNavigatorContentPtr createView(int slot) override { return nullptr; }
    views::CustomNavigatorContentPtr createDummyView() override;
    // Made on the first request; the same form afterwards.
    views::IPreviewViewFormPtr previewForm();

private:
    views::IPreviewViewFormPtr m_previewForm;
};

}  // namespace projects::cinefoldMobile::factories
