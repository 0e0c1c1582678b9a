#include "kernel/assets/AssetManager.h"
#include "kernel/contentModels/AssessmentModel.h"
#include "kernel/contentModels/BranchetModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/SplitScreenModel.h"
#include "kernel/contentModels/ThemeModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/meta/DirectURL.h"
#include "kernel/support/RegistryScope.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

using kernel::contentModels::AbstractMediaModel;
using kernel::contentModels::AssessmentModel;
using kernel::contentModels::SVGModel;
using kernel::contentModels::ThemeModel;
using kernel::dataModel::ObjectFactory;
using platform::core::Variant;

namespace {

std::string drawing(const std::string& name, const std::string& thumbnail)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:t='urn:tovrand:content'><contentItemId>5</contentItemId>"
           "<metadata><t:info><t:thumbnailURL>" + thumbnail + "</t:thumbnailURL></t:info></metadata><logicalTitle>" + name
        + "</logicalTitle><thumbnailURL>http://plain/ignored.png</thumbnailURL></svg>";
}

}  // namespace

TEST(DrawingModels, AllTakeTheMediaModelTypeNameAndStartFilled)
{
    test::RegistryScope scope;
    std::vector<std::shared_ptr<AbstractMediaModel>> models{ObjectFactory::create<SVGModel>(),
        ObjectFactory::create<ThemeModel>(), ObjectFactory::create<kernel::contentModels::BranchetModel>(),
        ObjectFactory::create<AssessmentModel>(), ObjectFactory::create<kernel::contentModels::SplitScreenModel>()};
    for (const auto& model : models) {
        EXPECT_EQ(model->objectType(), AbstractMediaModel::TYPE_NAME);
        EXPECT_FALSE(model->proxy());
    }
    auto named = ObjectFactory::create<ThemeModel>("theme", "t1", "T", "D", "content_drawing_theme");
    EXPECT_EQ(named->objectType(), "theme");
    EXPECT_EQ(named->contentType(), "content_drawing_theme");
}

TEST(DrawingModels, ThumbnailFromTheDocumentOrTheDirectAddress)
{
    test::RegistryScope scope;
    kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());
    auto svg = ObjectFactory::create<SVGModel>("", "drawingA");
    std::string thumbnailSeenByListener = "unset";
    auto listener = svg->addEventListener(AbstractMediaModel::DATA_MODEL_PARSED,
        [&](auto&) { thumbnailSeenByListener = svg->thumbnailURL(); });
    svg->setThumbnailURL("http://before");

    svg->setData(Variant(drawing("drawingA", "http%3A//thumb/a.png")));
    EXPECT_EQ(svg->thumbnailURL(), "http%3A//thumb/a.png");  // not decoded
    EXPECT_EQ(thumbnailSeenByListener, "http://before");
    EXPECT_TRUE(svg->contentParsed());
    EXPECT_EQ(svg->contentItemId(), 5);
    EXPECT_EQ(kernel::assets::AssetManager::getInstance().getAssetFromCache("drawingA"), nullptr);

    kernel::meta::DirectURL::addThumbURL("drawingWithDirectThumb", "http://direct/thumb.png");
    auto registered = ObjectFactory::create<SVGModel>("", "drawingWithDirectThumb");
    registered->setData(Variant(drawing("x", "http://doc/thumb.png")));
    EXPECT_EQ(registered->thumbnailURL(), "http://direct/thumb.png");

    // Neither: the thumbnail is cleared.
    svg->setData(Variant("<svg><thumbnailURL>http://plain/ignored.png</thumbnailURL></svg>"));
    EXPECT_TRUE(svg->thumbnailURL().empty());

    EXPECT_THROW(svg->setData(Variant("<svg>")), platform::Error);
    svg->removeEventListener(AbstractMediaModel::DATA_MODEL_PARSED, listener);
    kernel::assets::AssetManager::setInstance(nullptr);
}

TEST(DrawingModels, ExtensionFallsBackToSvgOnlyWhenCleared)
{
    test::RegistryScope scope;
    auto svg = ObjectFactory::create<SVGModel>();
    EXPECT_EQ(svg->extension(), "xml");
    svg->setExtension("");
    EXPECT_EQ(svg->extension(), "svg");
    svg->setExtension("svgz");
    EXPECT_EQ(svg->extension(), "svgz");
}

TEST(DrawingModels, QuestionMarksItsRelatedDrawing)
{
    test::RegistryScope scope;
    auto question = ObjectFactory::create<AssessmentModel>();
    question->setHasChanged(true);
    EXPECT_TRUE(question->hasChanged());

    auto svg = ObjectFactory::create<SVGModel>();
    question->setRelatedDrawing(svg);
    question->setHasChanged(true);
    EXPECT_TRUE(svg->hasChanged());
    question->setHasChanged(false);
    EXPECT_FALSE(svg->hasChanged());
    EXPECT_FALSE(question->hasChanged());
    EXPECT_EQ(question->shapeCanvasUID(), "");

    // Through the content-revision contract too.
    kernel::dataModel::IContentRevision& revision = *question;
    revision.setHasChanged(true);
    EXPECT_TRUE(svg->hasChanged());
}
