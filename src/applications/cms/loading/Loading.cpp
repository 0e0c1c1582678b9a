#include "applications/cms/loading/Loading.h"

#include "applications/cms/CMSApplication.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/ui/PopUpManager.h"

namespace applications::cms::loading {

using foundation::utils::logging::CustomLogger;
using gui::controls::PreloaderMessage;
using gui::controls::PreloaderMessagePtr;

namespace {
const std::string LOADING_CAPTION = "Loading";
const std::string LOADING_FALLBACK = "Loading...";
}  // namespace

Loading::Loading() : m_messages(std::make_shared<platform::core::ObservableList>())
{
    setWidth(WIDTH);
    m_loadingTitle.setSideEffect([this](const std::string&) {
        invalidateDisplayList();
        if (skin())
            skin()->invalidateDisplayList();
    });
    addEventListener(CREATED, this, &Loading::onCreated);
}

Loading::~Loading()
{
    removeEventListener(CREATED, this, &Loading::onCreated);
}

int Loading::block(const std::string& message)
{
    if (!enabled())
        return -1;
    CustomLogger::getInstance(this).debug("Block " + message);
    ++m_semaphore;
    updateDisplay();
    if (auto entry = find(message)) {
        entry->setCount(entry->count() + 1);
        return static_cast<int>(entry->count());
    }
    m_messages->addItem(platform::core::Variant::native(PreloaderMessage::create(message)));
    return 1;
}

int Loading::unblock(const std::string& message)
{
    int index = -1;
    auto entry = find(message, &index);
    if (!entry)
        return -1;
    --m_semaphore;
    updateDisplay();
    entry->setCount(entry->count() - 1);
    if (entry->count() <= 0) {
        // The display update may have run listeners that changed the list.
        int now = m_messages->getItemIndex(platform::core::Variant::native(entry));
        if (now >= 0)
            m_messages->removeItemAt(now);
    }
    std::string remaining;
    for (const auto& item : m_messages->toArray()) {
        if (auto other = item.asNative<PreloaderMessage>())
            remaining += (remaining.empty() ? "" : ",") + other->toString();
    }
    CustomLogger::getInstance(this).debug(
        "Unblocked " + entry->toString() + ". Still remaining " + remaining);
    return static_cast<int>(entry->count());
}

void Loading::forceUnblock()
{
    m_messages->removeAll();
    m_semaphore = 0;
    updateDisplay();
}

int Loading::countOf(const std::string& message) const
{
    auto entry = find(message);
    return entry ? static_cast<int>(entry->count()) : 0;
}

bool Loading::isShown() const
{
    return platform::ui::PopUpManager::instance().isPopUp(this);
}

PreloaderMessagePtr Loading::find(const std::string& message, int* index) const
{
    const auto& items = m_messages->source();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto entry = items[i].asNative<PreloaderMessage>();
        if (entry && entry->label() == message) {
            if (index)
                *index = static_cast<int>(i);
            return entry;
        }
    }
    return nullptr;
}

void Loading::updateDisplay()
{
    auto& popUps = platform::ui::PopUpManager::instance();
    if (m_semaphore <= 0) {
        popUps.removePopUp(shared_from_this());
        dispatchEvent(platform::core::Event::make(UNBLOCK));
        return;
    }
    if (isShown())
        return;
    auto root = CMSApplication::root();
    auto parent = root ? root->rootDisplay() : nullptr;
    try {
        popUps.addPopUp(shared_from_this(), parent, true);
        popUps.centerPopUp(shared_from_this());
    } catch (const platform::Error& error) {
        // No stage to show on yet: the blocks still count.
        CustomLogger::getInstance(this).warn(std::string("Loading blocker not shown: ") + error.what());
    }
}

void Loading::onCreated(platform::core::Event&)
{
    std::string caption = foundation::kernel::captions::CaptionManager::getCaption(LOADING_CAPTION);
    setLoadingTitle(caption == "*" + LOADING_CAPTION + "*" ? LOADING_FALLBACK : caption);
}

}  // namespace applications::cms::loading
