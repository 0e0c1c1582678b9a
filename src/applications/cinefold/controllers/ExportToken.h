#pragma once

#include "applications/cms/models/ExportToken.h"
#include "platform/core/Variant.h"

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace applications::cms::models {
class CMSFile;
}

namespace applications::cinefold::controllers {

// One export job: what to export, where to, and how the status service last described it.
class ExportToken : public cms::models::ExportToken {
    PLATFORM_CLASS_NAME("applications.cinefold.controllers::ExportToken", cms::models::ExportToken)
public:
    static inline const std::string COMPLETED = "COMPLETED";
    static inline const std::string FAILED = "FAILED";
    static inline const std::string PARTIAL_SUCCESS = "PARTIAL_SUCCESS";
    static inline const std::string COMPLETE = "complete";
    // The export queue refused the job, or gave it no id: it will never end.
    static inline const std::string REJECTED = "rejected";

    ExportToken(std::string name, double contentItemId);
    // A token for a workspace file: its name, its item's id and length.
    static std::shared_ptr<ExportToken> create(const cms::models::CMSFile& file);

    std::string id() const override { return m_id; }
    void setId(std::string id) { m_id = std::move(id); }
    double contentItemId() const { return m_contentItemId; }
    void setContentItemId(double id) { m_contentItemId = id; }
    const std::string& name() const { return m_name; }
    void setName(std::string name);
    double progress() const override { return m_progress; }
    void setProgress(double progress);
    bool done() const override { return m_done; }
    void setDone(bool done);
    const std::string& status() const { return m_status; }
    void setStatus(std::string status);
    const std::string& youtubeURL() const { return m_youtubeURL; }
    void setYoutubeURL(const std::string& url);
    const std::string& vimeoURL() const { return m_vimeoURL; }
    void setVimeoURL(const std::string& url);

    bool shareOnFacebook = false;
    bool shareOnTwitter = false;
    std::string shareMessage;
    double duration = 0;
    platform::core::Variant quality;  // a resolution id, or undefined
    bool useTheme = false;
    // The project the job was made in; sent when no project is current at the request.
    double collaborationSpaceId = std::numeric_limits<double>::quiet_NaN();

    // Adds a destination or replaces its private flag.
    void addDestination(const std::string& id, bool isPrivate = false);
    void clearDestinations() { m_destinations.clear(); }
    void updateDestinations(bool isPrivate);
    // "id" or "id=private" for each destination, joined by ",".
    std::string destination() const;

private:
    void changed(const std::string& property, platform::core::Variant oldValue, platform::core::Variant newValue);

    std::string m_id;
    double m_contentItemId;
    std::string m_name;
    double m_progress = 0;
    bool m_done = false;
    std::string m_status;
    std::string m_youtubeURL;
    std::string m_vimeoURL;
    std::vector<std::pair<std::string, bool>> m_destinations;
};

using ExportTokenPtr = std::shared_ptr<ExportToken>;

}  // namespace applications::cinefold::controllers
