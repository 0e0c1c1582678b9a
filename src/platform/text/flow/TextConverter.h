#pragma once

#include "platform/text/flow/ImportConfiguration.h"
#include "platform/text/flow/TextFlow.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text::flow {

// Markup import and export of flows: the flow markup (root "TextFlow" with p, span, a, img, div, br and
// tab, attributes named like the format properties; the namespace is ignored when reading), the legacy
// text-field markup and plain text (a paragraph per line). Import never throws: markup that cannot be
// read gives no flow and the reasons in `errors`. Link addresses and picture sources that are not
// http, https or relative are dropped (the link's text stays, the picture shows nothing).
class TextConverter {
public:
    static inline const std::string TEXT_LAYOUT_FORMAT = "textLayoutFormat";
    static inline const std::string PLAIN_TEXT_FORMAT = "plainTextFormat";
    static inline const std::string TEXT_FIELD_HTML_FORMAT = "textFieldHTMLFormat";

    static TextFlowPtr importToFlow(std::string_view source, const std::string& format,
        const ImportConfiguration& configuration = {}, std::vector<std::string>* errors = nullptr);
    // Flow markup is written with `namespaceURI` as its default namespace; plain text joins the
    // paragraphs with "\n".
    static std::string exportToString(const TextFlow& flow, const std::string& format, const std::string& namespaceURI = {});

    // Each run of blanks, tabs and line ends as one blank: the text that flow markup gives a flow that
    // does not preserve white space.
    static std::string collapseWhiteSpace(std::string_view text);

    // Whether an address may be followed or loaded: http, https or relative, without control characters
    // and not naming another host by a "//" start.
    static bool isSafeAddress(std::string_view address);
};

}  // namespace platform::text::flow
