#pragma once

#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace gui::controls {

// One counted message of a loading blocker: its text (also its key), how many blocks are open under
// it, and the number of steps announced with the first block. Each setter announces its change.
class PreloaderMessage : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("gui.controls::PreloaderMessage", platform::core::EventDispatcher)
public:
    // A message with count 1.
    static std::shared_ptr<PreloaderMessage> create(const std::string& label, double totalCount = 0);

    const std::string& label() const { return m_label; }
    void setLabel(const std::string& value);
    double count() const { return m_count; }
    void setCount(double value);
    double totalCount() const { return m_totalCount; }
    void setTotalCount(double value);

    // The label followed by the count in parentheses: "Loading(2)".
    std::string toString() const;

private:
    std::string m_label;
    double m_count = 0;
    double m_totalCount = 0;
};

using PreloaderMessagePtr = std::shared_ptr<PreloaderMessage>;

}  // namespace gui::controls
