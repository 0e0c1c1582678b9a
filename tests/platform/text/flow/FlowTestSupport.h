#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/flow/ContainerController.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/TextConverter.h"
#include "platform/text/flow/TextFlow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace flowtest {

namespace flow = platform::text::flow;

inline const std::string NS = "urn:test:flow";

inline flow::TextFlowPtr importMarkup(const std::string& markup)
{
    return flow::TextConverter::importToFlow(markup, flow::TextConverter::TEXT_LAYOUT_FORMAT);
}

inline std::string exportMarkup(const flow::TextFlow& f)
{
    return flow::TextConverter::exportToString(f, flow::TextConverter::TEXT_LAYOUT_FORMAT, NS);
}

// A flow of one paragraph per text, in Liberation Sans ("Arial") at `size`.
inline flow::TextFlowPtr plainFlow(const std::string& text, double size = 12)
{
    auto f = flow::TextConverter::importToFlow(text, flow::TextConverter::PLAIN_TEXT_FORMAT);
    f->setStyle("fontSize", size);
    return f;
}

// Gives the flow a composer with containers of the given sizes (NaN height: unbounded).
inline std::vector<flow::ContainerControllerPtr> compose(const flow::TextFlowPtr& f,
    std::vector<std::pair<double, double>> sizes)
{
    auto composer = std::make_shared<flow::FlowComposer>();
    f->setFlowComposer(composer);
    std::vector<flow::ContainerControllerPtr> out;
    for (auto [w, h] : sizes) {
        auto c = std::make_shared<flow::ContainerController>(std::make_shared<platform::display::Sprite>(), w, h);
        composer->addController(c);
        out.push_back(c);
    }
    composer->updateAllControllers();
    return out;
}

}  // namespace flowtest
