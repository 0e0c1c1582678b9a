#pragma once

#include "applications/cms/logging/ILoading.h"

#include "gui/controls/PreloaderMessage.h"
#include "platform/core/Bindable.h"
#include "platform/core/ObservableList.h"
#include "platform/ui/SkinnableContainer.h"

#include <memory>
#include <string>

namespace applications::cms::loading {

// The application's modal loading blocker: shown over the whole application while at least one block
// is open. Blocks are counted per message text, so each piece of work releases only its own. The skin
// (the "skinClass" style) draws the spinner and `loadingTitle`.
class Loading : public platform::ui::SkinnableContainer, public logging::ILoading {
    PLATFORM_CLASS_NAME("applications.cms.loading::Loading", platform::ui::SkinnableContainer)
public:
    static inline const std::string UNBLOCK = "unblock";
    static constexpr double WIDTH = 400;

    Loading();
    ~Loading() override;

    // Counts one block of the text; answers the text's open blocks, or -1 while disabled.
    int block(const std::string& message);
    // Releases one block of the text; answers the text's blocks left, or -1 when it has none open.
    int unblock(const std::string& message);
    // Drops every block at once.
    void forceUnblock() override;

    int semaphore() const { return m_semaphore; }
    const std::string& loadingTitle() const { return m_loadingTitle; }
    void setLoadingTitle(std::string value) { m_loadingTitle.set(std::move(value)); }
    // One PreloaderMessage per text with open blocks, in the order of their first block.
    const std::shared_ptr<platform::core::ObservableList>& messages() const { return m_messages; }
    // The open blocks of the text, 0 when none.
    int countOf(const std::string& message) const;
    // Whether the blocker is up in the popup layer.
    bool isShown() const;

private:
    void onCreated(platform::core::Event& event);
    gui::controls::PreloaderMessagePtr find(const std::string& message, int* index = nullptr) const;
    void updateDisplay();

    int m_semaphore = 0;
    platform::core::Bindable<std::string> m_loadingTitle{*this, "loadingTitle"};
    std::shared_ptr<platform::core::ObservableList> m_messages;
};

using LoadingPtr = std::shared_ptr<Loading>;

}  // namespace applications::cms::loading
