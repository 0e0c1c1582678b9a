/*
 * Answers which slide a button leads to, and keeps the markup text and box of the button. The two
 * list callbacks first turn a button into a small dynamic object holding its link action, target
 * and index, then test that object by property path, so mapper and filter agree on which buttons
 * count as linked. The link is looked up among the actions at each call, so no separate link state
 * has to be kept in step with them.
 */
#include "riaFramework/data/ShapeButton.h"

#include "foundation/utils/StringTools.h"
#include "platform/core/Reflection.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/utils/TextUtils.h"

namespace riaFramework::data {

using platform::core::Reflection;
using platform::core::Variant;

namespace {

const std::string LINK_INDEX_PATH = "linkAction.target.index";

// The item as the dynamic value that the property path walks: its link action with that action's
// target and the target's index, as far as each exists.
Variant linkView(const std::shared_ptr<ShapeButton>& item)
{
    // A null button gives a null view and one without a link action an empty object; the path then
    // leads nowhere.
    if (!item)
        return nullptr;
    auto action = item->linkAction();
    if (!action)
        return Variant::object();
    auto target = Variant::object();
    auto reflected = std::dynamic_pointer_cast<platform::core::Reflectable>(action->target());
    // A target that is not reflectable, or has no index, leaves the target object empty, so the
    // path breaks at its last step.
    if (reflected) {
        auto wrapped = Reflection::wrap(reflected);
        if (Reflection::hasProperty(wrapped, "index"))
            target.set("index", Reflection::getProperty(wrapped, "index"));
    }
    return Variant::object({{"linkAction", action->target() ? Variant::object({{"target", target}}) : Variant::object()}});
}

bool hasLinkIndex(const Variant& view)
{
    return foundation::utils::StringTools::hasPropertyValue(view, LINK_INDEX_PATH, -1, true);
}

}  // namespace

int32_t ShapeButton::mapMyLinkIndex(const std::shared_ptr<ShapeButton>& item, int, const Buttons&)
{
    const auto view = linkView(item);
    // An index of 3 comes back as 3. The path is read only after the check has found it.
    return hasLinkIndex(view) ? static_cast<int32_t>(view.getPath(LINK_INDEX_PATH).toNumber()) : -1;
}

bool ShapeButton::filterHasLinkIndex(const std::shared_ptr<ShapeButton>& item, int, const Buttons&)
{
    return hasLinkIndex(linkView(item));
}

void ShapeButton::accept(IShapeVisitor& visitor)
{
    visitor.visitButton(std::static_pointer_cast<ShapeButton>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeButton::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = cloneBox<ShapeButton>(target);
    copy->setHtmlText(m_htmlText);
    copy->setData(data());
    return copy;
}

TransformTool::TransformDataPtr ShapeButton::transformData()
{
    return unflippedTransformData();
}

void ShapeButton::setTransformData(const TransformTool::TransformDataPtr& data)
{
    applyBoxTransformData(data);
}

void ShapeButton::setHtmlText(const std::string& value)
{
    m_htmlText = value;
    // Sent after the store, so listeners read the new markup; writing equal markup sends it again.
    dispatchEvent(std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_TEXT_CHANGED));
}

std::string ShapeButton::text() const
{
    return utils::TextUtils::getTextFromHmlText(m_htmlText);
}

std::shared_ptr<interaction::Action> ShapeButton::linkAction() const
{
    const auto& list = actions();
    // Walks from the back, skipping null entries: of two go-to-slide actions, the later in the
    // list wins.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && (*it)->actionType() == interaction::ActionRegistry::ACTION_GO_TO_SLIDE)
            return *it;
    return nullptr;
}

}  // namespace riaFramework::data
