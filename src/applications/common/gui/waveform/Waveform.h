#pragma once

#include "platform/ui/UIComponent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::core {
class Event;
}
namespace platform::display {
class BitmapData;
}
namespace platform::net {
class PictureLoader;
}

namespace applications::common::gui::waveform {

// The waveform picture of a sound, stretched to the strip's size and drawn as chunks at most 2500 px wide,
// each drawn straight from the loaded picture. Takes no pointer input. Passes on the loader's "complete"
// and its failures; a refused address fails the same way without a request.
class Waveform : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("applications.common.gui.waveform::Waveform", platform::ui::UIComponent)
public:
    static constexpr int CHUNK_WIDTH = 2500;
    static inline const std::string LOAD_ERROR_WARNING = "{WAVEFORM_LOAD_ERROR} Could not load waveform.";

    Waveform();
    ~Waveform() override;

    // Starts loading the picture: the text when it holds "://", else the host + "/static/" + the text.
    void setSource(const std::string& text);
    // The address of the last load started or refused.
    const std::string& address() const { return m_address; }

    bool capturingEnabled() const { return m_capturingEnabled; }
    void setCapturingEnabled(bool value);

    // Cuts the loaded picture into chunks at the present size; a chunk that cannot be made stays null.
    void captureBitmaps();
    const std::vector<std::shared_ptr<platform::display::BitmapData>>& bitmaps() const { return m_bitmaps; }
    // How many captures ran, for callers that keep them rare.
    int captureCount() const { return m_captureCount; }

    const std::shared_ptr<platform::net::PictureLoader>& loader() const { return m_loader; }
    void setLoader(std::shared_ptr<platform::net::PictureLoader> loader);

protected:
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void listen(bool on);
    void onComplete(platform::core::Event& event);
    void onFailure(platform::core::Event& event);
    void refuse(const std::string& reason);
    void redraw(double width, double height);

    std::shared_ptr<platform::net::PictureLoader> m_loader;
    std::vector<std::shared_ptr<platform::display::BitmapData>> m_bitmaps;
    std::optional<std::pair<double, double>> m_captureSize;
    std::string m_address;
    bool m_capturingEnabled = false;
    int m_captureCount = 0;
};

}  // namespace applications::common::gui::waveform
