#include "riaFramework/factories/Visitor.h"

#include "platform/vector/Geometry.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"

namespace riaFramework::factories {

namespace {

std::shared_ptr<Visitor>& current()
{
    static std::shared_ptr<Visitor> visitor;
    return visitor;
}

}  // namespace

std::shared_ptr<Visitor> Visitor::instance()
{
    if (!current())
        current() = std::make_shared<Visitor>();
    return current();
}

void Visitor::setInstance(std::shared_ptr<Visitor> value)
{
    current() = std::move(value);
}

void Visitor::make(const std::shared_ptr<views::shapes::IShapeView>& view, const std::shared_ptr<data::IShape>& shape)
{
    m_view.reset();
    if (auto geometry = std::dynamic_pointer_cast<platform::vector::Geometry>(shape)) {
        auto targets = geometry->graphicsTargets();
        targets.push_back(std::dynamic_pointer_cast<platform::display::DisplayObject>(view));
        geometry->setGraphicsTargets(std::move(targets));
    }
    view->setShape(shape);
    m_view = view;
}

void Visitor::visitRectangle(const std::shared_ptr<data::ShapeRectangle>& shape)
{
    auto view = std::make_shared<views::shapes::ShapeViewBasic>();
    view->setX(0);
    view->setY(0);
    make(view, shape);
}

void Visitor::visitGroup(const std::shared_ptr<data::ShapeGroup>& shape)
{
    make(std::make_shared<views::shapes::ShapeViewGroup>(), shape);
}

}  // namespace riaFramework::factories
