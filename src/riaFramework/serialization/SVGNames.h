/*
 * Gives the writer a shared spelling for the element names, attribute names and fixed values of a
 * drawing document. SVG names go to the XML calls as they stand, while framework names are local
 * names that need the prefix, added by the helper here or by the Serializer methods that put
 * "tovrand:" in front. Some constants serve both ways: TYPE is the plain type of a colour matrix
 * and, prefixed, the type of a slide or an action. The strings are the stored format itself, so
 * changing one changes what is written and what a reader has to look for.
 */
#pragma once

#include <string>

namespace riaFramework::serialization {

// The names of the drawing document. SVG names are written without a prefix; the framework's names are local
// names in the framework namespace, written with the prefix "tovrand" (`tovrand(name)`); `xlink:href` is the one
// XLink attribute.
struct SVGNames {
    // The stamp a new Serializer starts with and writes on the root as tovrand:version.
    static inline const std::string VERSION = "3.0";
    // An older stamp read as the current version.
    static inline const std::string BRANCHET_VERSION = "Branchet 1.1";

    // The framework prefix and a colon before the local name.
    static std::string tovrand(const std::string& localName) { return "tovrand:" + localName; }

    // SVG elements.
    static inline const std::string SVG = "svg";
    // Collects what the shapes and actions refer to by id or uid: gradients, the two filters and
    // the animation timelines.
    static inline const std::string DEFS = "defs";
    // XML names are case-sensitive, so the capital inside the name has to stay for SVG to know the
    // element.
    static inline const std::string LINEAR_GRADIENT = "linearGradient";
    static inline const std::string STOP = "stop";
    // Names the element that defines an effect and also the attribute that points to it, whose
    // value is then url(#2), for example.
    static inline const std::string FILTER = "filter";
    static inline const std::string FE_OFFSET = "feOffset";
    static inline const std::string FE_GAUSSIAN_BLUR = "feGaussianBlur";
    static inline const std::string FE_BLEND = "feBlend";
    static inline const std::string FE_COLOR_MATRIX = "feColorMatrix";
    static inline const std::string RECT = "rect";
    static inline const std::string ELLIPSE = "ellipse";
    static inline const std::string LINE = "line";
    // Curves, polylines, freehand strokes and bubble outlines share this element. The
    // tovrand:className on the path, or on the g around a bubble's outline, tells them apart.
    static inline const std::string PATH = "path";
    // A shape group is a g without tovrand:className; text boxes, buttons, Branchets, bubbles and
    // backgrounds are g elements that carry one.
    static inline const std::string G = "g";
    static inline const std::string IMAGE = "image";
    // For text boxes and buttons the shape's id stands on this element and not on the surrounding
    // g; a bubble has it on the g.
    static inline const std::string TEXT_AREA = "textArea";

