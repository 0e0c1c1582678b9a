#include "kernel/meta/DirectURL.h"

#include <unordered_map>

namespace kernel::meta {

namespace {

using UrlMap = std::unordered_map<std::string, std::string>;

UrlMap& thumbURLs()
{
    static UrlMap map;
    return map;
}

UrlMap& resourceURLs()
{
    static UrlMap map;
    return map;
}

std::string lookup(const UrlMap& map, const std::string& logicalName, const std::string& fallback)
{
    auto it = map.find(logicalName);
    return it == map.end() || it->second.empty() ? fallback : it->second;
}

}  // namespace

std::string DirectURL::getThumbURL(const std::string& logicalName, const std::string& fallback)
{
    return lookup(thumbURLs(), logicalName, fallback);
}

std::string DirectURL::getResourceURL(const std::string& logicalName, const std::string& fallback)
{
    return lookup(resourceURLs(), logicalName, fallback);
}

void DirectURL::addThumbURL(const std::string& logicalName, const std::string& url)
{
    thumbURLs()[logicalName] = url;
}

void DirectURL::addResourceURL(const std::string& logicalName, const std::string& url)
{
    resourceURLs()[logicalName] = url;
}

}  // namespace kernel::meta
