#pragma once

#include "platform/display/Stage.h"

#include <string>

namespace test {

// The stage drawn into the PNG file `folder`/`name`.png (the folder made when missing); returns its path,
// or "" when nothing could be drawn or written.
std::string saveStageScreenshot(platform::display::Stage& stage, const std::string& folder, const std::string& name);

}  // namespace test