    // SVG attributes.
    static inline const std::string ID = "id";
    static inline const std::string X = "x";
    static inline const std::string Y = "y";
    static inline const std::string WIDTH = "width";
    static inline const std::string HEIGHT = "height";
    // Spans the canvas's original size while width and height give its current size, so a viewer
    // scales the coordinates from one to the other.
    static inline const std::string VIEW_BOX = "viewBox";
    static inline const std::string CX = "cx";
    static inline const std::string CY = "cy";
    static inline const std::string RX = "rx";
    static inline const std::string RY = "ry";
    // Used for the start of a line, as a two-decimal coordinate, and for a gradient vector, as a
    // percentage.
    static inline const std::string X1 = "x1";
    static inline const std::string Y1 = "y1";
    static inline const std::string X2 = "x2";
    static inline const std::string Y2 = "y2";
    static inline const std::string D = "d";
    static inline const std::string OFFSET = "offset";
    static inline const std::string STOP_COLOR = "stop-color";
    // Holds a colour, "none", or a url(#id) reference to a gradient in defs.
    static inline const std::string FILL = "fill";
    static inline const std::string FILL_OPACITY = "fill-opacity";
    static inline const std::string STROKE = "stroke";
    static inline const std::string STROKE_WIDTH = "stroke-width";
    static inline const std::string STROKE_OPACITY = "stroke-opacity";
    static inline const std::string STROKE_DASHARRAY = "stroke-dasharray";
    static inline const std::string STROKE_LINECAP = "stroke-linecap";
    static inline const std::string STROKE_LINEJOIN = "stroke-linejoin";
    // Written on the frame of a background, next to its mitred line join.
    static inline const std::string STROKE_MITERLIMIT = "stroke-miterlimit";
    static inline const std::string OPACITY = "opacity";
    static inline const std::string TRANSFORM = "transform";
    // Names the output of a filter step. A later step picks it up by the same text in IN or IN2,
    // so the two texts have to match.
    static inline const std::string RESULT = "result";
    static inline const std::string IN = "in";
    static inline const std::string IN2 = "in2";
    static inline const std::string DX = "dx";
    static inline const std::string DY = "dy";
    static inline const std::string STD_DEVIATION = "stdDeviation";
    // The blend mode of feBlend and, prefixed, the mode of an animation.
    static inline const std::string MODE = "mode";
    static inline const std::string TYPE = "type";
    static inline const std::string VALUES = "values";
    static inline const std::string FILTER_UNITS = "filterUnits";
    // The prefix is part of the text, which works because the root binds "xlink".
    static inline const std::string XLINK_HREF = "xlink:href";
    static inline const std::string HREF = "href";  // local name of xlink:href

    // Framework elements (local names).
    static inline const std::string ACTIONS = "actions";
    static inline const std::string ACTION = "action";
    static inline const std::string ANIMATIONS = "animations";
    // Stands inside tovrand:animations in defs, once for each uid; actions that target it name
    // that uid.
    static inline const std::string ANIMATION_TIMELINE = "animationTimeline";
    // Sits inside the action that targets it, or inside its timeline.
    static inline const std::string ANIMATION = "animation";
    static inline const std::string TARGET = "target";
    // Tells by which property the target is named, such as "logicalName" or "uid"; the element for
    // TARGET_PROPERTY_VALUE holds the value of that property.
    static inline const std::string TARGET_PROPERTY = "targetProperty";
    static inline const std::string TARGET_PROPERTY_VALUE = "targetPropertyValue";
    static inline const std::string TARGET_TYPE = "targetType";
    static inline const std::string VIDEO = "video";
    static inline const std::string AUDIO = "audio";
    static inline const std::string MPC_INLINE = "mpcInline";
    static inline const std::string MPC_MPR = "mpcMpr";
    static inline const std::string FEEDBACK_RESULTS = "feedbackResults";
    static inline const std::string FEEDBACK_RESULT_ITEMS = "feedbackResultItems";
    static inline const std::string FEEDBACK_RESULT_ITEM = "feedbackResultItem";
    static inline const std::string HOT_SPOT = "hotSpot";

    // Framework attributes of the root (local names).
    static inline const std::string PLAYER_MODE = "playerMode";
    // On the root this is the canvas's ratio, on a background element the background's own.
    static inline const std::string ASPECT_RATIO = "aspectRatio";
    static inline const std::string SLIDE_UID = "slideUID";
    static inline const std::string VERSION_ATTRIBUTE = "version";
    // type: TYPE; read only, for other slide types:
    static inline const std::string FRAME_RATE = "frameRate";
    static inline const std::string NUMBER_OF_LEVELS = "numberOfLevels";
    static inline const std::string NUMBERING_STYLE = "numberingStyle";
    static inline const std::string LINE_SPACING = "lineSpacing";
    static inline const std::string INDENTATION = "indentation";
    static inline const std::string INTERACTION_SCORE = "interactionScore";
    static inline const std::string EASY_BRANCH_UID = "easyBranchUid";
    static inline const std::string HARD_BRANCH_UID = "hardBranchUid";

