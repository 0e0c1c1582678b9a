/*
 * Adds animation timelines, fuller actions, the slide's own actions and branching-menu options to
 * the 2.0 reading. parseDefs fills m_timelines, and parseAction looks a timeline up there by uid,
 * so a definition must be read before an action that names it. parseOldAnimationsIntoNewOnes
 * spreads such an action over the animations and can move it from the slide to a shape. That move
 * needs m_lookupShapes, which finishRead sets just while it reads the slide's actions.
 */
#include "riaFramework/serialization/RiaFrameworkParser30.h"

#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationRegistry.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationTimeline.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"
#include "riaFramework/Branchet/ShapeBranchet.h"
#include "riaFramework/data/ShapeButton.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/serialization/DocumentAddress.h"
#include "riaFramework/serialization/DocumentReadError.h"

#include <algorithm>
#include <unordered_map>

namespace riaFramework::serialization {

using applications::common::gui::controls::animation::data::Animation;
using applications::common::gui::controls::animation::data::AnimationRegistry;
using applications::common::gui::controls::animation::data::AnimationTimeline;
using interaction::Action;
using platform::xml::XMLNode;
using V = DocumentValues;

namespace {

// Upper bound of a delay in milliseconds: parseAnimation turns 90000 into 60000. The cap is
// applied while the delay is still a double, so a huge number cannot overflow the cast to int32_t.
constexpr double LONGEST_ANIMATION = 60000;
using Codes = interaction::ActionRegistry;

// Holds the slide's own actions while they are read.
class ActionHolder : public data::IActionable {
public:
    const Actions& actions() const override { return m_actions; }
    void setActions(Actions actions) override { m_actions = std::move(actions); }

private:
    Actions m_actions;
};

// The text of the first child of that name, when it is not empty.
std::optional<std::string> childText(const XMLNode& element, std::string_view localName)
{
    // Looks at the first child of that name alone: when it is empty, a later one with text is not
    // tried.
    XMLNode child = element.firstElement(localName);
    if (!child)
        return std::nullopt;
    std::string text = child.text();
    if (text.empty())
        return std::nullopt;
    return text;
}

// Takes the lowercase word alone: an absent value, "True" or "1" gives false.
bool exactlyTrue(V::Value value)
{
    return value && *value == "true";
}

void removeAction(data::IActionable& holder, const std::shared_ptr<Action>& action)
{
    // The holder's list cannot be changed in place, so a copy is edited and set back. Actions are
    // compared as pointers, not by content.
    auto actions = holder.actions();
    actions.erase(std::remove(actions.begin(), actions.end(), action), actions.end());
    holder.setActions(std::move(actions));
}

void appendAction(data::IActionable& holder, const std::shared_ptr<Action>& action)
{
    auto actions = holder.actions();
    actions.push_back(action);
    holder.setActions(std::move(actions));
}

}  // namespace

RiaFrameworkParser30::RiaFrameworkParser30() = default;
RiaFrameworkParser30::~RiaFrameworkParser30() = default;

DocumentEntries RiaFrameworkParser30::loadShapes(const std::string& text)
{
    // The timelines of one document are its own: a document names a timeline only from its own defs.
    auto saved = std::move(m_timelines);
    // A moved-from map has no promised content, so it is emptied before the base read.
    m_timelines.clear();
    try {
        return RiaFrameworkParser20::loadShapes(text);
    } catch (...) {
        // The failed read may have stored some timelines already; the saved ones replace them, so
        // timelines() still matches the last document read.
        m_timelines = std::move(saved);
        throw;
    }
}

void RiaFrameworkParser30::finishRead(DocumentEntries& entries)
{
    // The slide's own actions; the shapes are looked up by uid only where there are some.
    XMLNode actions = documentRoot().firstElement("actions");
    if (!actions || !actions.firstElement())
        return;
    ActionHolder holder;
    std::unordered_map<std::string, data::IShapePtr> byUid;
    byUid.reserve(entries.size());
    // emplace keeps the first of two shapes with the same uid, so document order decides which one
    // an action reaches.
    for (const auto& entry : entries)
        if (entry.shape)
            byUid.emplace(entry.shape->uid(), entry.shape);
    // The member points at a local map, so it must be null again before this method ends, by
    // return or by throw; otherwise findTopLevelShape would follow a dangling pointer.
    m_lookupShapes = &byUid;
    try {
        parseActions(holder, actions);
    } catch (...) {
        m_lookupShapes = nullptr;
        throw;
    }
    m_lookupShapes = nullptr;
    // The properties record is expected as the last entry. The holder can be empty although the
    // slide has action elements, because enter and exit actions may have gone to shapes.
    if (!holder.actions().empty() && !entries.empty() && entries.back().properties)
        entries.back().properties->setActions(holder.actions());
}

void RiaFrameworkParser30::parseDefs(const Element& defs)
{
    RiaFrameworkParser20::parseDefs(defs);
    parseAnimations(defs);
}

void RiaFrameworkParser30::parseAnimations(const Element& defs)
{
    for (const XMLNode& animations : defs.elements("animations"))
        for (const XMLNode& timeline : animations.descendants("animationTimeline"))
            if (auto read = parseAnimationTimeline(timeline))
                m_timelines[read->uid()] = read;
}

RiaFrameworkParser30::AnimationTimelinePtr RiaFrameworkParser30::parseAnimationTimeline(const Element& element)
{
    auto timeline = std::make_shared<AnimationTimeline>();
    timeline->setUid(std::string(attributesOf(element).find("tovrand:uid").value_or(std::string_view{})));
    for (const XMLNode& animation : element.elements("animation"))
        timeline->addAnimation(parseAnimation(animation));
    return timeline;
}

RiaFrameworkParser30::AnimationPtr RiaFrameworkParser30::parseAnimation(const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    auto animation = std::make_shared<Animation>();
    animation->setUid(std::string(attributes.find("tovrand:uid").value_or(std::string_view{})));
    // Delay first, then the duration within what the delay leaves.
    animation->setDelay(
        static_cast<int32_t>(std::min<double>(V::milliseconds(attributes.find("tovrand:delay")), LONGEST_ANIMATION)));
    animation->setDuration(V::milliseconds(attributes.find("tovrand:duration")));
    animation->setMode(std::string(attributes.find("tovrand:mode").value_or(std::string_view{})));
    std::string type(attributes.find("tovrand:modelType").value_or(std::string_view{}));
    // An unregistered type ends the read, so an animation returned from here has a model.
    auto model = AnimationRegistry::instance()->getModelByType(type);
    if (!model)
        throw DocumentReadError("No animation kind has the type \"" + type + "\"");
    animation->setModel(std::move(model));
    animation->setTargetUID(std::string(attributes.find("tovrand:targetUID").value_or(std::string_view{})));
    return animation;
}

void RiaFrameworkParser30::parseAction(data::IActionable& holder, const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    auto action = std::make_shared<Action>(
        V::wholeNumber(attributes.find("tovrand:trigger"), 0), V::wholeNumber(attributes.find("tovrand:type"), 0));
    // Treats an attribute that is present but empty as absent, so both get the same default in the
    // settings read through it.
    auto nonEmpty = [&](std::string_view name) {
        auto value = attributes.find(name);
        return value && !value->empty() ? value : std::nullopt;
    };
    action->triggerValue = V::wholeNumber(nonEmpty("tovrand:triggerValue"), 0);
    action->setFeedback(std::string(nonEmpty("tovrand:feedback").value_or(std::string_view{})));
    action->setFailFeedback(std::string(nonEmpty("tovrand:failFeedback").value_or(std::string_view{})));
    action->setCheckCondition(V::isTrue(nonEmpty("tovrand:checkCondition")));
    action->needsHighlightHide = V::isTrue(nonEmpty("tovrand:needsHighlightHide"));
    // A missing or empty cloneable means true; just a written value that isTrue rejects turns it
    // off.
    auto cloneable = nonEmpty("tovrand:cloneable");
    action->cloneable = !cloneable || V::isTrue(cloneable);
    // NaN becomes -1, so a radius or alpha without a usable number reads as -1, while a written 0
    // stays 0.
    auto number = [&](std::string_view name) {
        double value = V::number(nonEmpty(name));
        return std::isnan(value) ? -1.0 : value;
    };
    action->radius = number("tovrand:radius");
    action->spotlightAlpha = number("tovrand:spotlightAlpha");
    action->useCanvasAsTarget = exactlyTrue(attributes.find("tovrand:useCanvasAsTarget"));
    action->useRoundMagnifier = exactlyTrue(attributes.find("tovrand:useRoundMagnifier"));

    if (auto property = childText(element, "targetProperty"))
        action->setTargetProperty(*property);
    if (auto value = childText(element, "targetPropertyValue"))
        action->setTargetPropertyValue(*value);
    auto targetType = childText(element, "targetType");
    if (targetType)
        action->setTargetType(*targetType);
    auto target = childText(element, "target");
    if (target)
        action->setTargetText(*target);

    // A click that modifies a variable needs a target, unless its target type is "transaction".
    // Without either, the action is left out and the read goes on.
    if (!target && action->triggerType() == Codes::TRIGGER_MOUSE_CLICK && action->actionType() == Codes::ACTION_MODIFY_VARIABLE
        && targetType != std::optional<std::string>("transaction"))
        return;
    // A refused address drops this action with a warning instead of failing the read. The test
    // comes before appendAction, so the holder never receives the action.
    if (target && action->actionType() == Codes::ACTION_OPEN_URL && !DocumentAddress::isAllowed(*target)) {
        foundation::utils::logging::CustomLogger::getInstance(this).warn("Refusing the address " + *target);
        return;
    }
    // The action joins the holder before its target is resolved. The list holds pointers, so the
    // setTarget for a single animation below still reaches it; for a timeline the action is taken
    // out again.
    appendAction(holder, action);

    if (targetType == std::optional<std::string>("animation")) {
        XMLNode animation = element.firstElement("animation");
        if (!animation)
            throw DocumentReadError("An action on an animation holds no animation");
        action->setTarget(parseAnimation(animation));
    } else if (targetType == std::optional<std::string>("animationTimeline")) {
        const std::string uid = action->targetPropertyValue().value_or(std::string{});
        auto found = m_timelines.find(uid);
        if (found == m_timelines.end())
            throw DocumentReadError("An action names the animation timeline \"" + uid + "\", which the document does not hold");
        // parseOldAnimationsIntoNewOnes takes front() of the children, so an empty timeline must
        // stop here.
        if (found->second->children().empty())
            throw DocumentReadError("The animation timeline \"" + uid + "\" holds no animation");
        parseOldAnimationsIntoNewOnes(holder, action, found->second);
    }
}

void RiaFrameworkParser30::parseOldAnimationsIntoNewOnes(
    data::IActionable& holder, const std::shared_ptr<Action>& action, const AnimationTimelinePtr& timeline)
{
    // Enter and exit actions go to the shape that the first animation targets; those with other
    // triggers stay with the holder. A timeline of three animations gives three actions: the given
    // one with the first animation, then two clones.
    const bool enteringOrLeaving = action->triggerType() == Codes::TRIGGER_ENTER || action->triggerType() == Codes::TRIGGER_EXIT;
    removeAction(holder, action);
    // The timeline stays as read: another action may name it too.
    const auto animations = timeline->children();
    auto first = std::dynamic_pointer_cast<Animation>(animations.front());
    data::IActionable* destination = &holder;
    if (enteringOrLeaving) {
        auto shape = findTopLevelShape(first ? first->targetUID() : std::string{});
        // The shared pointer ends with this block, yet the raw one stays valid: the map behind
        // m_lookupShapes still owns the shape.
        destination = shape.get();
    }
    action->setTarget(first);
    action->setTargetType(std::nullopt);
    // Either no top-level shape has that uid or no lookup is set. The action has already left the
    // holder, so it is dropped without an error.
    if (!destination)
        return;
    appendAction(*destination, action);
    for (std::size_t i = 1; i < animations.size(); ++i) {
        // Each further animation needs an Action object of its own, since setTarget on a shared
        // one would change the entries already appended.
        auto copy = action->clone();
        if (!copy)
            break;
        copy->setTarget(std::dynamic_pointer_cast<Animation>(animations[i]));
        copy->setTargetType(std::nullopt);
        appendAction(*destination, copy);
    }
}

data::IShapePtr RiaFrameworkParser30::findTopLevelShape(const std::string& uid) const
{
    if (!m_lookupShapes)
        return nullptr;
    auto found = m_lookupShapes->find(uid);
    return found == m_lookupShapes->end() ? nullptr : found->second;
}

void RiaFrameworkParser30::parseBranchetOptions(Branchet::ShapeBranchet& box, const Element& element)
{
    appendBranchetOptions(box, element, "g");
}

std::shared_ptr<data::ShapeButton> RiaFrameworkParser30::parseBranchetOption(const Element& element)
{
    XMLNode textArea = element.firstElement("textArea");
    if (!textArea)
        throw DocumentReadError("An option of a branching menu has no textArea");
    auto button = std::make_shared<data::ShapeButton>();
    // The name and text of an option come from the textArea inside it, the common attributes from
    // the g around it.
    readId(*button, attributesOf(textArea));
    button->setHtmlText(getCorrectedText(textArea));
    parseShapeBase(*button, element);
    return button;
}

}  // namespace riaFramework::serialization
