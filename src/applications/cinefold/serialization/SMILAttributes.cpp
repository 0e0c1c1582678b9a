/*
 * Sorts an element's attributes by whether their name begins with a prefix in scope, and cuts that
 * prefix off. OwnAttributes keeps a list to be searched by local name, while ClipAttributes fills
 * fixed fields in the same single pass. Both hold views, so they must not outlive the text that
 * the element hands out.
 */
#include "applications/cinefold/serialization/SMILAttributes.h"

namespace applications::cinefold::serialization {

OwnAttributes::OwnAttributes(const platform::xml::XMLNode& element, const OwnPrefixes& prefixes)
{
    element.forEachAttribute([&](std::string_view name, std::string_view value) {
        if (const std::size_t n = prefixes.match(name))
            own.emplace_back(name.substr(n), value);
    });
}

ClipAttributes::ClipAttributes(const platform::xml::XMLNode& element, const OwnPrefixes& prefixes)
{
    element.forEachAttribute([&](std::string_view name, std::string_view value) {
        // For "tovrand:uid" the match is 8 long and "uid" is left; 0 means a name without such a
        // prefix.
        if (const std::size_t n = prefixes.match(name))
            own(name.substr(n), value);
        else if (name == "clipBegin")
            clipBegin = value;
        else if (name == "begin")
            begin = value;
        else if (name == "dur")
            dur = value;
    });
}

// The length picks the one name to compare with. Two prefixes of the same namespace can bring a
// local name twice; the first value stays, as with OwnAttributes::find.
void ClipAttributes::own(std::string_view local, std::string_view value)
{
    switch (local.size()) {
    case 3:
        if (isText(local, "uid"))
            take(uid, value);
        break;
    case 4:
        if (isText(local, "mute"))
            take(mute, value);
        break;
    case 6:
        if (isText(local, "volume"))
            take(volume, value);
        break;
    case 10:
        if (isText(local, "objectType"))
            take(objectType, value);
        break;
    case 11:
        if (isText(local, "logicalName"))
            take(logicalName, value);
        break;
    case 13:
        if (isText(local, "contentItemId"))
            take(contentItemId, value);
        break;
    default:
        break;
    }
}

}  // namespace applications::cinefold::serialization
