// XML documents, whole and as fragments, written out again; a document that starts with an element reads
// and fails alike behind a comment, which makes its names be checked on the tree instead of the text.
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace platform::xml;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    XMLParseOptions options;
    options.fragment = size > 0 && (data[0] & 1);
    options.dropWhitespaceText = size > 1 && (data[size - 1] & 1);
    auto parsed = XMLDocument::parse(text, options);
    if (size > 1 && data[0] == '<' && data[1] != '?' && data[1] != '!') {
        const std::string comment = "<!---->";
        auto behind = XMLDocument::parse(comment + std::string(text), options);
        if (parsed.ok() != behind.ok())
            std::abort();
        if (!parsed.ok() && (parsed.error() != behind.error() || parsed.offset() + comment.size() != behind.offset()))
            std::abort();
    }
    if (parsed.ok()) {
        XMLDocument document = std::move(parsed).document();
        XMLWriteOptions write;
        write.indent = true;
        (void)document.toString();
        (void)document.toString(write);
        (void)document.clone().toString();
    }
    return 0;
}
