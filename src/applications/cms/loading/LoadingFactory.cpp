#include "applications/cms/loading/LoadingFactory.h"

namespace applications::cms::loading {

namespace {
std::shared_ptr<LoadingFactory>& slot()
{
    static std::shared_ptr<LoadingFactory> factory = std::make_shared<LoadingFactory>();
    return factory;
}
}  // namespace

const std::shared_ptr<LoadingFactory>& LoadingFactory::instance()
{
    return slot();
}

void LoadingFactory::setInstance(std::shared_ptr<LoadingFactory> value)
{
    slot() = value ? std::move(value) : std::make_shared<LoadingFactory>();
}

}  // namespace applications::cms::loading
