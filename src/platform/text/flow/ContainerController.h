#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/geom/Rectangle.h"
#include "platform/text/flow/TextLayoutFormat.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class Bitmap;
}

namespace platform::text::flow {

class FlowComposer;

// One rectangle of a flow's container chain, drawn into its sprite: the composition width and height
// (NaN: unbounded), paddings and scroll policies. Each composed line is drawn into a bitmap of its own,
// a child of the sprite above the lines view (which takes the pointer over the container's area), and
// painted again only when what it shows changed.
class ContainerController {
public:
    static inline const std::string SCROLL_OFF = "off";
    static inline const std::string SCROLL_AUTO = "auto";
    static inline const std::string SCROLL_ON = "on";

    explicit ContainerController(std::shared_ptr<display::Sprite> container, double compositionWidth = 100,
        double compositionHeight = 100);
    ~ContainerController();
    ContainerController(const ContainerController&) = delete;
    ContainerController& operator=(const ContainerController&) = delete;

    const std::shared_ptr<display::Sprite>& container() const { return m_container; }
    double compositionWidth() const { return m_width; }
    double compositionHeight() const { return m_height; }
    void setCompositionSize(double width, double height);

    const TextLayoutFormat& format() const { return m_format; }
    void setFormat(const TextLayoutFormat& format);
    const std::string& verticalScrollPolicy() const { return m_verticalScroll; }
    void setVerticalScrollPolicy(const std::string& policy) { m_verticalScroll = policy; }
    const std::string& horizontalScrollPolicy() const { return m_horizontalScroll; }
    void setHorizontalScrollPolicy(const std::string& policy) { m_horizontalScroll = policy; }

    FlowComposer* flowComposer() const { return m_composer; }
    // The text composed into this container (from its last composition).
    int32_t absoluteStart() const { return m_absoluteStart; }
    int32_t textLength() const { return m_textLength; }
    // The area of the composed lines in the container, paddings included.
    display::geom::Rectangle getContentBounds() const { return m_contentBounds; }

    // The object that shows the lines (a child of the container sprite while the container is in a chain).
    const std::shared_ptr<display::DisplayObject>& linesView() const { return m_view; }

private:
    friend class FlowComposer;

    double padding(std::string_view side) const;
    // The area the lines view covers: none, or (0, 0, width, height).
    void setArea(int width, int height);
    // Takes the lines' bitmaps out of the sprite.
    void clearLines();

    // A line's bitmap and what it shows.
    struct LineImage {
        uint64_t digest = 0;
        std::shared_ptr<display::Bitmap> object;
    };

    std::shared_ptr<display::Sprite> m_container;
    std::shared_ptr<display::DisplayObject> m_view;
    double m_width, m_height;
    TextLayoutFormat m_format;
    std::string m_verticalScroll = SCROLL_AUTO;
    std::string m_horizontalScroll = SCROLL_AUTO;
    FlowComposer* m_composer = nullptr;
    uint64_t m_stamp = 0;  // changes with the geometry
    int32_t m_absoluteStart = 0, m_textLength = 0;
    display::geom::Rectangle m_contentBounds;
    uint64_t m_drawnStamp = 0;  // what the lines show (see FlowComposer)
    std::vector<LineImage> m_lineImages;  // in line order
};

using ContainerControllerPtr = std::shared_ptr<ContainerController>;

}  // namespace platform::text::flow
