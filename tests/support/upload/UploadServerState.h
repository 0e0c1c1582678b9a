#pragma once

#include "upload/UploadServerState.h"

namespace test {

using UploadServerState = upload::UploadServerState;

}  // namespace test
