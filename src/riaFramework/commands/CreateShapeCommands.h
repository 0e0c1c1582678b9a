#pragma once

#include "riaFramework/commands/CreateShapeCommand.h"

#include <memory>
#include <string>

namespace riaFramework::commands {

// The geometric kinds the drawing manager drags out; stroke, fill and opacity come from it afterwards.
class CreateRectangleCommand : public CreateShapeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateRectangleCommand", CreateShapeCommand)
public:
    using CreateShapeCommand::CreateShapeCommand;
    bool initialize() override;
};

class CreateEllipseCommand : public CreateShapeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateEllipseCommand", CreateShapeCommand)
public:
    using CreateShapeCommand::CreateShapeCommand;
    bool initialize() override;
};

// From (x, y) to (x1, y1): the last two arguments are the end point, not a size.
class CreateLineCommand : public CreateShapeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateLineCommand", CreateShapeCommand)
public:
    explicit CreateLineCommand(double x = NaN, double y = NaN, double x1 = NaN, double y1 = NaN)
        : CreateShapeCommand(x, y, x1, y1)
    {
    }
    bool initialize() override;
};

class CreateCurveCommand : public CreateShapeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateCurveCommand", CreateShapeCommand)
public:
    explicit CreateCurveCommand(double x = NaN, double y = NaN, double x1 = NaN, double y1 = NaN, double cx = NaN,
        double cy = NaN)
        : CreateShapeCommand(x, y), m_x1(x1), m_y1(y1), m_cx(cx), m_cy(cy)
    {
    }
    bool initialize() override;

protected:
    double m_x1;
    double m_y1;
    double m_cx;
    double m_cy;
};

// Keeps the press point; the shape starts without points, the drags that follow add them.
class CreateFreehandCommand : public CreateShapeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateFreehandCommand", CreateShapeCommand)
public:
    explicit CreateFreehandCommand(double x = NaN, double y = NaN) : CreateShapeCommand(x, y) {}
    bool initialize() override;
};

class CreatePolyLineCommand : public CreateShapeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreatePolyLineCommand", CreateShapeCommand)
public:
    explicit CreatePolyLineCommand(double x = NaN, double y = NaN) : CreateShapeCommand(x, y) {}
    bool initialize() override;
};

// A button captioned "ButtonDefault" in legacy markup, centred.
class CreateButtonCommand : public CreateShapeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateButtonCommand", CreateShapeCommand)
public:
    using CreateShapeCommand::CreateShapeCommand;
    bool initialize() override;
};

// A classic text box or bubble by drawing mode ("textbox", "speakBubble", "thoughtBubble", "screamBubble")
// with its default caption in legacy markup; another type makes nothing.
class CreateTextShapeCommand : public CreateShapeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateTextShapeCommand", CreateShapeCommand)
public:
    explicit CreateTextShapeCommand(
        std::string type, double x = NaN, double y = NaN, double width = NaN, double height = NaN)
        : CreateShapeCommand(x, y, width, height), m_type(std::move(type))
    {
    }
    bool initialize() override;
    const std::string& type() const { return m_type; }

protected:
    std::string m_type;
};

// A flow-text box or flow-text bubble by drawing mode ("tlfbox", "speakBubble", "thoughtBubble",
// "screamBubble") with its default caption in flow markup, the bubbles centred; another type makes nothing.
class CreateTLFEditorShapeCommand : public CreateShapeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateTLFEditorShapeCommand", CreateShapeCommand)
public:
    explicit CreateTLFEditorShapeCommand(
        std::string type, double x = NaN, double y = NaN, double width = NaN, double height = NaN)
        : CreateShapeCommand(x, y, width, height), m_type(std::move(type))
    {
    }
    bool initialize() override;
    const std::string& type() const { return m_type; }

protected:
    std::string m_type;
};

// The media kinds: sized, named, with the factory's transform options; no position.
class CreateImageCommand : public CreateShapeCommand, public ICreateAssetCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateImageCommand", CreateShapeCommand)
public:
    explicit CreateImageCommand(std::string logicalName, double width = NaN, double height = NaN)
        : CreateShapeCommand(0, 0, width, height), m_logicalName(std::move(logicalName))
    {
    }
    bool initialize() override;
    std::shared_ptr<platform::display::DisplayObject> tempContent() const override { return m_tempContent; }
    void setTempContent(std::shared_ptr<platform::display::DisplayObject> value) override
    {
        m_tempContent = std::move(value);
    }

protected:
    virtual bool make(bool asMovie);

    std::string m_logicalName;
    std::shared_ptr<platform::display::DisplayObject> m_tempContent;
};

class CreateSWFCommand : public CreateImageCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateSWFCommand", CreateImageCommand)
public:
    using CreateImageCommand::CreateImageCommand;
    bool initialize() override;
};

class CreateCharacterCommand : public CreateShapeCommand, public ICreateAssetCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateCharacterCommand", CreateShapeCommand)
public:
    explicit CreateCharacterCommand(
        std::string logicalName, double width = NaN, double height = NaN, std::string frameLabel = {})
        : CreateShapeCommand(0, 0, width, height), m_logicalName(std::move(logicalName)),
          m_frameLabel(std::move(frameLabel))
    {
    }
    bool initialize() override;
    std::shared_ptr<platform::display::DisplayObject> tempContent() const override { return m_tempContent; }
    void setTempContent(std::shared_ptr<platform::display::DisplayObject> value) override
    {
        m_tempContent = std::move(value);
    }

protected:
    std::string m_logicalName;
    std::string m_frameLabel;
    std::shared_ptr<platform::display::DisplayObject> m_tempContent;
};

class CreateVideoCommand : public CreateShapeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateVideoCommand", CreateShapeCommand)
public:
    explicit CreateVideoCommand(std::string logicalName, double width = NaN, double height = NaN)
        : CreateShapeCommand(0, 0, width, height), m_logicalName(std::move(logicalName))
    {
    }
    bool initialize() override;

protected:
    std::string m_logicalName;
};

// Keeps the position it is given but sets only the size on its shape.
class CreateAudioShapeCommand : public CreateShapeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateAudioShapeCommand", CreateShapeCommand)
public:
    explicit CreateAudioShapeCommand(
        std::string logicalName, double x = NaN, double y = NaN, double width = NaN, double height = NaN)
        : CreateShapeCommand(x, y, width, height), m_logicalName(std::move(logicalName))
    {
    }
    bool initialize() override;

protected:
    std::string m_logicalName;
};

// A shape that embeds a slide of its own ("PresentationSlide" unless another type is given).
class CreateShapeCanvasCommand : public CreateShapeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateShapeCanvasCommand", CreateShapeCommand)
public:
    explicit CreateShapeCanvasCommand(
        double x = NaN, double y = NaN, double width = NaN, double height = NaN, const std::string& slideType = {});
    bool initialize() override;
    const std::string& slideType() const { return m_slideType; }

protected:
    std::string m_slideType;
};

}  // namespace riaFramework::commands