    // Common attributes of shapes (local names), in the order they are written.
    static inline const std::string UID = "uid";
    static inline const std::string SHAPE_NAME = "shapeName";
    static inline const std::string TAB_INDEX = "tabIndex";
    // Upper case in the format; a lower-case z would be a different attribute.
    static inline const std::string Z = "Z";
    static inline const std::string IS_IN_BACKGROUND = "isInBackground";
    // This one and the next four are left out when the shape's value is NaN or infinite.
    static inline const std::string PERCENT_X = "percentX";
    static inline const std::string PERCENT_Y = "percentY";
    static inline const std::string PERCENT_WIDTH_SHAPE = "percentWidthShape";
    static inline const std::string PERCENT_HEIGHT_SHAPE = "percentHeightShape";
    static inline const std::string INITIAL_ROTATION_ON_GROUPING = "initialRotationOnGrouping";
    // Written as "true" on a locked shape and left out otherwise.
    static inline const std::string IS_LOCKED = "isLocked";
    // Works the other way round from IS_LOCKED: written as "false" on a hidden shape and missing
    // on a visible one.
    static inline const std::string IS_VISIBLE = "isVisible";
    // The bare effect code, with "0" for no effect. The unprefixed filter attribute holds the
    // reference built from the same code.
    static inline const std::string FILTERS = "filters";

    // Asset attributes (local names).
    static inline const std::string SRC = "src";
    // A shape's own id is written when it is above zero. An id taken from a media model is written
    // in any case, with -1 for a value that is not finite.
    static inline const std::string CONTENT_ITEM_ID = "contentItemId";
    static inline const std::string COPYRIGHT = "copyright";
    static inline const std::string IS_LOOPABLE = "isLoopable";
    static inline const std::string REAL_DURATION = "realDuration";
    static inline const std::string SOURCE_FILE_ID = "sourceFileId";

    // Fill and stroke (local names).
    static inline const std::string FILL_TYPE = "fillType";
    // Written together with the dash array, so an undashed stroke has none.
    static inline const std::string PATTERN_TYPE = "patternType";

    // Shape kinds (local names).
    static inline const std::string CLASS_NAME = "className";
    static inline const std::string TEXT_WRAP = "textWrap";
    static inline const std::string USE_OVERFLOW = "useOverflow";
    static inline const std::string IS_ONE_LINE_SHAPE = "isOneLineShape";
    static inline const std::string GUID = "guid";
    static inline const std::string CONTROL_POINT_X = "controlPointX";
    static inline const std::string CONTROL_POINT_Y = "controlPointY";
    // Belongs to the control point of a curve or a bubble and is left out when not finite.
    static inline const std::string PERCENT_CPX = "percentCPX";
    static inline const std::string PERCENT_CPY = "percentCPY";
    static inline const std::string PERCENT_X1 = "percentX1";
    static inline const std::string PERCENT_Y1 = "percentY1";
    static inline const std::string LOGICAL_NAME = "logicalName";
    static inline const std::string IMAGE_TYPE = "imageType";
    // A background writes the label "0" as an empty text; a character writes its label unchanged.
    static inline const std::string FRAME_LABEL = "frameLabel";
    static inline const std::string IS_HORIZONTAL_FLIP = "isHorizontalFlip";
    static inline const std::string IS_VERTICAL_FLIP = "isVerticalFlip";
    static inline const std::string IN_POINT = "inPoint";
    static inline const std::string OUT_POINT = "outPoint";
    static inline const std::string VOLUME = "volume";
    static inline const std::string MUTE = "mute";
    static inline const std::string IS_TABLE_OF_CONTENTS = "isTableOfContents";
    static inline const std::string SVG_ATTRIBUTE = "svg";
    static inline const std::string SHOW_CONTROL_BAR = "showControlBar";
    static inline const std::string LAYERS = "layers";

