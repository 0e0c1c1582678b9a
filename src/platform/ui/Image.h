#pragma once

#include "platform/ui/UIComponent.h"

#include <memory>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::display {
class BitmapData;
class DisplayObject;
}  // namespace platform::display
namespace platform::net {
class PictureLoader;
}

namespace platform::ui {

class ClassFactory;

// Shows a picture: bitmap data, a new instance of a picture class, or a picture loaded from an address
// (http, https or file; an absolute path names a local file). A loaded picture shows once it has
// arrived and the image dispatches "complete"; a failed load leaves the image empty and dispatches the
// loader's "ioFailure" or "securityFailure" (an ErrorEvent with its text). It measures as the picture's
// natural size; laid out at another size it scales the picture by its scale mode: "letterbox" (the
// default) fits the whole picture keeping its aspect ratio, placed by the horizontal (left, center,
// right) and vertical (top, middle, bottom) alignment; "stretch" fills the area. Smoothing applies to
// bitmaps.
class Image : public UIComponent {
    PLATFORM_CLASS_NAME("platform.ui::Image", UIComponent)
public:
    static inline const std::string LETTERBOX = "letterbox";
    static inline const std::string STRETCH = "stretch";
    static inline const std::string COMPLETE = "complete";

    Image();
    ~Image() override;

    void setSource(std::shared_ptr<display::BitmapData> pixels);
    void setSource(std::shared_ptr<ClassFactory> pictureClass);
    // Drops the picture shown and loads the one at the address; empty clears the source.
    void setSource(const std::string& url);
    void clearSource();
    // The source given, or null.
    const std::shared_ptr<display::BitmapData>& bitmapSource() const { return m_pixels; }
    const std::shared_ptr<ClassFactory>& classSource() const { return m_class; }
    const std::string& urlSource() const { return m_url; }
    // True from setSource(url) until the load ends.
    bool loading() const;
    // The object showing the picture, or null without a source.
    const std::shared_ptr<display::DisplayObject>& content() const { return m_content; }

    // The picture's natural size (0 without a source).
    double sourceWidth() const { return m_sourceWidth; }
    double sourceHeight() const { return m_sourceHeight; }

    // LETTERBOX or STRETCH; another text throws platform::Error.
    const std::string& scaleMode() const { return m_scaleMode; }
    void setScaleMode(const std::string& value);
    // HorizontalAlign LEFT, CENTER, RIGHT and VerticalAlign TOP, MIDDLE, BOTTOM; another text throws
    // platform::Error.
    const std::string& horizontalAlign() const { return m_horizontalAlign; }
    void setHorizontalAlign(const std::string& value);
    const std::string& verticalAlign() const { return m_verticalAlign; }
    void setVerticalAlign(const std::string& value);
    bool smooth() const { return m_smooth; }
    void setSmooth(bool value);

protected:
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void showPixels(std::shared_ptr<display::BitmapData> pixels);
    void showContent(std::shared_ptr<display::DisplayObject> content, double naturalX, double naturalY);
    void applySmoothing();
    void stopLoading();
    void onLoadComplete(core::Event& event);
    void onLoadFailure(core::Event& event);
    void reportFailure(const std::string& type, const std::string& text, int errorID);

    std::shared_ptr<display::BitmapData> m_pixels;
    std::shared_ptr<ClassFactory> m_class;
    std::string m_url;
    std::shared_ptr<net::PictureLoader> m_loader;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // for calls made later
    std::shared_ptr<display::DisplayObject> m_content;
    double m_sourceWidth = 0;
    double m_sourceHeight = 0;
    double m_naturalX = 0;  // the content's own top-left corner
    double m_naturalY = 0;
    std::string m_scaleMode = LETTERBOX;
    std::string m_horizontalAlign;
    std::string m_verticalAlign;
    bool m_smooth = false;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace platform::ui
