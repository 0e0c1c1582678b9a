#include "platform/core/Text.h"
#include "platform/runtime/UID.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/serialization/CanvasProperties.h"
#include "riaFramework/serialization/Deserializer.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/serialization/front/GoldenFile.h"
#include "support/riaFramework/CanvasDouble.h"
#include "support/riaFramework/ShippedCaptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

namespace {

using namespace riaFramework;
using serialization::DocumentEntries;

// A read document placed on a canvas as the slide loader places it: the record's canvas values, the shapes in
// document order.
std::string written(const DocumentEntries& entries)
{
    const auto& properties = *entries.back().properties;
    auto canvas = std::make_shared<test::CanvasDouble>(
        platform::core::parseNumber(properties.get("width")), platform::core::parseNumber(properties.get("height")));
    canvas->canvasId = properties.get("id");
    if (!properties.get("playerMode").empty())
        canvas->canvasPlayerMode = properties.get("playerMode");
    canvas->canvasAspectRatio = properties.get("aspectRatio");
    auto slide = std::make_shared<data::SlideData>(canvas);
    slide->setUid(properties.get("slideUID"));
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
        canvas->addShape(entries[i].shape, enums::SlideLayerTypes::CONTENT);
    serialization::Serializer writer;
    // Shapes whose document gives no id or name keep the ones made from their class name and a process-wide
    // count: the count is left out.
    static const std::regex generatedName("=\"(Shape[A-Za-z]+)[0-9]+\"");
    return std::regex_replace(writer.serialize(slide), generatedName, "=\"$1\"");
}

class WrittenAgain : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { test::ShippedCaptions::load(); }
    void SetUp() override
    {
        test::ShippedCaptions::use("en_US");
        m_previous = platform::runtime::UID::setGenerator([this] { return "fresh-" + std::to_string(++m_uids); });
    }
    void TearDown() override
    {
        platform::runtime::UID::setGenerator(m_previous);
        test::ShippedCaptions::reset();
    }

private:
    platform::runtime::UID::Generator m_previous;
    int m_uids = 0;
};

// Each 1.0 document gives, read and written again, a version 3.0 document checked by hand, which the 3.0 reader
// takes back with the same shapes in the same order.
TEST_P(WrittenAgain, AsTheHandCheckedVersion3Document)
{
    serialization::Deserializer deserializer;
    const auto read = deserializer.deserialize(test::front::golden("v1/" + GetParam() + ".svg"));
    ASSERT_TRUE(read);
    const std::string text = written(*read);
    EXPECT_EQ(text, test::front::golden("v1/" + GetParam() + ".v3.svg"));

    const auto readBack = deserializer.deserialize(text);
    ASSERT_TRUE(readBack);
    ASSERT_EQ(readBack->size(), read->size());
    for (std::size_t i = 0; i + 1 < read->size(); ++i)
        EXPECT_EQ((*readBack)[i].shape->uid(), (*read)[i].shape->uid()) << i;
}

INSTANTIATE_TEST_SUITE_P(V1, WrittenAgain,
    ::testing::Values("actions", "mirrored_image", "path_offset", "lines_without_stroke_opacity",
        "shapes_without_lock", "nested_groups"));

}  // namespace
