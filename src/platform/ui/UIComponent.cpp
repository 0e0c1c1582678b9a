/*
 * Takes a display object through creation, validation, sizing, style lookup and view states.
 * Setters store a value, mark properties, size or display list invalid and queue the component
 * with LayoutManager; the validate methods clear the mark, then run the virtual hooks. A changed
 * measurement invalidates the parent component, while a component without one gives itself its
 * actual size. Styles are looked up on demand, so a change travels down the tree as a notice. The
 * listener added in the constructor ties this to the display list: the first attach initializes
 * the component, later ones check whether its styles still hold.
 */
#include "platform/ui/UIComponent.h"

#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/ui/LayoutManager.h"
#include "platform/ui/ResizeEvent.h"
#include "platform/ui/StyleManager.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

namespace platform::ui {

namespace {
// NaN stands for "not set" and differs from itself under ==, so without the second test clearing
// an already clear size would count as a change and invalidate the layout.
bool sameSize(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The lower limit wins when the two cross: bound(50, 80, 60) takes min(50, 60) = 50, then max(80,
// 50) = 80.
double bound(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

// The container as a component, told by its run-time name: a failed cast would compare every base.
const UIComponent* asComponent(const display::DisplayObjectContainer* container)
{
    return container->classInfo().isA(UIComponent::staticClassInfo()) ? static_cast<const UIComponent*>(container)
                                                                       : nullptr;
}
}  // namespace

UIComponent::UIComponent()
{
    addEventListener(ATTACHED, ownEventsListener());
    addEventListener(ENTERED_STAGE, ownEventsListener());
    addEventListener(LEFT_STAGE, ownEventsListener());
}

const core::Listener& UIComponent::ownEventsListener()
{
    // One listener object serves every component, so it captures nothing and finds the component
    // through the event's current target.
    static const core::Listener listener = core::Listener::make([](core::Event& event) {
        // Each handler acts only on the component's own events.
        if (event.target() != event.currentTarget())
            return;
        auto* component = dynamic_cast<UIComponent*>(event.currentTarget());
        if (!component)
            return;
        if (event.type() == ATTACHED)
            component->onAttached(event);
        else if (event.type() == ENTERED_STAGE)
            component->onEnteredStage(event);
        else if (event.type() == LEFT_STAGE)
            component->onLeftStage(event);
    });
    return listener;
}

UIComponent::~UIComponent() = default;

// The flag is set before any step runs, so a handler or createChildren() that calls back in
// returns at once, and invalidations made during creation already go to the layout manager.
void UIComponent::initialize()
{
    if (m_childrenCreated)
        return;
    m_childrenCreated = true;
    beforePreInit();
    dispatchEvent(PRE_INIT);
    createChildren();
    childrenCreated();
    // No invalidation is needed here: the base childrenCreated() has just invalidated the
    // properties, and validateProperties() commits the pending state. A state requested earlier
    // keeps precedence over the first one in the list.
    if (!m_stateChangePending && m_currentState.empty() && !m_states.empty()) {
        m_requestedState = m_states.front().name;
        m_stateChangePending = true;
    }
    dispatchEvent(INIT);
}

void UIComponent::childrenCreated()
{
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

// Before creation this sets the flag without queueing. The same call from childrenCreated()
// therefore must not stop at the flag alone: it finds the flag set but the component not queued,
// and queues it then. The size and display list versions work the same way.
void UIComponent::invalidateProperties()
{
    if (m_invalidProperties && (m_queuedProperties || !m_childrenCreated))
        return;
    m_invalidProperties = true;
    if (m_childrenCreated)
        LayoutManager::instance().invalidateProperties(*this);
}

void UIComponent::invalidateSize()
{
    if (m_invalidSize && (m_queuedSize || !m_childrenCreated))
        return;
    m_invalidSize = true;
    if (m_childrenCreated)
        LayoutManager::instance().invalidateSize(*this);
}

void UIComponent::invalidateDisplayList()
{
    if (m_invalidDisplayList && (m_queuedDisplayList || !m_childrenCreated))
        return;
    m_invalidDisplayList = true;
    if (m_childrenCreated)
        LayoutManager::instance().invalidateDisplayList(*this);
}

// A component left out of the layout has no influence on its parent's size, so the change stops
// here. It also stops at a parent that is no component.
void UIComponent::invalidateParentSizeAndDisplayList()
{
    if (!m_includeInLayout)
        return;
    if (auto* parentComp = dynamic_cast<UIComponent*>(parent())) {
        parentComp->invalidateSize();
        parentComp->invalidateDisplayList();
    }
}

void UIComponent::validateNow()
{
    LayoutManager::instance().validateNow();
}

void UIComponent::validateProperties()
{
    if (!m_invalidProperties)
        return;
    // Cleared before the hooks run, so that an invalidation made inside commitProperties() marks
    // the component again instead of being wiped out afterwards.
    m_invalidProperties = false;
    // The state goes first, so commitProperties() already sees the new state and whatever its
    // enter hook set.
    if (m_stateChangePending)
        commitCurrentState();
    commitProperties();
}

// Measuring comes before sizeItself(), which reads the measured sizes. The parent is invalidated
// just when the measurement changed, which keeps an unchanged subtree from causing work further
// up. Self-sizing does not depend on the flag.
void UIComponent::validateSize()
{
    if (m_invalidSize) {
        m_invalidSize = false;
        if (measureSizes())
            invalidateParentSizeAndDisplayList();
    }
    if (sizesItself())
        sizeItself();
}

void UIComponent::validateDisplayList()
{
    if (!m_invalidDisplayList)
        return;
    m_invalidDisplayList = false;
    updateDisplayList(m_width, m_height);
}

// Tells whether measure() changed a measured value. With both explicit sizes set the measurement
// is skipped and the old measured values stay; clearing an explicit size invalidates the size, so
// they are renewed before they count again.
bool UIComponent::measureSizes()
{
    if (!std::isnan(m_explicitWidth) && !std::isnan(m_explicitHeight))
        return false;
    const double w = m_measuredWidth, h = m_measuredHeight;
    const double minW = m_measuredMinWidth, minH = m_measuredMinHeight;
    measure();
    return w != m_measuredWidth || h != m_measuredHeight || minW != m_measuredMinWidth
        || minH != m_measuredMinHeight;
}

void UIComponent::measure()
{
    m_measuredWidth = m_measuredHeight = 0;
    m_measuredMinWidth = m_measuredMinHeight = 0;
}

// Also true without any parent, since the cast of a null parent gives null.
bool UIComponent::sizesItself() const
{
    return !dynamic_cast<UIComponent*>(parent());
}

void UIComponent::sizeItself()
{
    auto* onStage = dynamic_cast<display::Stage*>(parent());
    double w = preferredWidth();
    double h = preferredHeight();
    // An explicit width comes before the percentage. On a stage 800 wide, 50 percent gives 400;
    // with a minimum of 450 the result is 450. Away from a stage the percentage is ignored here
    // and the preferred size stands.
    if (onStage && std::isnan(m_explicitWidth) && !std::isnan(m_percentWidth))
        w = bound(onStage->stageWidth() * m_percentWidth / 100, minBoundsWidth(), maxWidth());
    if (onStage && std::isnan(m_explicitHeight) && !std::isnan(m_percentHeight))
        h = bound(onStage->stageHeight() * m_percentHeight / 100, minBoundsHeight(), maxHeight());
    setActualSize(w, h);
}

// The display object holds the scrolled position; the parent's offset is added back here and taken
// off in setX(). With an offset of 30, setX(100) stores 70 and x() returns 100. Both must use the
// same offset, or reading a position and writing it back would move the component.
double UIComponent::x() const
{
    auto* p = dynamic_cast<UIComponent*>(parent());
    return DisplayObject::x() + (p ? p->childScrollX() : 0);
}

double UIComponent::y() const
{
    auto* p = dynamic_cast<UIComponent*>(parent());
    return DisplayObject::y() + (p ? p->childScrollY() : 0);
}

void UIComponent::setX(double value)
{
    auto* p = dynamic_cast<UIComponent*>(parent());
    DisplayObject::setX(value - (p ? p->childScrollX() : 0));
}

void UIComponent::setY(double value)
{
    auto* p = dynamic_cast<UIComponent*>(parent());
    DisplayObject::setY(value - (p ? p->childScrollY() : 0));
}

void UIComponent::move(double x, double y)
{
    setX(x);
    setY(y);
}

// NaN clears the explicit width but leaves the actual width as it is until a layout assigns
// another. A number takes effect at once, so width() is right before the next validation pass.
void UIComponent::setWidth(double value)
{
    setExplicitWidth(value);
    if (!std::isnan(value) && value != m_width) {
        const double old = m_width;
        m_width = value;
        invalidateDisplayList();
        dispatchResize(old, m_height);
    }
}

void UIComponent::setHeight(double value)
{
    setExplicitHeight(value);
    if (!std::isnan(value) && value != m_height) {
        const double old = m_height;
        m_height = value;
        invalidateDisplayList();
        dispatchResize(m_width, old);
    }
}

void UIComponent::setExplicitWidth(double value)
{
    // Explicit size and percentage exclude each other: setting a number on one side clears the
    // other, while clearing one side with NaN leaves the other alone.
    if (!std::isnan(value))
        m_percentWidth = NO_SIZE;
    if (sameSize(m_explicitWidth, value))
        return;
    m_explicitWidth = value;
    invalidateSize();
    invalidateParentSizeAndDisplayList();
}

void UIComponent::setExplicitHeight(double value)
{
    if (!std::isnan(value))
        m_percentHeight = NO_SIZE;
    if (sameSize(m_explicitHeight, value))
        return;
    m_explicitHeight = value;
    invalidateSize();
    invalidateParentSizeAndDisplayList();
}

void UIComponent::setPercentWidth(double value)
{
    if (sameSize(m_percentWidth, value))
        return;
    // Written directly instead of through setExplicitWidth(), as the invalidations below cover
    // both changes.
    if (!std::isnan(value))
        m_explicitWidth = NO_SIZE;
    m_percentWidth = value;
    invalidateSize();
    invalidateParentSizeAndDisplayList();
}

void UIComponent::setPercentHeight(double value)
{
    if (sameSize(m_percentHeight, value))
        return;
    if (!std::isnan(value))
        m_explicitHeight = NO_SIZE;
    m_percentHeight = value;
    invalidateSize();
    invalidateParentSizeAndDisplayList();
}

double UIComponent::minWidth() const
{
    return std::isnan(m_explicitMinWidth) ? m_measuredMinWidth : m_explicitMinWidth;
}

double UIComponent::minHeight() const
{
    return std::isnan(m_explicitMinHeight) ? m_measuredMinHeight : m_explicitMinHeight;
}

void UIComponent::setMinWidth(double value)
{
    if (sameSize(m_explicitMinWidth, value))
        return;
    m_explicitMinWidth = value;
    invalidateSize();
    invalidateParentSizeAndDisplayList();
}

void UIComponent::setMinHeight(double value)
{
    if (sameSize(m_explicitMinHeight, value))
        return;
    m_explicitMinHeight = value;
    invalidateSize();
    invalidateParentSizeAndDisplayList();
}

double UIComponent::maxWidth() const
{
    return std::isnan(m_explicitMaxWidth) ? DEFAULT_MAX : m_explicitMaxWidth;
}

double UIComponent::maxHeight() const
{
    return std::isnan(m_explicitMaxHeight) ? DEFAULT_MAX : m_explicitMaxHeight;
}

void UIComponent::setMaxWidth(double value)
{
    if (sameSize(m_explicitMaxWidth, value))
        return;
    m_explicitMaxWidth = value;
    invalidateSize();
    invalidateParentSizeAndDisplayList();
}

void UIComponent::setMaxHeight(double value)
{
    if (sameSize(m_explicitMaxHeight, value))
        return;
    m_explicitMaxHeight = value;
    invalidateSize();
    invalidateParentSizeAndDisplayList();
}

double UIComponent::getExplicitOrMeasuredWidth() const
{
    return std::isnan(m_explicitWidth) ? m_measuredWidth : m_explicitWidth;
}

double UIComponent::getExplicitOrMeasuredHeight() const
{
    return std::isnan(m_explicitHeight) ? m_measuredHeight : m_explicitHeight;
}

// An explicit width lowers the floor below the measured minimum. With an explicit width of 50 and
// a measured minimum of 80, the floor is 50 and preferredWidth() gives 50; using the measured
// minimum would force 80. An explicit minimum still comes before both.
double UIComponent::minBoundsWidth() const
{
    if (!std::isnan(m_explicitMinWidth))
        return m_explicitMinWidth;
    return std::isnan(m_explicitWidth) ? m_measuredMinWidth : m_explicitWidth;
}

double UIComponent::minBoundsHeight() const
{
    if (!std::isnan(m_explicitMinHeight))
        return m_explicitMinHeight;
    return std::isnan(m_explicitHeight) ? m_measuredMinHeight : m_explicitHeight;
}

double UIComponent::preferredWidth() const
{
    return bound(getExplicitOrMeasuredWidth(), minBoundsWidth(), maxWidth());
}

double UIComponent::preferredHeight() const
{
    return bound(getExplicitOrMeasuredHeight(), minBoundsHeight(), maxHeight());
}

// Invalidates the display list but not the size: the layout that calls this has measured already,
// and a new size request would start the measuring over. An equal size returns early, so repeated
// layouts cause no redraw and no event.
void UIComponent::setActualSize(double width, double height)
{
    const double oldW = m_width, oldH = m_height;
    if (width == oldW && height == oldH)
        return;
    m_width = width;
    m_height = height;
    invalidateDisplayList();
    dispatchResize(oldW, oldH);
}

void UIComponent::dispatchResize(double oldWidth, double oldHeight)
{
    // Most components are resized with nobody listening: no event is made for them.
    if (!willTrigger(ResizeEvent::RESIZE))
        return;
    // The event carries the old size; the new one is already stored, so listeners read it from the
    // component.
    dispatchEvent(std::make_shared<ResizeEvent>(ResizeEvent::RESIZE, oldWidth, oldHeight));
}

void UIComponent::setIncludeInLayout(bool value)
{
    if (m_includeInLayout == value)
        return;
    m_includeInLayout = value;
    // Does not go through invalidateParentSizeAndDisplayList(), which returns early once the flag
    // is off: the parent would then not learn that the component has left its layout.
    if (auto* parentComp = dynamic_cast<UIComponent*>(parent())) {
        parentComp->invalidateSize();
        parentComp->invalidateDisplayList();
    }
}

void UIComponent::setVisible(bool value)
{
    if (visible() == value)
        return;
    // Switched before the event goes out, so listeners find the new visibility.
    DisplayObject::setVisible(value);
    dispatchEvent(value ? SHOW : HIDE);
}

void UIComponent::setEnabled(bool value)
{
    if (m_enabled != value) {
        m_enabled = value;
        invalidateProperties();
        invalidateDisplayList();
    }
    // Runs even when this component's own flag did not change, which brings children with a
    // differing flag into line. Each component child passes the value on to its own children; the
    // walk does not go through plain containers.
    for (const auto& child : *childList())
        if (auto* component = dynamic_cast<UIComponent*>(child.get()))
            component->setEnabled(value);
}

display::DisplayObjectContainer* UIComponent::owner() const
{
    return m_owner ? m_owner : parent();
}

UIComponent* UIComponent::parentComponent() const
{
    for (auto* p = parent(); p; p = p->parent())
        if (auto* component = dynamic_cast<UIComponent*>(p))
            return component;
    return nullptr;
}

// 0 without a parent, 1 directly below a root.
int UIComponent::nestLevel() const
{
    int level = 0;
    for (auto* p = parent(); p; p = p->parent())
        ++level;
    return level;
}

// The id takes part in selector lookup, so a new one can change any style; the empty name
// announces them all.
void UIComponent::setId(const std::string& value)
{
    if (m_id == value)
        return;
    m_id = value;
    notifyStyleChange("");
}

void UIComponent::setStyleName(const std::string& value)
{
    if (m_styleName == value)
        return;
    m_styleName = value;
    notifyStyleChange("");
}

namespace {

// The type-selector declarations of a class, nearest first: for each class from it up its bases, the one of
// its dotted name, then the one of its short name. Kept until a declaration is added or removed.
const std::vector<StyleDeclarationPtr>& typeDeclarations(const StyleManager& manager, const core::ClassInfo& info)
{
    static std::unordered_map<const core::ClassInfo*, std::vector<StyleDeclarationPtr>> known;
    static uint64_t generation = 0;
    static const StyleManager* of = nullptr;
    // The first call also comes through here, as no manager has been noted yet. Clearing ends the
    // life of the vectors handed out before, so a returned reference must not be kept across a
    // change of declarations.
    if (generation != manager.generation() || of != &manager) {
        known.clear();
        generation = manager.generation();
        of = &manager;
    }
    // A class without declarations keeps its empty list too and is not searched again.
    auto [found, added] = known.try_emplace(&info);
    if (added)
        for (const auto* level = &info; level; level = level->super)
            for (const std::string& selector : {level->dottedName(), std::string(level->shortName())})
                if (auto declaration = manager.getStyleDeclaration(selector))
                    found->second.push_back(std::move(declaration));
    return found->second;
}

}  // namespace

// A declaration that is missing and one that lacks the style both give an unset value, and the
// search goes on to the next, less specific selector.
StyleValue UIComponent::declaredStyle(const std::string& name) const
{
    auto& manager = StyleManager::instance();
    auto lookup = [&](const std::string& selector) -> StyleValue {
        auto declaration = manager.getStyleDeclaration(selector);
        return declaration ? declaration->getStyle(name) : StyleValue();
    };
    if (!m_id.empty())
        if (auto value = lookup("#" + m_id); value.isSet())
            return value;
    if (!m_styleName.empty()) {
        std::vector<std::string> names;
        std::istringstream words(m_styleName);
        for (std::string word; words >> word;)
            names.push_back(word);
        // Walked backwards so that later names win: for "big red", ".red" is asked before ".big".
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            if (auto value = lookup("." + *it); value.isSet())
                return value;
    }
    for (const auto& declaration : typeDeclarations(manager, classInfo()))
        if (auto value = declaration->getStyle(name); value.isSet())
            return value;
    return {};
}

StyleValue UIComponent::getClassStyle(const std::string& name) const
{
    if (auto value = declaredStyle(name); value.isSet())
        return value;
    auto global = StyleManager::instance().getStyleDeclaration(StyleManager::GLOBAL);
    return global ? global->getStyle(name) : StyleValue();
}

StyleValue UIComponent::getStyle(const std::string& name) const
{
    if (auto it = m_styles.find(name); it != m_styles.end())
        return it->second;
    if (auto value = declaredStyle(name); value.isSet())
        return value;
    // Asked before the global declaration, which would otherwise hide a value set on an ancestor.
    // The ancestor's getStyle() repeats the whole search from its own place, so the call climbs
    // until a value is found.
    if (StyleManager::instance().isInheritingStyle(name))
        if (auto* ancestor = parentComponent())
            if (auto value = ancestor->getStyle(name); value.isSet())
                return value;
    auto global = StyleManager::instance().getStyleDeclaration(StyleManager::GLOBAL);
    return global ? global->getStyle(name) : StyleValue();
}

void UIComponent::setStyle(const std::string& name, const StyleValue& value)
{
    auto it = m_styles.find(name);
    // Clearing a style that is not there and setting an equal value both end here, which spares
    // the walk over the descendants. It also guarantees that the iterator is valid for the erase
    // below.
    if (it == m_styles.end() ? value.isUnset() : it->second == value)
        return;
    if (value.isSet())
        m_styles[name] = value;
    else
        m_styles.erase(it);
    notifyStyleChange(name);
}

void UIComponent::notifyStyleChange(const std::string& styleProp)
{
    // Counted for inheriting and other styles alike; inStyledPlace() compares this count to notice
    // changes made while a descendant was detached.
    ++m_styleChanges;
    styleChanged(styleProp);
    if (!styleProp.empty() && !StyleManager::instance().isInheritingStyle(styleProp))
        return;
    // Descendants, also those below plain display containers.
    std::vector<display::DisplayObject*> pending;
    for (const auto& child : *childList())
        pending.push_back(child.get());
    while (!pending.empty()) {
        auto* object = pending.back();
        pending.pop_back();
        if (auto* component = dynamic_cast<UIComponent*>(object)) {
            // The component passes the notice to its own descendants, so its children are not
            // pushed here; doing both would notify them twice.
            component->notifyStyleChange(styleProp);
            continue;
        }
        if (const auto* children = object->childList())
            for (const auto& child : *children)
                pending.push_back(child.get());
    }
}

void UIComponent::styleChanged(const std::string&)
{
    invalidateSize();
    invalidateDisplayList();
}

// Leaves the current and requested names as they are. At a commit, a name no longer in the list
// simply has no enter or exit hook to run. States given before initialize() let the first one be
// entered by default.
void UIComponent::setStates(std::vector<ViewState> states)
{
    m_states = std::move(states);
}

bool UIComponent::hasState(const std::string& name) const
{
    return std::any_of(m_states.begin(), m_states.end(), [&](const ViewState& s) { return s.name == name; });
}

// Returns a pending request first, so a caller reads back the state it just set although its hooks
// have not run yet.
const std::string& UIComponent::currentState() const
{
    return m_stateChangePending ? m_requestedState : m_currentState;
}

void UIComponent::setCurrentState(const std::string& name)
{
    if (!name.empty() && !hasState(name))
        throw Error("Undefined state '" + name + "'.");
    // Compared with the pending name, not the committed one. In state A, asking for B and then A
    // again is a real change of request; the commit then finds old and new equal and runs no
    // hooks.
    if (name == currentState())
        return;
    m_requestedState = name;
    m_stateChangePending = true;
    invalidateProperties();
}

void UIComponent::commitCurrentState()
{
    // Cleared first, so that a state requested from within a hook stays pending for a later
    // commit. The names are copied because such a request overwrites m_requestedState.
    m_stateChangePending = false;
    const std::string oldState = m_currentState;
    const std::string newState = m_requestedState;
    if (oldState == newState)
        return;
    auto find = [&](const std::string& name) -> const ViewState* {
        for (const auto& s : m_states)
            if (s.name == name)
                return &s;
        return nullptr;
    };
    if (auto* s = find(oldState); s && s->exit)
        s->exit();
    // Changed between the two hooks: exit still sees the old name through currentState(), enter
    // the new one. The second lookup is made afresh, since the exit hook may have replaced the
    // list.
    m_currentState = newState;
    if (auto* s = find(newState); s && s->enter)
        s->enter();
    stateChanged(oldState, newState);
    invalidateSize();
    invalidateDisplayList();
}

// The first attach needs no style notice, because initialize() leads to a full validation. A
// component initialized before it had a parent has no noted place, so it takes the notice on its
// first attach.
void UIComponent::onAttached(core::Event& event)
{
    if (event.target() != this)
        return;
    if (!m_childrenCreated) {
        initialize();
        noteStyledPlace();
        return;
    }
    // Back where it was last attached, with no style changed anywhere since: the styles it took there hold.
    if (!inStyledPlace())
        notifyStyleChange("");
    noteStyledPlace();
    invalidateSize();
    invalidateDisplayList();
}

// Plain containers are noted with a count of 0: they hold no styles, but they are part of the
// place that is compared.
void UIComponent::noteStyledPlace()
{
    m_styledAncestors.clear();
    for (const auto* p = parent(); p; p = p->parent()) {
        const auto* component = asComponent(p);
        m_styledAncestors.emplace_back(p->weak_from_this(), component ? component->m_styleChanges : 0);
    }
    m_styledGeneration = StyleManager::instance().generation();
}

// While detached, the component gets no notices from its former ancestors. Each ancestor's count
// is therefore compared with the noted one, and a difference means that its styles may be out of
// date.
bool UIComponent::inStyledPlace() const
{
    if (!parent() || m_styledGeneration != StyleManager::instance().generation())
        return false;
    std::size_t i = 0;
    for (const auto* p = parent(); p; p = p->parent(), ++i) {
        // Held weakly: an ancestor gone and another made at its address is not the same place.
        if (i >= m_styledAncestors.size() || m_styledAncestors[i].first.lock().get() != p)
            return false;
        const auto* component = asComponent(p);
        if (component && component->m_styleChanges != m_styledAncestors[i].second)
            return false;
    }
    // Catches a chain that has become shorter: with four ancestors noted and three now, all three
    // may match and the place is still another one.
    return i == m_styledAncestors.size();
}

// Just a component directly on the stage listens for its resizing, as its percentages are taken
// from the stage size. The stored pointer keeps it from listening twice and lets onLeftStage()
// remove the listener without asking for the parent.
void UIComponent::onEnteredStage(core::Event& event)
{
    if (event.target() != this || m_listenedStage)
        return;
    // A stage is never a child: a parent that has one is no stage.
    if (!parent() || parent()->parent())
        return;
    if (auto* onStage = dynamic_cast<display::Stage*>(parent())) {
        onStage->addEventListener(display::Stage::RESIZE, this, &UIComponent::onStageResize);
        m_listenedStage = onStage;
    }
}

void UIComponent::onLeftStage(core::Event& event)
{
    if (event.target() != this || !m_listenedStage)
        return;
    m_listenedStage->removeEventListener(display::Stage::RESIZE, this, &UIComponent::onStageResize);
    m_listenedStage = nullptr;
}

// Invalidating is enough: validateSize() goes on to sizeItself() even when the new measurement
// equals the old one, and the percentages are worked out again there.
void UIComponent::onStageResize(core::Event&)
{
    invalidateSize();
}

}  // namespace platform::ui
