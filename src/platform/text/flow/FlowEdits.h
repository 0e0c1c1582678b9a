#pragma once

#include "platform/text/flow/TextFlow.h"

#include <string>
#include <vector>

namespace platform::text::flow {

// The changes editing makes to a flow's model, by absolute positions. Each keeps every paragraph with
// at least one leaf; spans are split where a range starts or ends inside them.
class FlowEdits {
public:
    // Inserts text at a position in the format of the character before it; "\n" and "\r" split paragraphs.
    static void insertText(TextFlow& flow, int32_t position, const std::u16string& text);
    static void deleteRange(TextFlow& flow, int32_t start, int32_t end);
    static void splitParagraph(TextFlow& flow, int32_t position);
    static void applyLeafFormat(TextFlow& flow, int32_t start, int32_t end, const TextLayoutFormat& format);
    static void applyParagraphFormat(TextFlow& flow, int32_t start, int32_t end, const TextLayoutFormat& format);
    // Makes the range one link per paragraph (links already inside it are dissolved); an empty address
    // removes the links instead. With `extend`, links at the ends are taken in whole. Answers the last
    // link made (null when links were removed).
    static FlowElementPtr applyLink(TextFlow& flow, int32_t start, int32_t end, const std::string& href,
        const std::string& target, bool extend);

    // The paragraphs that [start, end] touches, in order.
    static std::vector<FlowElement*> paragraphsInRange(const TextFlow& flow, int32_t start, int32_t end);
    // Splits the group's children so that one starts at the relative position; answers its index
    // (the number of children for the end).
    static int boundaryAt(FlowElement& group, int32_t relative);
    // The leaves with text in [start, end) (the leaf at `start` when the range is empty).
    static std::vector<FlowElement*> leavesInRange(const TextFlow& flow, int32_t start, int32_t end);
};

}  // namespace platform::text::flow
