#pragma once

#include "applications/cms/models/connections/Connection.h"
#include "platform/core/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace camera::views {

// One export choice of the share screen. Changes of enabled, selected and private are announced as
// property changes named "enabled", "selected" and "private"; a change of the connection's "updated"
// flag is passed on as "updated". An option counts only while it is both enabled and selected.
class ExportOption : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("camera.views::ExportOption", platform::core::EventDispatcher)
public:
    using ConnectionPtr = std::shared_ptr<applications::cms::models::connections::Connection>;
    using EnablingRule = std::function<bool(const ExportOption&)>;

    ExportOption(std::string type, std::string name, bool canBePrivate, bool selected, ConnectionPtr connection,
        EnablingRule rule);
    ~ExportOption() override;
    ExportOption(const ExportOption&) = delete;
    ExportOption& operator=(const ExportOption&) = delete;

    // Evaluates the enabling rule (true without one) into enabled.
    void refresh();

    const std::string& type() const { return m_type; }
    const std::string& name() const { return m_name; }
    const ConnectionPtr& connection() const { return m_connection; }
    bool canBePrivate() const { return m_canBePrivate; }
    bool enabled() const { return m_enabled; }
    bool selected() const { return m_selected; }
    void setSelected(bool value);
    bool isPrivate() const { return m_isPrivate; }
    void setIsPrivate(bool value);
    // Enabled and selected.
    bool chosen() const { return m_enabled && m_selected; }

private:
    void announce(const std::string& property, bool oldValue, bool newValue);
    void onConnectionChange(platform::core::Event& event);

    std::string m_type;
    std::string m_name;
    bool m_canBePrivate;
    bool m_selected;
    bool m_isPrivate = false;
    bool m_enabled = false;
    ConnectionPtr m_connection;
    EnablingRule m_rule;
};

using ExportOptionPtr = std::shared_ptr<ExportOption>;

}  // namespace camera::views
