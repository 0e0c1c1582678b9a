#pragma once

#include "TransformTool/ITransformable.h"
#include "TransformTool/TransformData.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace TransformTool::Events {

// One finished gesture: the objects it changed, with copies of their geometry before and after, in
// parallel lists.
class TransformCommandEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("TransformTool.Events::TransformCommandEvent", platform::core::Event)
public:
    static inline const std::string ON_TRANSFORM_COMMAND = "onTransformCommand";
    static inline const std::string MOVE = "move";
    static inline const std::string ROTATE = "rotate";
    static inline const std::string SCALE_ASPECT_RATIO = "scaleWithAspectRatio";
    static inline const std::string SCALE = "scale";

    explicit TransformCommandEvent(std::string type);

    const std::string& command() const { return m_command; }
    void setCommand(const std::string& value) { m_command = value; }

    std::vector<ITransformablePtr> transformables;
    std::vector<TransformDataPtr> oldTransformDatas;
    std::vector<TransformDataPtr> newTransformDatas;

    // New lists with the same entries; the command is unset.
    std::shared_ptr<platform::core::Event> clone() const override;

private:
    std::string m_command;
};

using TransformCommandEventPtr = std::shared_ptr<TransformCommandEvent>;

}  // namespace TransformTool::Events
