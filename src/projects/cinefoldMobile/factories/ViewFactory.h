#pragma once

#include "projects/cinefoldMobile/factories/IViewFactory.h"

namespace projects::cinefoldMobile::factories {

// The base view factory: no real screens, only placeholders.
class ViewFactory : public IViewFactory {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.factories::ViewFactory")
public:
    ViewFactory() = default;

    views::CustomNavigatorContentPtr createView(int slot) override { return nullptr; }
    views::CustomNavigatorContentPtr createDummyView() override;
};

}  // namespace projects::cinefoldMobile::factories
