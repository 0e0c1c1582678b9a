/*
 * Holds the process-wide factory of video controllers in a function-local static, which both
 * instance() and setInstance() reach through current(), so a replacement applies from the next
 * instance() call.
 */
#include "riaFramework/factories/ShapeViewVideoControllerFactory.h"

#include "riaFramework/controllers/ShapeViewVideoController.h"

namespace riaFramework::factories {

namespace {

std::shared_ptr<ShapeViewVideoControllerFactory>& current()
{
    static auto factory = std::make_shared<ShapeViewVideoControllerFactory>();
    return factory;
}

}  // namespace

ShapeViewVideoControllerFactory& ShapeViewVideoControllerFactory::instance()
{
    return *current();
}

// Fetch instance() again after this call: the replaced factory is destroyed once its last shared
// owner lets go.
void ShapeViewVideoControllerFactory::setInstance(std::shared_ptr<ShapeViewVideoControllerFactory> factory)
{
    current() = factory ? std::move(factory) : std::make_shared<ShapeViewVideoControllerFactory>();
}

std::shared_ptr<controllers::IShapeViewVideoController> ShapeViewVideoControllerFactory::createController(
    views::shapes::ShapeViewVideo& view)
{
    return std::make_shared<controllers::ShapeViewVideoController>(view);
}

}  // namespace riaFramework::factories
