#include "gui/controls/PreloaderBase.h"

#include "gui/controls/PreloadingAnimatedSprite.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Error.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/ui/PopUpManager.h"

namespace gui::controls {

using foundation::utils::logging::CustomLogger;
using platform::core::PropertyChangeEvent;
using platform::core::Variant;

PreloaderBase::PreloaderBase() : m_messages(std::make_shared<platform::core::ObservableList>()) {}

PreloaderBase::~PreloaderBase() = default;

void PreloaderBase::createChildren()
{
    Group::createChildren();
    m_spinner = std::make_shared<PreloadingAnimatedSprite>(SPINNER_SLICES, SPINNER_RADIUS);
    m_spinner->setX(SPINNER_CENTER);
    m_spinner->setY(SPINNER_CENTER);
    addChild(m_spinner);
}

void PreloaderBase::measure()
{
    Group::measure();
    // The spinner's square, so that centring the popup centres the spinner.
    setMeasuredWidth(std::max(measuredWidth(), 2 * SPINNER_CENTER));
    setMeasuredHeight(std::max(measuredHeight(), 2 * SPINNER_CENTER));
}

PreloaderMessagePtr PreloaderBase::messageFor(const std::string& message) const
{
    auto it = m_messagesMap.find(message);
    return it == m_messagesMap.end() ? nullptr : it->second;
}

int PreloaderBase::messageIndex(const PreloaderMessagePtr& message) const
{
    return m_messages ? m_messages->getItemIndex(Variant::native(message)) : -1;
}

void PreloaderBase::block(const std::string& message, double totalCount)
{
    if (!message.empty()) {
        auto record = messageFor(message);
        if (!record) {
            record = PreloaderMessage::create(message, totalCount);
            m_messagesMap[message] = record;
        } else {
            record->setCount(record->count() + 1);
        }
        if (m_messages && messageIndex(record) < 0)
            m_messages->addItem(Variant::native(record));
    }
    ++m_registeredCount;
    updatePopUp();
}

void PreloaderBase::unblock(const std::string& message)
{
    if (!message.empty()) {
        if (auto record = messageFor(message)) {
            record->setCount(record->count() - 1);
            if (record->count() <= 0) {
                if (const int index = messageIndex(record); index >= 0)
                    m_messages->removeItemAt(index);
                m_messagesMap.erase(message);
            }
        }
    }
    m_registeredCount = std::max(0, m_registeredCount - 1);
    updatePopUp();
}

void PreloaderBase::unblockAll(const std::string& message)
{
    auto record = messageFor(message);
    const double count = record ? record->count() : 0;
    for (int i = 0; i < count; ++i)
        unblock(message);
}

void PreloaderBase::setMessages(std::shared_ptr<platform::core::ObservableList> value)
{
    if (value == m_messages)
        return;
    auto old = m_messages;
    m_messages = std::move(value);
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "messages", Variant::native(old), Variant::native(m_messages)));
}

void PreloaderBase::setLoadingTitle(const std::string& value)
{
    if (value == m_loadingTitle)
        return;
    const std::string old = m_loadingTitle;
    m_loadingTitle = value;
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "loadingTitle", old, value));
}

void PreloaderBase::updatePopUp()
{
    auto& popUps = platform::ui::PopUpManager::instance();
    auto self = std::static_pointer_cast<platform::display::DisplayObject>(weak_from_this().lock());
    if (!self) {
        CustomLogger::getInstance(this).error("The loading popup is not held by a shared pointer.");
        return;
    }
    if (m_registeredCount <= 0) {
        popUps.removePopUp(self);
        return;
    }
    if (popUps.isPopUp(this))
        return;
    try {
        popUps.addPopUp(self, nullptr, true);
        validateNow();
        popUps.centerPopUp(self);
    } catch (const platform::Error& e) {
        // No application root on a stage yet: the next block tries again.
        CustomLogger::getInstance(this).warn(std::string("Could not show the loading popup: ") + e.what());
    }
}

}  // namespace gui::controls
