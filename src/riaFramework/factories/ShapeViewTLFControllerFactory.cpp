/*
 * Keeps one replaceable factory for the whole process; instance() reads it, setInstance() swaps
 * it, and the virtual createController() lets an installed subclass choose the controller.
 */
#include "riaFramework/factories/ShapeViewTLFControllerFactory.h"

#include "riaFramework/controllers/ShapeViewTLFController.h"

namespace riaFramework::factories {

namespace {

std::shared_ptr<ShapeViewTLFControllerFactory>& current()
{
    // Built on first use and handed out by reference, so setInstance() assigns to the same pointer
    // that instance() dereferences.
    static auto factory = std::make_shared<ShapeViewTLFControllerFactory>();
    return factory;
}

}  // namespace

ShapeViewTLFControllerFactory& ShapeViewTLFControllerFactory::instance()
{
    return *current();
}

void ShapeViewTLFControllerFactory::setInstance(std::shared_ptr<ShapeViewTLFControllerFactory> factory)
{
    current() = factory ? std::move(factory) : std::make_shared<ShapeViewTLFControllerFactory>();
}

std::shared_ptr<controllers::IShapeViewTLFController> ShapeViewTLFControllerFactory::createController(
    views::shapes::ShapeViewTLFEditor& view)
{
    return std::make_shared<controllers::ShapeViewTLFController>(view);
}

}  // namespace riaFramework::factories
