/*
 * Builds the offered trigger and action lists from caption keys, looks codes up in them and
 * narrows a trigger list to what suits an action. The current registry and the exclusion table are
 * process-wide statics that instance() fills on demand. A registry's lists are fixed at
 * construction, so a caption change reaches only registries built later. Listener bindings belong
 * to one registry and don't carry over when setInstance swaps it, while the exclusion table stays.
 */
#include "riaFramework/interaction/ActionRegistry.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"

#include <algorithm>
#include <utility>

namespace riaFramework::interaction {

using foundation::kernel::captions::CaptionManager;
using foundation::utils::logging::CustomLogger;

namespace {

// Handed out by reference so that instance and setInstance work on the same slot, which is null
// until one of them fills it.
std::shared_ptr<ActionRegistry>& current()
{
    static std::shared_ptr<ActionRegistry> registry;
    return registry;
}

// The order of the entries becomes the order offered to authors, since nothing sorts the list
// later.
ActionRegistry::Infos captioned(std::initializer_list<std::pair<const char*, int32_t>> entries)
{
    ActionRegistry::Infos infos;
    infos.reserve(entries.size());
    for (const auto& [key, code] : entries)
        infos.emplace_back(CaptionManager::getCaption(key), code);
    return infos;
}

// TRIGGER_MOUSE_OUT (12) and TRIGGER_EVALUATE_INTERACTION (14) aren't offered, so their caption
// lookup gives "" and their info lookup null.
ActionRegistry::Infos offeredTriggers()
{
    using R = ActionRegistry;
    return captioned({{"TriggerMouseClick", R::TRIGGER_MOUSE_CLICK},
        {"TriggerMouseDoubleClick", R::TRIGGER_MOUSE_DOUBLE_CLICK}, {"TriggerMouseOver", R::TRIGGER_MOUSE_OVER},
        {"TriggerMouseDrag", R::TRIGGER_MOUSE_DRAG}, {"TriggerEnter", R::TRIGGER_ENTER},
        {"TriggerExit", R::TRIGGER_EXIT}, {"TriggerShow", R::TRIGGER_SHOW}, {"TriggerHide", R::TRIGGER_HIDE},
        {"TriggerMediaStarted", R::TRIGGER_MEDIA_STARTED}, {"TriggerMediaPaused", R::TRIGGER_MEDIA_PAUSED},
        {"TriggerMediaStopped", R::TRIGGER_MEDIA_STOPPED}, {"TriggerMediaTime", R::TRIGGER_MEDIA_TIME}});
}

// Every action code except ACTION_NONE is offered; a new code needs an entry here before the
// caption and info lookups can find it.
ActionRegistry::Infos offeredActions()
{
    using R = ActionRegistry;
    return captioned({{"ActionShow", R::ACTION_SHOW}, {"ActionHide", R::ACTION_HIDE},
        {"ActionFirstSlide", R::ACTION_FIRST_SLIDE}, {"ActionLastSlide", R::ACTION_LAST_SLIDE},
        {"ActionNextSlide", R::ACTION_NEXT_SLIDE}, {"ActionPreviousSlide", R::ACTION_PREVIOUS_SLIDE},
        {"ActionChooseASlide", R::ACTION_GO_TO_SLIDE}, {"ActionOpenUrl", R::ACTION_OPEN_URL},
        {"ActionMediaPlay", R::ACTION_MEDIA_PLAY}, {"ActionMediaPause", R::ACTION_MEDIA_PAUSE},
        {"ActionMediaStop", R::ACTION_MEDIA_STOP}, {"ActionStopAllSounds", R::ACTION_STOP_ALL_SOUNDS},
        {"ActionTween", R::ACTION_TWEEN}, {"ActionModifyVariable", R::ACTION_MODIFY_VARIABLE},
        {"ActionResetVariables", R::ACTION_RESET_VARIABLES}, {"ActionAnswer", R::ACTION_ANSWER_ALL_INTERACTIONS},
        {"ActionReset", R::ACTION_RESET_ALL_INTERACTIONS}, {"ActionRecordAudio", R::ACTION_RECORD_AUDIO},
        {"ActionOpenFeedbackComponent", R::ACTION_OPEN_FEEDBACK_COMPONENT},
        {"ActionToggleFullscreen", R::ACTION_TOGGLE_FULLSCREEN}, {"ActionActivateTTS", R::ACTION_ACTIVATE_TTS},
        {"ActionActivateMagnifyingMode", R::ACTION_USE_MAGNIFYING_MODE},
        {"ActionActivateSpotlightMode", R::ACTION_USE_SPOTLIGHT},
        {"ActionActivateCloning", R::ACTION_CLONE_SHAPE}, {"ActionActivateDrawing", R::ACTION_ACTIVATE_DRAWING},
        {"ActionResetDrawing", R::ACTION_RESET_DRAWING}, {"ActionOpenColoringMenu", R::ACTION_OPEN_COLORING_MENU},
        {"ActionRandomizing", R::ACTION_RANDOMIZE_STACK}, {"ActionSaveScreenshot", R::ACTION_SAVE_SCREENSHOT},
        {"ActionSaveScreenshotSection", R::ACTION_SAVE_SCREENSHOT_SECTION}});
}

// The pointer leads into the given list and is valid only while that list lives unchanged. With
// duplicate codes the first entry wins.
const ActionInfo* findByCode(const ActionRegistry::Infos& infos, int32_t code)
{
    auto found = std::find_if(infos.begin(), infos.end(), [code](const ActionInfo& info) { return info.value == code; });
    return found == infos.end() ? nullptr : &*found;
}

bool contains(const std::vector<int32_t>& codes, int32_t code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

ActionRegistry& ActionRegistry::instance()
{
    // Done before the registry is looked at, so that one installed through setInstance gets the
    // table too.
    if (!exclusionTable())
        exclusionTable() = makeExclusionTable();
    auto& registry = current();
    if (!registry)
        registry = std::make_shared<ActionRegistry>();
    // The static slot owns the object. A reference kept across a setInstance call dangles unless
    // someone else shares ownership of the old registry.
    return *registry;
}

void ActionRegistry::setInstance(std::shared_ptr<ActionRegistry> registry)
{
    current() = std::move(registry);
}

ActionRegistry::ActionRegistry()
    : availableTriggers(offeredTriggers())
    , availableActions(offeredActions())
{
}

std::optional<ActionRegistry::ExclusionTable>& ActionRegistry::exclusionTable()
{
    static std::optional<ExclusionTable> table;
    return table;
}

ActionRegistry::ExclusionTable ActionRegistry::makeExclusionTable()
{
    // The loop gives all codes from 0 to 30 the drag exclusion, and the assignments after it
    // replace that list for six of them. They must therefore stay behind the loop.
    ExclusionTable table;
    // The plain actions, the full-screen toggle among them, may not be started by dragging.
    for (int32_t code = ACTION_NONE; code <= ACTION_OPEN_COLORING_MENU; ++code)
        table[code] = {TRIGGER_MOUSE_DRAG};
    // Of the offered triggers this leaves only TRIGGER_ENTER (1).
    table[ACTION_USE_MAGNIFYING_MODE] = {13, 2, 4, 9, 8, 10, 11, 6, 7, 12, 5, 3};
    // Trigger 1 is excluded here and 6 is not, which leaves the mouse click as the only offered
    // trigger.
    table[ACTION_USE_SPOTLIGHT] = {13, 2, 4, 9, 8, 10, 11, 7, 12, 5, 3, 1};
    // The one list without 13: cloning can be started by dragging and by no other offered trigger.
    table[ACTION_CLONE_SHAPE] = {1, 2, 4, 9, 8, 10, 11, 6, 7, 12, 5, 3};
    // Both 5 and 6 are absent, so mouse over and mouse click remain. The screenshot list below
    // adds 5 and keeps just the click.
    table[ACTION_RANDOMIZE_STACK] = {13, 2, 4, 9, 8, 10, 11, 7, 1, 12, 3};
    table[ACTION_SAVE_SCREENSHOT] = {13, 2, 4, 9, 8, 10, 11, 7, 1, 12, 3, 5};
    // A copy, taken after the source list is set; a later change to one entry doesn't reach the
    // other.
    table[ACTION_SAVE_SCREENSHOT_SECTION] = table[ACTION_SAVE_SCREENSHOT];
    return table;
}

void ActionRegistry::registerListener(int32_t triggerType, const std::string& eventName)
{
    m_listeners[triggerType] = eventName;
}

std::optional<std::string> ActionRegistry::getListenerByTrigger(int32_t triggerType) const
{
    auto found = m_listeners.find(triggerType);
    return found == m_listeners.end() ? std::nullopt : std::optional<std::string>(found->second);
}

int32_t ActionRegistry::getTriggerByListener(const std::string& eventName) const
{
    // The map runs in ascending code order, so when several codes share an event name the lowest
    // is returned: with 5 and 12 bound to one name, the answer is 5.
    for (const auto& [code, name] : m_listeners)
        if (name == eventName)
            return code;
    return -1;
}

// An offered entry with an empty label also gives ""; getTriggerInfoByType tells the two cases
// apart.
std::string ActionRegistry::getCaptionForTrigger(int32_t triggerType) const
{
    const ActionInfo* info = findByCode(availableTriggers, triggerType);
    return info ? info->label : std::string();
}

std::string ActionRegistry::getCaptionForAction(int32_t actionType) const
{
    const ActionInfo* info = findByCode(availableActions, actionType);
    return info ? info->label : std::string();
}

// Returns a copy, which stays usable after the registry is replaced.
std::optional<ActionInfo> ActionRegistry::getTriggerInfoByType(int32_t triggerType) const
{
    const ActionInfo* info = findByCode(availableTriggers, triggerType);
    return info ? std::optional<ActionInfo>(*info) : std::nullopt;
}

std::optional<ActionInfo> ActionRegistry::getActionInfoByType(int32_t actionType) const
{
    const ActionInfo* info = findByCode(availableActions, actionType);
    return info ? std::optional<ActionInfo>(*info) : std::nullopt;
}

ActionRegistry::Infos ActionRegistry::getNonMediaTriggers() const
{
    // The list must be passed explicitly, because the default would filter the actions instead.
    return getFilteredActions(
        {TRIGGER_MEDIA_STARTED, TRIGGER_MEDIA_PAUSED, TRIGGER_MEDIA_STOPPED, TRIGGER_MEDIA_TIME}, &availableTriggers);
}

// Compares bare numbers, and trigger and action codes overlap (1 is both TRIGGER_ENTER and
// ACTION_GO_TO_SLIDE), so the excluded codes must come from the same vocabulary as the list.
ActionRegistry::Infos ActionRegistry::getFilteredActions(const std::vector<int32_t>& excludedCodes, const Infos* actions) const
{
    Infos kept;
    for (const ActionInfo& info : actions ? *actions : availableActions)
        if (!contains(excludedCodes, info.value))
            kept.push_back(info);
    return kept;
}

ActionRegistry::Infos ActionRegistry::getAvailableTriggersForActionType(int32_t actionType, const Infos* triggers) const
{
    // This has to come first: getFilteredActions would take a null list as the offered actions.
    if (!triggers)
        return {};
    CustomLogger::getInstance(this).debug("getAvailableTriggersForActionType " + std::to_string(actionType));
    // Reads the table without creating it; only instance() does that. For action 27 and the
    // offered triggers the result is mouse click, then mouse over, in list order.
    const auto& table = exclusionTable();
    if (table) {
        auto found = table->find(actionType);
        if (found != table->end() && !found->second.empty())
            return getFilteredActions(found->second, triggers);
    }
    return *triggers;
}

}  // namespace riaFramework::interaction
