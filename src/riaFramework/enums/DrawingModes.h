/*
 * Text keys for the canvas's current tool, covering selection and navigation as well as the shapes
 * that can be drawn. They are compared as text, so the exact spelling matters.
 */
#pragma once

#include <string>

namespace riaFramework::enums {

// The tool of the canvas.
struct DrawingModes {
    static inline const std::string NONE = "none";
    // GameMode copies this value into CURRENT_EDITOR_MODE at start-up, so it is the mode in force
    // until something changes that text.
    static inline const std::string SELECTION = "selection";
    static inline const std::string NAVIGATION_MODE = "navigationMode";
    static inline const std::string EDIT_MODE = "editMode";
    static inline const std::string ZOOM_BACKGROUND = "zoomBackground";
    static inline const std::string LINE = "line";
    static inline const std::string TEXTBOX = "textbox";
    static inline const std::string ELLIPSE = "ellipse";
    static inline const std::string RECTANGLE = "rectangle";
    static inline const std::string CURVE = "curve";
    static inline const std::string FREEHAND = "freehand";
    static inline const std::string SPEAK_BUBBLE = "speakBubble";
    static inline const std::string SCREAM_BUBBLE = "screamBubble";
    static inline const std::string THOUGHT_BUBBLE = "thoughtBubble";
    static inline const std::string POLY_LINE = "polyLine";
    // Spelt with underscores, unlike the camel-case values around it; a key built by pattern would
    // not match.
    static inline const std::string DRAG_DROP_RELATION = "drag_drop_relation";
    static inline const std::string TLFBOX = "tlfbox";
    static inline const std::string BUTTON = "button";
    static inline const std::string SHAPE_CANVAS = "shapeCanvas";
    static inline const std::string SHAPE_RANDOMIZING = "shapeRandomizing";
};

}  // namespace riaFramework::enums
