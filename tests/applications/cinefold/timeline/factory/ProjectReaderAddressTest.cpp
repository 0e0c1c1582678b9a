// Before any header that declares applications::cinefold::gui: the sequence-manager headers name the
// toolkit's gui::controls unqualified.
#include "applications/cinefold/managers/SMILManagerBase.h"

#include "support/server/LoopbackTest.h"

#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "kernel/support/RegistryScope.h"

#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "kernel/contentModels/ContentModelLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using applications::cinefold::serialization::SerializationEvent;
using applications::cinefold::serialization::Serializer;

// A sequence manager in the holder and an empty registry, as the project reader needs them.
class ProjectReaderAddressTest : public nettest::LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(
            std::make_shared<applications::cinefold::managers::SMILManagerBase>());
    }
    // The host name, the sequence manager and the layers read from the document outlive the test
    // in static holders, so each is emptied here.
    void TearDown() override
    {
        kernel::contentModels::ContentModelLoader::setHostName("");
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(nullptr);
        applications::cinefold::managers::LayerManager::getInstance().setLayers({});
        LoopbackTest::TearDown();
    }
    // As a member it exists before SetUp runs and goes after TearDown, so it covers everything the
    // reader registers.
    test::RegistryScope registry;
};

// Runs the whole path: the project text, the request for the unknown clip, the answer and the
// finished event.
TEST_F(ProjectReaderAddressTest, MediaTheReaderDoesNotKnowIsAskedForWithItsNameEncoded)
{
    std::vector<std::string> targets;
    // Notes the raw target, before any decoding. The answer carries the same logical name as the
    // project, escaped for XML.
    server().handle("GET", "/content/xml", [&](const test::Request& request) {
        targets.push_back(request.target);
        return test::Response::text(200, "<item><title>Found</title><logicalTitle>a&amp;b #c?d=e</logicalTitle>"
            "<URL>media/found.flv</URL></item>", "text/xml");
    });
    // The loader sends its requests to this host, so it is set before reading starts.
    kernel::contentModels::ContentModelLoader::setHostName(server().url(""));
    Serializer serializer;
    bool finished = false;
    // Attached before the read, so that an end reached during the call is not missed.
    serializer.addEventListener(SerializationEvent::SERIALIZATION_FINISHED, [&](platform::core::Event&) { finished = true; });

    // The parser turns the attribute "a&amp;b #c?d=e" into the name "a&b #c?d=e", which no
    // registered object has.
    serializer.deSerialize("<?xml version='1.0' encoding='ISO-8859-1'?><smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" "
        "xmlns:tovrand=\"http://www.tovrand.com/smil\" tovrand:type=\"video\" tovrand:creator=\"Bo\" "
        "tovrand:themeContentItemId=\"0\"><head/><body><par><seq tovrand:layerType=\"VIDEO_LAYER\">"
        "<video tovrand:objectType=\"content_video_h264\" tovrand:logicalName=\"a&amp;b #c?d=e\" tovrand:uid=\"clip\" "
        "tovrand:volume=\"1.00\" tovrand:mute=\"false\" dur=\"00:04.000\"/></seq></par></body></smil>");
    runUntil([&] { return finished; });
    // Each reserved character is encoded: "&" as %26, space as %20, "#" as %23, "?" as %3F and "="
    // as %3D. Comparing the whole list also proves that the clip was asked for just once.
    EXPECT_EQ(targets, (std::vector<std::string>{"/content/xml?logicalName=a%26b%20%23c%3Fd%3De"}));
}

}  // namespace
