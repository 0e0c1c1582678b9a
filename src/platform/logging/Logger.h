#pragma once

#include "platform/logging/ILogTarget.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::logging {

// A named logger: hands each line to its attached targets, and only while at least one is attached.
class Logger {
public:
    explicit Logger(std::string category);
    virtual ~Logger() = default;

    const std::string& category() const { return m_category; }

    void addTarget(std::shared_ptr<ILogTarget> target);
    void removeTarget(const std::shared_ptr<ILogTarget>& target);
    bool hasTargets() const { return !m_targets.empty(); }

    // Hands the line on unchanged; the targets fill the placeholders when they format it.
    void log(int level, const std::string& message, std::vector<core::Variant> parameters = {});

private:
    std::string m_category;
    std::vector<std::shared_ptr<ILogTarget>> m_targets;
};

}  // namespace platform::logging
