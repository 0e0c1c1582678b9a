#pragma once

#include "TransformTool/TransformData.h"
#include "riaFramework/commands/CommandBaseVisual.h"

#include <memory>
#include <vector>

namespace TransformTool {
class ITransformable;
}

namespace riaFramework::commands {

// The end of one transform-tool gesture. The tool has already moved the objects, so the first execute only
// marks the command executed; a redo applies the new data and reports what changed, an undo the old data.
class TransformCommand : public CommandBaseVisual {
    PLATFORM_CLASS_NAME("riaFramework.commands::TransformCommand", CommandBaseVisual)
public:
    using Transformables = std::vector<std::shared_ptr<TransformTool::ITransformable>>;
    using TransformDatas = std::vector<TransformTool::TransformDataPtr>;

    TransformCommand(Transformables transformables, TransformDatas newTransformDatas, TransformDatas oldTransformDatas);

    bool execute() override;
    bool unExecute() override;

    const Transformables& transformables() const { return m_transformables; }
    const TransformDatas& newTransformDatas() const { return m_newTransformDatas; }
    const TransformDatas& oldTransformDatas() const { return m_oldTransformDatas; }

protected:
    Transformables m_transformables;
    TransformDatas m_newTransformDatas;
    TransformDatas m_oldTransformDatas;
    bool m_executed = false;
};

}  // namespace riaFramework::commands