    // Actions (local names).
    static inline const std::string TRIGGER = "trigger";
    static inline const std::string TRIGGER_VALUE = "triggerValue";
    static inline const std::string FEEDBACK = "feedback";
    // An action that has no such text is written with an empty one.
    static inline const std::string FAIL_FEEDBACK = "failFeedback";
    static inline const std::string CHECK_CONDITION = "checkCondition";
    static inline const std::string NEEDS_HIGHLIGHT_HIDE = "needsHighlightHide";
    static inline const std::string CLONEABLE = "cloneable";
    // Written as "-1" when the action's value is not finite.
    static inline const std::string RADIUS = "radius";
    // Written as "80" when the action's value is not finite.
    static inline const std::string SPOTLIGHT_ALPHA = "spotlightAlpha";
    static inline const std::string USE_ROUND_MAGNIFIER = "useRoundMagnifier";
    static inline const std::string USE_CANVAS_AS_TARGET = "useCanvasAsTarget";

    // Animations (local names).
    static inline const std::string MODEL_TYPE = "modelType";
    static inline const std::string DURATION = "duration";
    static inline const std::string DELAY = "delay";
    static inline const std::string TARGET_UID = "targetUID";

    // Values of tovrand:className.
    static inline const std::string CLASS_CURVE = "Curve";
    static inline const std::string CLASS_POLY_LINE = "PolyLine";
    static inline const std::string CLASS_FREEHAND = "Freehand";
    static inline const std::string CLASS_TEXT_BOX = "TextBox";
    static inline const std::string CLASS_TLF_BOX = "TLFBox";
    static inline const std::string CLASS_MULTI_LINE_BOX = "MultiLineBox";
    static inline const std::string CLASS_RTE_BOX = "RTEBox";
    static inline const std::string CLASS_BRANCHET = "Branchet";
    static inline const std::string CLASS_SHAPE_BUTTON = "ShapeButton";
    // The three bubble names are shared by the plain bubbles and their TLF counterparts.
    static inline const std::string CLASS_SPEAK_BUBBLE = "SpeakBubble";
    static inline const std::string CLASS_SCREAM_BUBBLE = "ScreamBubble";
    // This name also decides the outline: it is written as quadratic curves, while the other
    // bubbles get straight segments.
    static inline const std::string CLASS_THOUGHT_BUBBLE = "ThoughtBubble";
    // The kind of shape, with a capital; the SVG element and one of the imageType values are the
    // lower-case "image".
    static inline const std::string CLASS_IMAGE = "Image";
    static inline const std::string CLASS_CHARACTER = "Character";
    static inline const std::string CLASS_BACKGROUND = "Background";
    static inline const std::string CLASS_SHAPE_CANVAS = "ShapeCanvas";
    static inline const std::string CLASS_SHAPE_RANDOMIZING = "ShapeRandomizing";

    // Values of tovrand:imageType.
    static inline const std::string IMAGE_TYPE_IMAGE = "image";
    // Marks a ShapeSWF, which shares the image element and the class "Image" with ordinary
    // pictures.
    static inline const std::string IMAGE_TYPE_SWF = "swf";

    // Values of tovrand:targetProperty.
    static inline const std::string PROPERTY_LOGICAL_NAME = "logicalName";
    static inline const std::string PROPERTY_UID = "uid";

    // The two filters with a definition: their ids are the effect codes.
    static inline const std::string DROP_SHADOW_FILTER_ID = "2";
    // Effect code 5 on a shape becomes url(#5), which leads to the filter with this id.
    static inline const std::string SILHOUETTE_FILTER_ID = "5";
    // Four rows of five factors, for red, green, blue and alpha. The colour rows are zero and the
    // last row keeps alpha, so a pixel (1, 0.5, 0, 0.8) becomes (0, 0, 0, 0.8): black at its own
    // opacity.
    static inline const std::string SILHOUETTE_MATRIX = "0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0";
};

}  // namespace riaFramework::serialization
