#pragma once

#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/models/ExportToken.h"
#include "applications/cms/models/IExportContext.h"
#include "applications/cms/models/IStorageConnectionContext.h"

#include "platform/core/Bindable.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/ObservableList.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <limits>
#include <map>
#include <memory>
#include <string>

namespace applications::cms::models {

// The workspace context's export jobs and FTP storage connection. It listens to every listed job and
// keeps two figures over the list: the mean progress of the unfinished jobs and the finished count.
class ExportContext : public AbstractCMSContext, public IExportContext, public IStorageConnectionContext {
    PLATFORM_CLASS_NAME("applications.cms.models::ExportContext", AbstractCMSContext)
public:
    using ListPtr = std::shared_ptr<platform::core::ObservableList>;

    static inline const std::string APPLICATION_CONTEXT = "applicationContext";

    ExportContext();
    ~ExportContext() override;

    // The workspace's setter, then "applicationContext" at every set, the same context included.
    void setApplicationContext(std::shared_ptr<FlexApplicationContext> value) override;

    ListPtr exports() const override { return m_exports; }
    void setExports(ListPtr value) { m_exports.set(std::move(value)); }
    // NaN until the first add or remove.
    double finishedExportsCount() const override { return m_finishedExportsCount; }
    void setFinishedExportsCount(double value) { m_finishedExportsCount.set(value); }
    // NaN until the first add or remove; 0 while no job is unfinished.
    double exportProgress() const override { return m_exportProgress; }
    void setExportProgress(double value) { m_exportProgress.set(value); }

    // Lists the job under its current id; an earlier job of that id loses its index entry only.
    void addExport(const std::shared_ptr<ExportToken>& job) override;
    // Drops the job and whatever index entry its id has.
    void removeExport(const std::shared_ptr<ExportToken>& job) override;
    std::shared_ptr<ExportToken> getExport(const std::string& id) const override;
    void setLastExport(std::shared_ptr<ExportToken> job) override { m_lastExport = std::move(job); }
    std::shared_ptr<ExportToken> lastExport() const override { return m_lastExport; }

    std::shared_ptr<connections::Connection> ftp() const override { return m_ftp; }
    void setFtp(std::shared_ptr<connections::Connection> value) { m_ftp = std::move(value); }
    bool ftpAvailable() const override { return m_ftpAvailable; }
    // True makes the FTP connection when none is held; false leaves it in place.
    void setFtpAvailable(bool value) override;

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    void onExportChange(platform::core::Event& event);
    void recompute();
    std::shared_ptr<ExportToken> jobAt(int index) const;

    platform::core::Bindable<ListPtr> m_exports{*this, "exports", std::make_shared<platform::core::ObservableList>()};
    std::map<std::string, std::shared_ptr<ExportToken>, std::less<>> m_index;
    platform::core::Bindable<double> m_exportProgress{*this, "exportProgress", NaN};
    std::shared_ptr<ExportToken> m_lastExport;
    platform::core::Bindable<double> m_finishedExportsCount{*this, "finishedExportsCount", NaN};
    std::shared_ptr<connections::Connection> m_ftp;
    bool m_ftpAvailable = false;
};

}  // namespace applications::cms::models
