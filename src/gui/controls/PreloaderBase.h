#pragma once

#include "gui/controls/PreloaderMessage.h"
#include "platform/core/ObservableList.h"
#include "platform/core/Variant.h"
#include "platform/ui/Group.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace gui::controls {

class PreloadingAnimatedSprite;

// A counted modal loading popup: shown over the application root while any block is counted, with the
// open messages counted per text. An empty text means no message. Hold it by std::shared_ptr.
class PreloaderBase : public platform::ui::Group {
    PLATFORM_CLASS_NAME("gui.controls::PreloaderBase", platform::ui::Group)
public:
    static constexpr double SPINNER_CENTER = 15;
    static constexpr int32_t SPINNER_SLICES = 12;
    static constexpr int32_t SPINNER_RADIUS = 10;

    PreloaderBase();
    ~PreloaderBase() override;

    void block(const std::string& message = {}, double totalCount = 0);
    void unblock(const std::string& message = {});
    // Releases every block open under the text; nothing when none is open.
    void unblockAll(const std::string& message);

    int32_t registeredCount() const { return m_registeredCount; }
    // The open message under a text, or null.
    PreloaderMessagePtr messageFor(const std::string& message) const;

    // The open messages in the order of their first block, as native PreloaderMessage values.
    const std::shared_ptr<platform::core::ObservableList>& messages() const { return m_messages; }
    void setMessages(std::shared_ptr<platform::core::ObservableList> value);
    const std::string& loadingTitle() const { return m_loadingTitle; }
    void setLoadingTitle(const std::string& value);
    const platform::core::Variant& slideLoadData() const { return m_slideLoadData; }
    void setSlideLoadData(const platform::core::Variant& value) { m_slideLoadData = value; }
    const platform::core::Variant& themeLoadData() const { return m_themeLoadData; }
    void setThemeLoadData(const platform::core::Variant& value) { m_themeLoadData = value; }

    const std::shared_ptr<PreloadingAnimatedSprite>& spinner() const { return m_spinner; }

protected:
    void createChildren() override;
    void measure() override;

private:
    void updatePopUp();
    int messageIndex(const PreloaderMessagePtr& message) const;

    int32_t m_registeredCount = 0;
    std::map<std::string, PreloaderMessagePtr> m_messagesMap;
    std::shared_ptr<platform::core::ObservableList> m_messages;
    std::string m_loadingTitle;
    platform::core::Variant m_slideLoadData;
    platform::core::Variant m_themeLoadData;
    std::shared_ptr<PreloadingAnimatedSprite> m_spinner;
};

}  // namespace gui::controls
