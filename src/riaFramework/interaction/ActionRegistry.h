#pragma once

#include "platform/core/ClassName.h"
#include "riaFramework/interaction/ActionInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace riaFramework::interaction {

// The vocabulary of trigger and action codes: their captions, the lists offered to authors in their order,
// which triggers each action may be paired with, and which event fires each trigger.
class ActionRegistry {
    PLATFORM_CLASS_NAME("riaFramework.interaction::ActionRegistry")
public:
    static constexpr int32_t TRIGGER_ENTER = 1;
    static constexpr int32_t TRIGGER_EXIT = 2;
    static constexpr int32_t TRIGGER_SHOW = 3;
    static constexpr int32_t TRIGGER_HIDE = 4;
    static constexpr int32_t TRIGGER_MOUSE_OVER = 5;
    static constexpr int32_t TRIGGER_MOUSE_CLICK = 6;
    static constexpr int32_t TRIGGER_MOUSE_DOUBLE_CLICK = 7;
    static constexpr int32_t TRIGGER_MEDIA_STARTED = 8;
    static constexpr int32_t TRIGGER_MEDIA_PAUSED = 9;
    static constexpr int32_t TRIGGER_MEDIA_STOPPED = 10;
    static constexpr int32_t TRIGGER_MEDIA_TIME = 11;
    static constexpr int32_t TRIGGER_MOUSE_OUT = 12;
    static constexpr int32_t TRIGGER_MOUSE_DRAG = 13;
    static constexpr int32_t TRIGGER_EVALUATE_INTERACTION = 14;

    static constexpr int32_t ACTION_NONE = 0;
    static constexpr int32_t ACTION_GO_TO_SLIDE = 1;
    static constexpr int32_t ACTION_NEXT_SLIDE = 2;
    static constexpr int32_t ACTION_PREVIOUS_SLIDE = 3;
    static constexpr int32_t ACTION_FIRST_SLIDE = 4;
    static constexpr int32_t ACTION_LAST_SLIDE = 5;
    static constexpr int32_t ACTION_SHOW = 6;
    static constexpr int32_t ACTION_HIDE = 7;
    static constexpr int32_t ACTION_OPEN_URL = 8;
    static constexpr int32_t ACTION_MEDIA_PLAY = 9;
    static constexpr int32_t ACTION_MEDIA_PAUSE = 10;
    static constexpr int32_t ACTION_MEDIA_STOP = 11;
    static constexpr int32_t ACTION_STOP_ALL_SOUNDS = 12;
    static constexpr int32_t ACTION_TWEEN = 13;
    static constexpr int32_t ACTION_MODIFY_VARIABLE = 14;
    static constexpr int32_t ACTION_RESET_VARIABLES = 15;
    static constexpr int32_t ACTION_ANSWER_ALL_INTERACTIONS = 16;
    static constexpr int32_t ACTION_RESET_ALL_INTERACTIONS = 17;
    static constexpr int32_t ACTION_RECORD_AUDIO = 18;
    static constexpr int32_t ACTION_OPEN_FEEDBACK_COMPONENT = 19;
    static constexpr int32_t ACTION_TOGGLE_FULLSCREEN = 20;
    static constexpr int32_t ACTION_ACTIVATE_TTS = 21;
    static constexpr int32_t ACTION_USE_MAGNIFYING_MODE = 22;
    static constexpr int32_t ACTION_USE_SPOTLIGHT = 23;
    static constexpr int32_t ACTION_CLONE_SHAPE = 24;
    static constexpr int32_t ACTION_ACTIVATE_DRAWING = 25;
    static constexpr int32_t ACTION_RESET_DRAWING = 26;
    static constexpr int32_t ACTION_RANDOMIZE_STACK = 27;
    static constexpr int32_t ACTION_SAVE_SCREENSHOT = 28;
    static constexpr int32_t ACTION_SAVE_SCREENSHOT_SECTION = 29;
    static constexpr int32_t ACTION_OPEN_COLORING_MENU = 30;

    using Infos = std::vector<ActionInfo>;

    // The current registry, made on first read; every read makes sure the shared exclusion table exists.
    static ActionRegistry& instance();
    // Installs another registry; null makes the next read create a default one.
    static void setInstance(std::shared_ptr<ActionRegistry> registry);

    // Takes the captions of this moment.
    ActionRegistry();
    virtual ~ActionRegistry() = default;

    const Infos availableTriggers;
    const Infos availableActions;
    // Withheld from the dashboard's list of actions.
    const std::vector<int32_t> EXCLUDED_ACTIONS_FROM_DASHBOARD{30, 26, 25, 28, 29, 22, 23};

    // Binds the code to the event name, replacing an earlier binding.
    void registerListener(int32_t triggerType, const std::string& eventName);
    std::optional<std::string> getListenerByTrigger(int32_t triggerType) const;
    // -1 when no code is bound to the name.
    int32_t getTriggerByListener(const std::string& eventName) const;

    // The label of the offered entry, or "" when the code is not offered.
    std::string getCaptionForTrigger(int32_t triggerType) const;
    std::string getCaptionForAction(int32_t actionType) const;
    std::optional<ActionInfo> getTriggerInfoByType(int32_t triggerType) const;
    std::optional<ActionInfo> getActionInfoByType(int32_t actionType) const;

    // The offered triggers without the media ones, in offered order.
    Infos getNonMediaTriggers() const;
    // The given actions (by default the offered ones) whose code is not excluded, in the given order.
    Infos getFilteredActions(const std::vector<int32_t>& excludedCodes, const Infos* actions = nullptr) const;
    // The triggers of the list that may be paired with the action; an empty list for no list, and the list
    // itself while the exclusion table does not exist or excludes nothing for the code.
    Infos getAvailableTriggersForActionType(int32_t actionType, const Infos* triggers) const;

protected:
    using ExclusionTable = std::map<int32_t, std::vector<int32_t>>;

    // Shared by every registry; made on the first read of instance and kept for the life of the process.
    static std::optional<ExclusionTable>& exclusionTable();
    static ExclusionTable makeExclusionTable();

    std::map<int32_t, std::string> m_listeners;
};

}  // namespace riaFramework::interaction
