#pragma once

#include "applications/cms/models/ExportToken.h"

#include "platform/core/ObservableList.h"

#include <memory>
#include <string>

namespace applications::cms::models {

// The workspace's export jobs with their mean progress and finished count.
class IExportContext {
public:
    virtual ~IExportContext() = default;

    // The jobs as native ExportToken values, in the order they were added.
    virtual std::shared_ptr<platform::core::ObservableList> exports() const = 0;
    virtual double finishedExportsCount() const = 0;
    virtual void addExport(const std::shared_ptr<ExportToken>& job) = 0;
    virtual void removeExport(const std::shared_ptr<ExportToken>& job) = 0;
    virtual std::shared_ptr<ExportToken> getExport(const std::string& id) const = 0;
    virtual double exportProgress() const = 0;
    virtual void setLastExport(std::shared_ptr<ExportToken> job) = 0;
    virtual std::shared_ptr<ExportToken> lastExport() const = 0;
};

}  // namespace applications::cms::models
