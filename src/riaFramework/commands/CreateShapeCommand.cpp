/*
 * Adds and removes the one view that a derived command's initialize left in m_shapeView, and
 * supplies the view factory used to build it. initialize must therefore run before execute.
 */
#include "riaFramework/commands/CreateShapeCommand.h"

#include "riaFramework/data/IShape.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/factories/ViewFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::commands {

CreateShapeCommand::CreateShapeCommand(double x, double y, double width, double height)
    : m_x(x), m_y(y), m_width(width), m_height(height)
{
}

bool CreateShapeCommand::execute()
{
    // With no view, both execute and unExecute still report success and leave the canvas alone.
    if (m_shapeView)
        addShape(m_shapeView);
    return true;
}

bool CreateShapeCommand::unExecute()
{
    if (m_shapeView)
        removeShape(m_shapeView);
    return true;
}

std::string CreateShapeCommand::slideLayer() const
{
    // A chosen layer with an empty name is returned as it is; the fallback applies when none was
    // chosen.
    if (m_slideLayer)
        return *m_slideLayer;
    return m_currentLayers.empty() ? std::string() : m_currentLayers.back();
}

std::shared_ptr<data::IShape> CreateShapeCommand::shape() const
{
    return m_shape;
}

std::shared_ptr<factories::ViewFactory> CreateShapeCommand::viewFactory() const
{
    if (m_factory)
        if (auto views = m_factory->viewFactory())
            return views;
    return factories::Visitor::instance()->factory();
}

}  // namespace riaFramework::commands
