#pragma once

#include "platform/runtime/UncaughtFailures.h"

#include <string>
#include <vector>

namespace test {

// Collects the uncaught failures that reach the default report, instead of printing them.
class UncaughtFailureRecorder {
public:
    UncaughtFailureRecorder()
        : m_previous(platform::runtime::UncaughtFailures::setRecorder(
            [this](const platform::runtime::UncaughtFailureEvent& event) { m_texts.push_back(event.text()); }))
    {
    }
    ~UncaughtFailureRecorder() { platform::runtime::UncaughtFailures::setRecorder(m_previous); }
    UncaughtFailureRecorder(const UncaughtFailureRecorder&) = delete;
    UncaughtFailureRecorder& operator=(const UncaughtFailureRecorder&) = delete;

    const std::vector<std::string>& texts() const { return m_texts; }
    void clear() { m_texts.clear(); }

private:
    std::vector<std::string> m_texts;
    platform::runtime::UncaughtFailures::Recorder m_previous;
};

}  // namespace test
