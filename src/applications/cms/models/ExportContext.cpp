#include "applications/cms/models/ExportContext.h"

#include "applications/cms/models/connections/FtpConnection.h"

#include "platform/core/PropertyChangeEvent.h"

namespace applications::cms::models {

using platform::core::PropertyChangeEvent;
using platform::core::Variant;

ExportContext::ExportContext() = default;

ExportContext::~ExportContext()
{
    if (!m_exports.get())
        return;
    for (int i = 0; i < m_exports.get()->length(); ++i)
        if (auto job = jobAt(i))
            job->removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &ExportContext::onExportChange);
}

void ExportContext::setApplicationContext(std::shared_ptr<FlexApplicationContext> value)
{
    AbstractCMSContext::setApplicationContext(std::move(value));
    dispatchEvent(platform::core::Event::make(APPLICATION_CONTEXT));
}

std::shared_ptr<ExportToken> ExportContext::jobAt(int index) const
{
    return m_exports.get()->getItemAt(index).asNative<ExportToken>();
}

void ExportContext::addExport(const std::shared_ptr<ExportToken>& job)
{
    if (!job)
        return;
    job->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &ExportContext::onExportChange);
    if (!m_exports.get())
        m_exports.set(std::make_shared<platform::core::ObservableList>());
    m_exports.get()->addItem(Variant::native(job));
    m_index[job->id()] = job;
    recompute();
}

void ExportContext::removeExport(const std::shared_ptr<ExportToken>& job)
{
    if (!job)
        return;
    job->removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &ExportContext::onExportChange);
    if (const auto& list = m_exports.get()) {
        int index = list->getItemIndex(Variant::native(job));
        if (index >= 0)
            list->removeItemAt(index);
    }
    m_index.erase(job->id());
    recompute();
}

std::shared_ptr<ExportToken> ExportContext::getExport(const std::string& id) const
{
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : it->second;
}

void ExportContext::onExportChange(platform::core::Event& event)
{
    auto* change = dynamic_cast<PropertyChangeEvent*>(&event);
    if (change && (change->property() == "progress" || change->property() == "done"))
        recompute();
}

void ExportContext::recompute()
{
    double sum = 0;
    int unfinished = 0;
    int finished = 0;
    if (const auto& list = m_exports.get()) {
        for (int i = 0; i < list->length(); ++i) {
            auto job = jobAt(i);
            if (!job)
                continue;
            if (job->done()) {
                ++finished;
            } else {
                sum += job->progress();
                ++unfinished;
            }
        }
    }
    m_finishedExportsCount.set(finished);
    m_exportProgress.set(unfinished == 0 ? 0 : sum / unfinished);
}

void ExportContext::setFtpAvailable(bool value)
{
    m_ftpAvailable = value;
    if (value && !m_ftp)
        m_ftp = std::make_shared<connections::FtpConnection>();
}

}  // namespace applications::cms::models
