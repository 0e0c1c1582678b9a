#pragma once

#include "platform/core/ClassName.h"
#include "platform/text/flow/FlowElement.h"
#include "platform/text/flow/IFormatResolver.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kernel::text::tlf::css {

// Formats for flow elements from the application's style declarations: the type selector of the
// element's kind, then "." + its style name, then "#" + its id, each overwriting what the one before
// set. Every value a declaration sets is applied, 0 and false included.
class CSSFormatResolver : public platform::text::flow::IFormatResolver,
                          public std::enable_shared_from_this<CSSFormatResolver> {
    PLATFORM_CLASS_NAME("kernel.text.tlf.css::CSSFormatResolver")
public:
    // Kind of flow element to the type selector it is looked up under; other kinds go by their own name.
    static std::map<std::string, std::string> classToNameDictionary;

    std::optional<platform::text::flow::TextLayoutFormat> resolveFormat(const platform::text::flow::FlowElement& target) override;
    std::optional<platform::text::flow::FormatValue> resolveUserFormat(
        const platform::text::flow::FlowElement& target, const std::string& name) override;
    void invalidate(const platform::text::flow::FlowElement& target) override;
    void invalidateAll(platform::text::flow::TextFlow* flow) override;
    std::shared_ptr<platform::text::flow::IFormatResolver> getResolverForNewFlow(
        platform::text::flow::TextFlow* oldFlow, platform::text::flow::TextFlow* newFlow) override;

    std::size_t cacheSize() const { return _textLayoutFormatCache.size(); }

private:
    static std::string typeSelector(const platform::text::flow::FlowElement& target);
    static void addStyleAttributes(std::optional<platform::text::flow::TextLayoutFormat>& format, const std::string& selector);

    struct Entry {
        std::weak_ptr<const platform::text::flow::FlowElement> element;  // keys are held weakly
        platform::text::flow::TextLayoutFormat format;
    };
    std::map<const platform::text::flow::FlowElement*, Entry> _textLayoutFormatCache;
};

}  // namespace kernel::text::tlf::css
