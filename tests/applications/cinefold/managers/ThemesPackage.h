#pragma once

#include "fixtures/ThemesPackage.h"

namespace themestest {

using ThemesPackage = fixtures::ThemesPackage;

}  // namespace themestest
