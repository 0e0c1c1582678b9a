/*
 * Gives each loader test a new framework factory, clears the process-wide managers around it, and
 * turns a filled slide into a list of names that a test can compare. Tear-down runs the set-up
 * backwards: the factory goes first, then the shared visitor and font manager, and the base
 * fixture last.
 */
#include "riaFramework/canvas/loader/LoaderFixture.h"

#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/managers/FontManager.h"
#include "riaFramework/views/shapes/IShapeView.h"

namespace loadertest {

void LoaderTest::SetUp()
{
    AssetViewTest::SetUp();
    riaFramework::managers::FontManager::resetInstance();
    factory = riaFramework::factories::FrameworkFactory::create<LoaderFactory>();
}

void LoaderTest::TearDown()
{
    factory.reset();
    riaFramework::factories::Visitor::setInstance(nullptr);
    riaFramework::managers::FontManager::resetInstance();
    AssetViewTest::TearDown();
}

std::vector<std::string> LoaderTest::placedUIDs(const riaFramework::data::SlideData& slide)
{
    std::vector<std::string> uids;
    if (!slide.view())
        return uids;
    for (const auto& view : slide.view()->shapeViewList()) {
        auto shape = view ? view->shape() : nullptr;
        if (shape && !std::dynamic_pointer_cast<riaFramework::data::ShapeBackground>(shape))
        {
            auto* asset = dynamic_cast<riaFramework::data::IShapeAsset*>(shape.get());
            const std::string kind(std::dynamic_pointer_cast<platform::core::EventDispatcher>(shape)->className());
            // Keeps what follows the last colon, so "a::B" gives "B"; without a colon, npos + 1
            // wraps to 0 and the whole name stays.
            uids.push_back(asset ? asset->logicalName() : kind.substr(kind.rfind(':') + 1));
        }
    }
    return uids;
}

}  // namespace loadertest
