#pragma once

#include <optional>
#include <string>
#include <vector>

namespace foundation::kernel::instance {

// The configuration of one installation: its name, features, menus, caption bundles and export options.
class IInstanceConfigurator {
public:
    virtual ~IInstanceConfigurator() = default;

    virtual const std::string& instanceName() const = 0;
    virtual void setInstanceName(std::string name) = 0;
    virtual const std::vector<std::string>& resourceBundles() const = 0;
    virtual void setResourceBundles(std::vector<std::string> bundles) = 0;
    virtual const std::vector<std::string>& menuItems() const = 0;
    virtual void setMenuItems(std::vector<std::string> items) = 0;
    virtual const std::vector<std::string>& submenuItems() const = 0;
    virtual void setSubmenuItems(std::vector<std::string> items) = 0;
    virtual const std::string& closeURL() const = 0;
    virtual void setCloseURL(std::string url) = 0;
    virtual const std::string& logoURL() const = 0;
    virtual void setLogoURL(std::string url) = 0;
    // True when "import" is among the menu or submenu items.
    virtual bool importEnabled() const = 0;
    virtual const std::vector<std::string>& exportOptions() const = 0;
    virtual void setExportOptions(std::vector<std::string> options) = 0;
    virtual const std::vector<std::string>& exportResolutions() const = 0;
    virtual void setExportResolutions(std::vector<std::string> resolutions) = 0;
    virtual const std::optional<std::string>& defaultExportOption() const = 0;
    virtual void setDefaultExportOption(std::optional<std::string> option) = 0;
    virtual const std::optional<std::string>& defaultExportResolution() const = 0;
    virtual void setDefaultExportResolution(std::optional<std::string> resolution) = 0;
    // Seconds; -1 for no cap.
    virtual double exportMaxSecs() const = 0;
    virtual void setExportMaxSecs(double seconds) = 0;

    // Adds the feature; an id holding "submenu_" or else "menu_" also appends what follows the marker to
    // the submenu or menu items.
    virtual void addFeature(const std::string& featureId) = 0;
    virtual void addFeatures(const std::vector<std::string>& featureIds) = 0;
    // Leaves the menu items as they are.
    virtual void removeFeature(const std::string& featureId) = 0;
    virtual bool hasFeature(const std::string& featureId) const = 0;
};

}  // namespace foundation::kernel::instance
