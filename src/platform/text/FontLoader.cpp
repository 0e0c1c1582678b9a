#include "platform/text/FontLoader.h"

#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/files/File.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/UncaughtFailures.h"
#include "platform/text/FontRegistry.h"

#include <QFile>

#include <memory>
#include <optional>

namespace platform::text {

void FontLoader::load(const std::string& pathOrURL)
{
    const uint64_t generation = ++m_generation;
    m_loading = true;
    m_data.clear();
    m_definition.clear();
    m_pendingDefinition.clear();

    std::string error;
    std::optional<files::File> file;
    if (pathOrURL.rfind("file:", 0) == 0)
        file = files::File::fromURL(pathOrURL);
    else if (!pathOrURL.empty() && pathOrURL.find("://") == std::string::npos)
        file = files::File(pathOrURL);
    if (!file || file->isNull()) {
        error = "Not a local font file: " + pathOrURL;
    } else {
        QFile f(QString::fromStdString(file->nativePath()));
        if (!f.exists() || file->isDirectory()) {
            error = "File not found: " + file->nativePath();
        } else if (!f.open(QIODevice::ReadOnly)) {
            error = "Unable to read " + file->nativePath();
        } else {
            const QByteArray bytes = f.readAll();
            if (f.error() != QFileDevice::NoError) {
                error = "Unable to read " + file->nativePath();
            } else {
                m_data.assign(bytes.begin(), bytes.end());
                std::string name = file->name();
                const std::string extension = file->extension();
                if (!extension.empty())
                    name.resize(name.size() - extension.size() - 1);
                if (FontRegistry::isFontData(m_data))
                    m_pendingDefinition = name;
            }
        }
    }
    // The loader may be a plain member: the guard keeps a destroyed loader from being reached.
    std::weak_ptr<char> alive = m_alive;
    runtime::Scheduler::callLater([this, alive, generation, error] {
        if (!alive.expired())
            finish(generation, error);
    });
}

void FontLoader::close()
{
    ++m_generation;
    m_loading = false;
}

void FontLoader::finish(uint64_t generation, std::string error)
{
    if (generation != m_generation || !m_loading)
        return;
    m_loading = false;
    if (error.empty()) {
        m_definition = m_pendingDefinition;
        dispatchEvent(core::Event::make(core::EventTypes::COMPLETE));
        return;
    }
    m_data.clear();
    auto event = core::ErrorEvent::make(core::EventTypes::IO_FAILURE, core::ErrorEvent::IO_FAILURE_ID, error);
    runtime::UncaughtFailures::dispatchOrReport(*this, event, event->text());
}

bool FontLoader::registerFont(const std::string& family, const std::string& style, const std::string& kind) const
{
    if (m_definition.empty())
        return false;
    return FontRegistry::instance().registerFont(family, style, kind, m_data);
}

}  // namespace platform::text
