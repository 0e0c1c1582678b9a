/*
 * Holds the state of one export job and tells listeners when it changes. The setters that report a
 * change first compare, then store, then send the event through changed, so an equal value stays
 * silent and a listener reading the job sees the new value. Destinations are kept in the order
 * they were added and joined into one string for the request.
 */
#include "applications/cinefold/controllers/ExportToken.h"

#include "applications/cms/models/CMSFile.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/core/Text.h"

#include <cmath>

namespace applications::cinefold::controllers {

using platform::core::Variant;

ExportToken::ExportToken(std::string name, double contentItemId) : m_contentItemId(contentItemId), m_name(std::move(name)) {}

std::shared_ptr<ExportToken> ExportToken::create(const cms::models::CMSFile& file)
{
    const auto& item = file.data();
    // A file without data gives a job with NaN as content id and the default duration.
    auto token = std::make_shared<ExportToken>(file.name(), item ? item->contentItemId() : std::nan(""));
    if (item)
        token->duration = item->duration();
    return token;
}

void ExportToken::changed(const std::string& property, Variant oldValue, Variant newValue)
{
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(this, property, std::move(oldValue), std::move(newValue)));
}

void ExportToken::setName(std::string name)
{
    if (name == m_name)
        return;
    // std::exchange stores the new value and hands back the old one, which the event needs.
    auto old = std::exchange(m_name, std::move(name));
    changed("name", old, m_name);
}

void ExportToken::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    auto old = std::exchange(m_progress, progress);
    changed("progress", old, m_progress);
}

void ExportToken::setDone(bool done)
{
    if (done == m_done)
        return;
    m_done = done;
    changed("done", !done, done);
}

void ExportToken::setStatus(std::string status)
{
    if (status == m_status)
        return;
    auto old = std::exchange(m_status, std::move(status));
    changed("status", old, m_status);
}

void ExportToken::setYoutubeURL(const std::string& url)
{
    // Trimmed before the comparison, so a difference in outer spaces alone sends no event.
    auto trimmed = platform::core::trim(url);
    if (trimmed == m_youtubeURL)
        return;
    auto old = std::exchange(m_youtubeURL, std::move(trimmed));
    changed("youtubeURL", old, m_youtubeURL);
}

void ExportToken::setVimeoURL(const std::string& url)
{
    m_vimeoURL = platform::core::trim(url);
}

void ExportToken::addDestination(const std::string& id, bool isPrivate)
{
    // Each id appears once: adding it again changes its privacy but keeps its place, which matters
    // because the form takes its icon from the first destination.
    for (auto& [existing, flag] : m_destinations)
        if (existing == id) {
            flag = isPrivate;
            return;
        }
    m_destinations.emplace_back(id, isPrivate);
}

void ExportToken::updateDestinations(bool isPrivate)
{
    for (auto& entry : m_destinations)
        entry.second = isPrivate;
}

std::string ExportToken::destination() const
{
    std::string text;
    // Every entry adds a leading comma and the first one is cut off at the end: a private "a" and
    // a public "b" build ",a=private,b" and return "a=private,b".
    for (const auto& [id, isPrivate] : m_destinations)
        text += "," + id + (isPrivate ? "=private" : "");
    return text.empty() ? text : text.substr(1);
}

}  // namespace applications::cinefold::controllers
