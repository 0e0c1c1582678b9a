#pragma once

#include "riaFramework/commands/CommandBaseVisual.h"

#include <limits>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
}
namespace riaFramework::data {
class IShape;
}
namespace riaFramework::factories {
class ViewFactory;
}

namespace riaFramework::commands {

// Puts one new shape on the current slide's canvas. Each kind makes its shape and view once, in initialize;
// execute adds that view and unExecute removes it, so a redo brings back the same view with its later changes.
class CreateShapeCommand : public CommandBaseSingle {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateShapeCommand", CommandBaseSingle)
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    explicit CreateShapeCommand(double x = NaN, double y = NaN, double width = NaN, double height = NaN);

    bool execute() override;
    bool unExecute() override;

    // The chosen layer, else the last layer current at binding.
    std::string slideLayer() const override;

    // The shape made by initialize; none before it or for a type outside the command's table.
    std::shared_ptr<data::IShape> shape() const;

protected:
    // The factory's view factory, else the shared visitor's.
    std::shared_ptr<factories::ViewFactory> viewFactory() const;

    // The shape made by initialize, kept also when the view factory shows no view for its kind.
    std::shared_ptr<data::IShape> m_shape;
    double m_x;
    double m_y;
    double m_width;
    double m_height;
};

// The create commands that can hand content already loaded by the caller to their new shape.
class ICreateAssetCommand {
public:
    virtual ~ICreateAssetCommand() = default;
    virtual std::shared_ptr<platform::display::DisplayObject> tempContent() const = 0;
    virtual void setTempContent(std::shared_ptr<platform::display::DisplayObject> value) = 0;
};

}  // namespace riaFramework::commands
