#pragma once

#include "gui/controls/IMediaControllerViewer.h"

namespace applications::cinefold::views {

// Marks the transport controls meant for a layered player.
class ICompositeMediaControllerViewer : public gui::controls::IMediaControllerViewer {};

}  // namespace applications::cinefold::views
