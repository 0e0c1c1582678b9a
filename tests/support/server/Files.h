#pragma once

#include "support/server/Response.h"

#include <cstddef>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace test {

// A file's bytes as an answer, sent `bytesPerStep` bytes every `intervalMs` (both 0: at once).
inline Response fileResponse(const std::string& path, const std::string& contentType, std::size_t bytesPerStep = 0,
    int intervalMs = 0)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    Response response;
    response.headers.emplace_back("Content-Type", contentType);
    response.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    response.slowBytes = bytesPerStep;
    response.slowIntervalMs = intervalMs;
    return response;
}

}  // namespace test
