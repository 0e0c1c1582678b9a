#pragma once

#include "platform/display/geom/Rectangle.h"

#include <functional>

namespace platform::display {

class DisplayObject;

// The area the object draws on the stage (strokes included, through all its ancestors' transforms; the
// top of its tree off the stage), rounded out to whole pixels; (0, 0, 0, 0) when it draws nothing.
geom::Rectangle pixelBounds(const DisplayObject& object);

// Calls `visit` on `root` and then on every descendant, depth first in child order (a container before
// its children). Each child list is read before its children are visited, so a visit may change the tree;
// a child removed in the meantime is still visited.
void walkDepthFirst(DisplayObject& root, const std::function<void(DisplayObject&)>& visit);

}  // namespace platform::display
