#pragma once

namespace platform::xml {

// How text is read into a document. Entities are always resolved; DTD entities are never defined.
struct XMLParseOptions {
    bool dropWhitespaceText = false;            // text nodes made only of white space are left out
    bool trimText = false;                      // every text loses its leading and trailing white space
    bool ignoreComments = false;
    bool ignoreProcessingInstructions = false;
    // Any sequence of nodes: text, several elements or none at top level, and the declaration, which
    // the document then writes back (the XML values of remote calls may carry any of these).
    bool fragment = false;
};

}  // namespace platform::xml
