// The rich-text imports: flow markup, the text-field markup read into a flow, and a content section;
// each imported flow is exported, imported again and laid out into two containers.
#include "kernel/text/tlf/parsers/ContentSectionImporter.h"
#include "platform/display/Sprite.h"
#include "platform/text/flow/ContainerController.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/TextConverter.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace flow = platform::text::flow;

namespace {

// Gives the same markup to three importers and passes each resulting flow to layOut, which returns
// at once on a null flow, so the callers need no check of their own. The copy read back from the
// export is dropped; it is the first flow that gets composed.
void layOut(const flow::TextFlowPtr& f)
{
    if (!f)
        return;
    auto again = flow::TextConverter::importToFlow(
        flow::TextConverter::exportToString(*f, flow::TextConverter::TEXT_LAYOUT_FORMAT, "urn:fuzz"),
        flow::TextConverter::TEXT_LAYOUT_FORMAT);
    (void)again;
    auto composer = std::make_shared<flow::FlowComposer>();
    f->setFlowComposer(composer);
    // The first container is wide but only 40 high, so longer text has to run on into the second,
    // which is narrower and breaks lines differently.
    composer->addController(std::make_shared<flow::ContainerController>(std::make_shared<platform::display::Sprite>(), 200, 40));
    composer->addController(std::make_shared<flow::ContainerController>(std::make_shared<platform::display::Sprite>(), 120, 300));
    composer->updateAllControllers();
    (void)composer->findLineAtPosition(f->textLength() - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Static because QGuiApplication keeps a reference to argc and uses argv for as long as it
    // lives, here until the process ends.
    static int argc = 1;
    static char name[] = "fuzz_flow_markup";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        // Must come before the constructor, which is where Qt picks its platform plugin.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    layOut(flow::TextConverter::importToFlow(markup, flow::TextConverter::TEXT_LAYOUT_FORMAT));
    layOut(flow::TextConverter::importToFlow(markup, flow::TextConverter::TEXT_FIELD_HTML_FORMAT));
    if (auto parsed = platform::xml::XMLDocument::parse(markup); parsed.ok()) {
        auto f = flow::TextFlow::create();
        kernel::text::tlf::parsers::ContentSectionImporter importer;
        importer.addTextToFlow(parsed.document().root(), *f);
        layOut(f);
    }
    return 0;
}
