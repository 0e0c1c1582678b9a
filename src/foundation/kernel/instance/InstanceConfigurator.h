#pragma once

#include "foundation/kernel/instance/IInstanceConfigurator.h"
#include "platform/core/ClassName.h"

#include <set>

namespace foundation::kernel::instance {

class InstanceConfigurator : public IInstanceConfigurator {
    PLATFORM_CLASS_NAME("foundation.kernel.instance::InstanceConfigurator")
public:
    const std::string& instanceName() const override { return m_instanceName; }
    void setInstanceName(std::string name) override { m_instanceName = std::move(name); }
    const std::vector<std::string>& resourceBundles() const override { return m_resourceBundles; }
    void setResourceBundles(std::vector<std::string> bundles) override { m_resourceBundles = std::move(bundles); }
    const std::vector<std::string>& menuItems() const override { return m_menuItems; }
    void setMenuItems(std::vector<std::string> items) override { m_menuItems = std::move(items); }
    const std::vector<std::string>& submenuItems() const override { return m_submenuItems; }
    void setSubmenuItems(std::vector<std::string> items) override { m_submenuItems = std::move(items); }
    const std::string& closeURL() const override { return m_closeURL; }
    void setCloseURL(std::string url) override { m_closeURL = std::move(url); }
    const std::string& logoURL() const override { return m_logoURL; }
    void setLogoURL(std::string url) override { m_logoURL = std::move(url); }
    bool importEnabled() const override;
    const std::vector<std::string>& exportOptions() const override { return m_exportOptions; }
    void setExportOptions(std::vector<std::string> options) override { m_exportOptions = std::move(options); }
    const std::vector<std::string>& exportResolutions() const override { return m_exportResolutions; }
    void setExportResolutions(std::vector<std::string> resolutions) override
    {
        m_exportResolutions = std::move(resolutions);
    }
    const std::optional<std::string>& defaultExportOption() const override { return m_defaultExportOption; }
    void setDefaultExportOption(std::optional<std::string> option) override
    {
        m_defaultExportOption = std::move(option);
    }
    const std::optional<std::string>& defaultExportResolution() const override { return m_defaultExportResolution; }
    void setDefaultExportResolution(std::optional<std::string> resolution) override
    {
        m_defaultExportResolution = std::move(resolution);
    }
    double exportMaxSecs() const override { return m_exportMaxSecs; }
    void setExportMaxSecs(double seconds) override { m_exportMaxSecs = seconds; }

    void addFeature(const std::string& featureId) override;
    void addFeatures(const std::vector<std::string>& featureIds) override;
    void removeFeature(const std::string& featureId) override;
    bool hasFeature(const std::string& featureId) const override;

private:
    std::string m_instanceName;
    std::vector<std::string> m_resourceBundles;
    std::vector<std::string> m_menuItems;
    std::vector<std::string> m_submenuItems;
    std::string m_closeURL;
    std::string m_logoURL;
    std::vector<std::string> m_exportOptions;
    std::vector<std::string> m_exportResolutions;
    std::optional<std::string> m_defaultExportOption;
    std::optional<std::string> m_defaultExportResolution;
    double m_exportMaxSecs = -1;
    std::set<std::string, std::less<>> m_features;
};

}  // namespace foundation::kernel::instance
