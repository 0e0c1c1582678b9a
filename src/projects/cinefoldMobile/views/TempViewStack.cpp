/*
 * Puts each added item into slot 0, so later additions come first.
 */
#include "projects/cinefoldMobile/views/TempViewStack.h"

namespace projects::cinefoldMobile::views {

void TempViewStack::addItem(std::shared_ptr<platform::ui::UIComponent> item)
{
    addItemAt(std::move(item), 0);
}

}  // namespace projects::cinefoldMobile::views
