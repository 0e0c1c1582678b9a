#pragma once

#include "platform/text/TextFormat.h"
#include "platform/text/flow/TextLayoutFormat.h"
#include "riaFramework/utils/ITLFMeasuringView.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::text::flow {
class TextFlow;
struct TextFlowLine;
}

namespace riaFramework::utils {

// Builds and reads the two markups that text shapes hold (the legacy text-field markup and text-flow
// markup) and measures text. Defaults are read at each call. Texts put into markup are escaped.
class TextUtils {
public:
    TextUtils() = delete;

    using Size = std::array<double, 2>;  // width, height
    using MeasuringViewFactory = std::function<std::unique_ptr<ITLFMeasuringView>()>;

    // Legacy markup of the text in the default family, size, colour and alignment.
    static std::string createHtmlText(const std::string& text);
    static std::string createHtmlTextWithSize(const std::string& text, double size);
    // Text-flow markup of one run. The lookup is the default one without `embedded`, "embeddedCFF"
    // when it is true and "device" when false.
    static std::string createTextFlowText(
        const std::string& text, bool centred = false, std::optional<bool> embedded = std::nullopt);
    // One run; what the format leaves unset falls back to the default family and size, the lookup
    // "inherit" and the style "normal". Only a weight other than "normal" is written.
    static std::string createTLFSpanText(
        const std::string& text, const std::optional<platform::text::flow::TextLayoutFormat>& format = std::nullopt);
    // The text-flow markup of one table-of-contents entry: a bold number, a blank and the title, with
    // padding blanks before a one-digit number.
    static std::string createTOCitemTextFlowString(const std::string& title = {}, const std::string& number = {});
    // The default colour, family, size and alignment; bold, italic and underline off.
    static platform::text::TextFormat createTextFormat();

    // The plain text of the markup; markup without closing span or P tags comes back as it is.
    static std::string getTextFromHmlText(const std::string& markup);
    // The legacy markup that a text field writes for the plain text in the format (createTextFormat's
    // without one).
    static std::string getHtmlTextFromText(
        const std::string& text, const std::optional<platform::text::TextFormat>& format = std::nullopt);
    // The markup with its plain text replaced by the default option caption and index + 1. Markup that
    // does not hold its plain text as such (an entity in the text) comes back as it is.
    static std::string getCorrectHtmlText(const std::string& markup, int index);
    // True for "true" in any letter case only.
    static bool strToBoolean(const std::optional<std::string>& text);

    // The size of legacy markup laid out at the width: one line gives its text width + 16, more give
    // the width; the height is the text height + 5.
    static Size getTextFieldDimensions(const std::string& markup, double width);
    // The height of the first container's content at the width, with the view's bottom padding twice;
    // 35 when the markup cannot be laid out.
    static double detectMinimumHeightForTLF(double width, const std::string& markup);
    static double detectMaximumHeightForTLF(double width, const std::string& markup);
    // The content width in a 1000-wide box with four side paddings; 200 when it cannot be laid out.
    static double detectMinimumWidthForTLF(const std::string& markup);
    // The content size of an interaction's text with its paddings, the side one growing with the
    // length; 50 by 16 when it cannot be laid out.
    static Size detectTLFSize(const std::string& markup);
    // Half the first line's ascent at width 1000; 35 without a line.
    static int detectTopPadding(const std::string& markup);
    // The tallest line's height plus half its ascent; 20 when the markup cannot be flowed, 0 without lines.
    static int getTlfContainersHeight(const std::string& markup);
    // The flow's last composed line when it has a text line; null otherwise.
    static const platform::text::flow::TextFlowLine* getLastTextLineInTextFlow(const platform::text::flow::TextFlow* flow);

    // Where the measuring views come from; a floating editor stands in while none is set.
    static void setMeasuringViewFactory(MeasuringViewFactory factory);
    static std::unique_ptr<ITLFMeasuringView> createMeasuringView();
};

}  // namespace riaFramework::utils
