#include "ReadBack.h"
#include "ReaderTestSupport.h"

#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/PlayerMode.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/serialization/RiaFrameworkParser20.h"
#include "riaFramework/serialization/RiaFrameworkParser30.h"
#include "riaFramework/serialization/Serializer.h"
#include "support/riaFramework/CanvasDouble.h"
#include "support/riaFramework/ShippedCaptions.h"
#include "riaFramework/serialization/writer/DrawingSlides.h"

#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

using namespace riaFramework;
using riaFramework::serialization::DocumentEntries;
using riaFramework::serialization::RiaFrameworkParser20;
using riaFramework::serialization::RiaFrameworkParser30;
using riaFramework::serialization::Serializer;
using test::readers::golden;

using test::readers::slideOf;
using test::readers::withoutBubbleOutlines;

class RoundTrip : public testing::Test {
protected:
    static void SetUpTestSuite() { test::ShippedCaptions::load(); }
    void SetUp() override
    {
        test::ShippedCaptions::use("en_US");
        kernel::dataModel::ObjectFactory::clearAllObjects();
        kernel::contentModels::ContentModelLoader::setHostName("http://content.test");
    }
    void TearDown() override
    {
        kernel::contentModels::ContentModelLoader::setHostName("");
        kernel::dataModel::ObjectFactory::clearAllObjects();
        test::ShippedCaptions::reset();
    }

    template <class Reader>
    std::string readAndWrite(const std::string& text)
    {
        Reader reader;
        return Serializer().serialize(slideOf(reader.loadShapes(text)));
    }
};

// The fixture as the reader numbers it: top-level shapes without a tab index (0) get 1, 2, ... in document
// order; the writer's fixtures are built from shapes that have none.
std::string numbered(const std::string& fixture)
{
    static const std::string UNNUMBERED = " tovrand:tabIndex=\"0\"";
    std::string out;
    int counter = 1;
    std::size_t from = 0;
    while (from < fixture.size()) {
        std::size_t end = fixture.find('\n', from);
        std::string line = fixture.substr(from, end == std::string::npos ? std::string::npos : end + 1 - from);
        const bool topLevel = line.rfind("  <", 0) == 0 && line.rfind("  </", 0) != 0;
        if (auto at = line.find(UNNUMBERED); topLevel && at != std::string::npos)
            line.replace(at, UNNUMBERED.size(), " tovrand:tabIndex=\"" + std::to_string(counter++) + "\"");
        out += line;
        from = end == std::string::npos ? fixture.size() : end + 1;
    }
    return out;
}

struct Fixture {
    const char* file;
    // Where reading changes the document, the hand-checked document written after reading it (readback/);
    // otherwise the fixture itself, numbered and stamped "3.0".
    const char* readBack;
    // The slide the fixture was written from: building it registers the media models that the written
    // document's asset attributes come from.
    std::function<writertest::Slide()> registerModels;
};

class ThreeZeroFixtures : public RoundTrip, public testing::WithParamInterface<Fixture> {};

TEST_P(ThreeZeroFixtures, ReadAndWrittenGiveTheFixtureAgain)
{
    const std::string fixture = golden(std::string("v3/") + GetParam().file);
    ASSERT_FALSE(fixture.empty());
    GetParam().registerModels();
    // The fixtures' bubbles are of the legacy kinds.
    RiaFrameworkParser20::USE_TLF_BUBBLE = false;
    const std::string written = readAndWrite<RiaFrameworkParser30>(fixture);
    RiaFrameworkParser20::USE_TLF_BUBBLE = true;
    if (const char* out = std::getenv("READBACK_OUT"))
        std::ofstream(std::string(out) + "/" + GetParam().file, std::ios::binary) << written;
    if (GetParam().readBack) {
        EXPECT_EQ(withoutBubbleOutlines(written), withoutBubbleOutlines(golden(std::string("readback/") + GetParam().readBack)));
    } else {
        std::string expected = numbered(fixture);
        const std::string older = " tovrand:version=\"Branchet 1.1\"";
        if (auto at = expected.find(older); at != std::string::npos)
            expected.replace(at, older.size(), " tovrand:version=\"3.0\"");
        EXPECT_EQ(written, expected);
    }
    // Once read, a document reads and writes as it stands.
    EXPECT_EQ(withoutBubbleOutlines(readAndWrite<RiaFrameworkParser30>(written)), withoutBubbleOutlines(written));
}

