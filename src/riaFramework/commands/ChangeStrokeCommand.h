#pragma once

#include "riaFramework/commands/CommandBaseVisual.h"
#include "riaFramework/commands/IChangeCommand.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>

namespace platform::vector {
class IStroke;
}
namespace riaFramework::data {
class IShape;
}

namespace riaFramework::commands {

// Changes the stroke colour, alpha (the style), weight and dash pattern of strokeable shapes; a strokeable
// group view stands for its members at every depth. A value not given (NaN) stays as it is. Undo puts back
// each shape's former stroke and pattern, or no stroke for a shape that had none.
class ChangeStrokeCommand : public CommandBaseMultiple, public IChangeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::ChangeStrokeCommand", CommandBaseMultiple)
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    explicit ChangeStrokeCommand(
        const Views& views, double color = NaN, double style = NaN, double weight = NaN, double patternType = NaN);

    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

protected:
    using ShapePtr = std::shared_ptr<data::IShape>;

    virtual void saveOldValues(const ShapePtr& shape);
    virtual void setNewStroke(const ShapePtr& shape);
    virtual void setOldValues(const ShapePtr& shape);

    double m_color;
    double m_style;
    double m_weight;
    double m_patternType;
    // A shape that had no stroke is recorded with none.
    std::map<ShapePtr, std::shared_ptr<platform::vector::IStroke>> m_oldStrokes;
    std::map<ShapePtr, int32_t> m_oldPatterns;
};

}  // namespace riaFramework::commands
