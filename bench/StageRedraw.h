#pragma once

// The benches' check that a stage's frame, drawn by its changes only, is what a full render draws.

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace bench_rows {

// How many pixels of the stage's frame differ from a full render of it (which the frame then shows).
inline int differencesFromFullRender(platform::display::Stage& stage)
{
    if (!stage.frame())
        return -1;
    const std::vector<uint32_t> shown = std::as_const(*stage.frame()).pixels().pixels;
    stage.render();
    const auto& whole = std::as_const(*stage.frame()).pixels().pixels;
    if (whole.size() != shown.size())
        return static_cast<int>(whole.size());
    int count = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        count += shown[i] != whole[i];
    return count;
}

}  // namespace bench_rows
