#pragma once

#include "platform/ui/ItemRenderer.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace platform::display {
class BitmapData;
}

namespace platform::ui {

class ClassFactory;
class Image;

// A list row with an icon, its label and a message under the label: the icon on the left, centred
// vertically, the texts to its right. The icon comes from iconFunction or the item's iconField (an
// address), the message from messageFunction or the item's messageField; a row without either shows
// only its label. Subclasses place the parts themselves through the item renderer's hooks.
class IconItemRenderer : public ItemRenderer {
    PLATFORM_CLASS_NAME("platform.ui::IconItemRenderer", ItemRenderer)
public:
    // A picture to show: a picture class, bitmap data or an address; all empty means no icon.
    struct IconSource {
        std::shared_ptr<ClassFactory> pictureClass;
        std::shared_ptr<display::BitmapData> pixels;
        std::string url;
        bool empty() const { return !pictureClass && !pixels && url.empty(); }
    };
    using IconFunction = std::function<IconSource(const core::Variant& data)>;
    using MessageFunction = std::function<std::string(const core::Variant& data)>;

    // The space between the icon and the texts, and between the label and the message.
    static inline const std::string HORIZONTAL_GAP_STYLE = "horizontalGap";
    static inline const std::string VERTICAL_GAP_STYLE = "verticalGap";
    static constexpr double DEFAULT_HORIZONTAL_GAP = 8;
    static constexpr double DEFAULT_VERTICAL_GAP = 5;
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    IconItemRenderer();
    ~IconItemRenderer() override;

    const std::string& iconField() const { return m_iconField; }
    void setIconField(const std::string& value);
    void setIconFunction(IconFunction function);
    const std::string& messageField() const { return m_messageField; }
    void setMessageField(const std::string& value);
    void setMessageFunction(MessageFunction function);
    // The size the icon is shown at; not a number: its own size.
    double iconWidth() const { return m_iconWidth; }
    void setIconWidth(double value);
    double iconHeight() const { return m_iconHeight; }
    void setIconHeight(double value);

    void setData(const core::Variant& value) override;

    // The icon part; null while the row has no icon.
    const std::shared_ptr<Image>& iconDisplay() const { return m_iconDisplay; }
    // The message part; null while the row has no message.
    const std::shared_ptr<Label>& messageDisplay() const { return m_messageDisplay; }
    const std::string& messageText() const { return m_message; }

protected:
    void commitProperties() override;
    void measure() override;
    void layoutContents(double unscaledWidth, double unscaledHeight) override;

    // The icon's width and height as laid out: the set size, else the picture's own; 0 without an icon.
    double iconLayoutWidth() const;
    double iconLayoutHeight() const;

private:
    double styleNumber(const std::string& name, double fallback) const;
    IconSource iconOf(const core::Variant& data) const;
    void showIcon(const IconSource& source);
    void onIconLoaded(core::Event& event);

    std::string m_iconField;
    IconFunction m_iconFunction;
    std::string m_messageField;
    MessageFunction m_messageFunction;
    double m_iconWidth = NaN;
    double m_iconHeight = NaN;
    bool m_dataChanged = false;
    std::string m_message;
    std::shared_ptr<Image> m_iconDisplay;
    std::shared_ptr<Label> m_messageDisplay;
};

using IconItemRendererPtr = std::shared_ptr<IconItemRenderer>;

}  // namespace platform::ui