INSTANTIATE_TEST_SUITE_P(V3, ThreeZeroFixtures,
    testing::Values(Fixture{"background_only.svg", nullptr, writertest::backgroundOnly},
        Fixture{"geometry.svg", nullptr, writertest::geometry}, Fixture{"gradient.svg", nullptr, writertest::gradient},
        Fixture{"dashed_stroke.svg", nullptr, writertest::dashedStroke},
        Fixture{"rotation.svg", nullptr, writertest::rotation},
        Fixture{"flipped_picture.svg", nullptr, writertest::flippedPicture},
        Fixture{"group.svg", nullptr, writertest::nestedGroups},
        Fixture{"branchet_1_1.svg", nullptr, writertest::branchetMenu},
        // Bubbles get their outline anew from their box, and a results list keeps only its slide uids.
        Fixture{"every_kind.svg", "every_kind.svg", writertest::everyKind},
        // Read actions name their targets without holding them: a media action gives no logical-name attributes,
        // and the sound keeps the content item id its element carries.
        Fixture{"logical_name_action.svg", "logical_name_action.svg", writertest::logicalNameAction},
        // Timeline actions become one action per animation, on the shape of the first.
        Fixture{"slide_timeline_action.svg", "slide_timeline_action.svg", writertest::slideTimelineAction}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

}  // namespace

namespace {

class TwoZeroFixtures : public RoundTrip, public testing::WithParamInterface<const char*> {};

// Each 2.0 fixture read and written is the hand-checked 3.0 document beside it.
TEST_P(TwoZeroFixtures, ReadAndWrittenGiveTheCurrentForm)
{
    const std::string name = GetParam();
    const std::string fixture = golden("v2/" + name + ".svg");
    ASSERT_FALSE(fixture.empty());
    const std::string written = readAndWrite<RiaFrameworkParser20>(fixture);
    if (const char* out = std::getenv("READBACK_OUT"))
        std::ofstream(std::string(out) + "/" + name + ".v3.svg", std::ios::binary) << written;
    EXPECT_EQ(written, golden("v2/" + name + ".v3.svg"));
    // The current form reads back as it stands.
    EXPECT_EQ(readAndWrite<RiaFrameworkParser30>(written), written);
}

INSTANTIATE_TEST_SUITE_P(V2, TwoZeroFixtures,
    testing::Values("word_triggers", "address_attributes", "duplicate_sibling_uids", "tab_indexes", "gradient_references"));

}  // namespace

namespace {

// The player mode is stored as a caption: a document stored under another language reads as the same mode.
TEST_F(RoundTrip, PlayerModeCaptionsOfEveryShippedLanguageReadAsTheirMode)
{
    RiaFrameworkParser30 reader;
    auto modeOf = [&](const std::string& stored) {
        return reader.loadShapes(test::readers::document("", "3.0", "tovrand:playerMode=\"" + stored + "\""))
            .back()
            .properties->get("playerMode");
    };
    EXPECT_EQ(modeOf("Interaktiv"), enums::PlayerMode::INTERACTIVE());
    EXPECT_EQ(modeOf("Tidsstyrt"), enums::PlayerMode::TIMED());
    EXPECT_EQ(modeOf("Interactive"), enums::PlayerMode::INTERACTIVE());
    EXPECT_EQ(modeOf("PlayerModeTimed"), enums::PlayerMode::TIMED());
    EXPECT_EQ(modeOf("Panorama"), enums::PlayerMode::NORMAL());

    // Written from a canvas in the Norwegian mode text, read back in English.
    auto slide = slideOf(reader.loadShapes(test::readers::document("", "3.0", "tovrand:playerMode=\"Tidsstyrt\"")));
    std::dynamic_pointer_cast<test::CanvasDouble>(slide->view())->canvasPlayerMode = "Tidsstyrt";
    const std::string written = Serializer().serialize(slide);
    EXPECT_NE(written.find("tovrand:playerMode=\"Timed\""), std::string::npos);
    EXPECT_EQ(reader.loadShapes(written).back().properties->get("playerMode"), enums::PlayerMode::TIMED());
}

}  // namespace
