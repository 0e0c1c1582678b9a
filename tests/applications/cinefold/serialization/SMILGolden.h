#pragma once

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace smiltest {

// A hand-written project document of the golden folder, as its bytes.
inline std::string golden(const std::string& name)
{
    std::ifstream in(std::string(SMIL_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The clip uids of a document renamed "uid-1", "uid-2"... in order of appearance.
inline std::string numberedUids(const std::string& document)
{
    static const std::regex uid("tovrand:uid=\"([^\"]*)\"");
    std::map<std::string, int> numbers;
    std::string out;
    auto last = document.cbegin();
    for (std::sregex_iterator it(document.begin(), document.end(), uid), end; it != end; ++it) {
        const std::string value = (*it)[1];
        auto [entry, added] = numbers.emplace(value, static_cast<int>(numbers.size()) + 1);
        out.append(last, (*it)[0].first);
        out += "tovrand:uid=\"uid-" + std::to_string(entry->second) + "\"";
        last = (*it)[0].second;
    }
    out.append(last, document.cend());
    return out;
}

}  // namespace smiltest
