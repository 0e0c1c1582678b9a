#include "platform/store/LocalStore.h"

#include "platform/codecs/JSON.h"
#include "platform/core/Error.h"
#include "platform/store/ValueEncoding.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <map>

namespace platform::store {

using core::Variant;
using files::IOResult;

namespace {

bool& refusing()
{
    static bool on = false;
    return on;
}

// Stores that someone holds, by file path.
std::map<std::string, std::weak_ptr<LocalStore>>& openStores()
{
    static std::map<std::string, std::weak_ptr<LocalStore>> stores;
    return stores;
}

QString qt(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

}  // namespace

std::shared_ptr<LocalStore> LocalStore::getLocal(std::string_view name)
{
    if (!files::File::isSafeName(name))
        throw Error("a local store needs a plain file name, not \"" + std::string(name) + "\"");
    auto folder = files::File::applicationStorageDirectory().resolvePath(FOLDER).value();
    auto file = folder.resolvePath(std::string(name) + FILE_SUFFIX).value();

    auto& stores = openStores();
    for (auto it = stores.begin(); it != stores.end();)
        it = it->second.expired() ? stores.erase(it) : std::next(it);
    if (auto existing = stores[file.nativePath()].lock())
        return existing;
    auto store = std::make_shared<LocalStore>(std::string(name), file);
    store->load();
    stores[file.nativePath()] = store;
    return store;
}

void LocalStore::setRefusingWrites(bool on)
{
    refusing() = on;
}

bool LocalStore::refusingWrites()
{
    return refusing();
}

LocalStore::LocalStore(std::string name, files::File file) : m_name(std::move(name)), m_file(std::move(file)) {}

Variant LocalStore::get(std::string_view key) const
{
    return m_values.get(key).deepCopy();
}

bool LocalStore::has(std::string_view key) const
{
    return m_values.has(key);
}

std::vector<std::string> LocalStore::keys() const
{
    return m_values.keys();
}

IOResult<> LocalStore::set(std::string key, const Variant& value)
{
    if (value.isUndefined())
        return remove(key);
    try {
        // The value must make a file of its own, so that it cannot spoil later writes of the store.
        codecs::JSON::stringify(Variant::object({{key, ValueEncoding::encode(value)}}));
    } catch (const Error& error) {
        return IOResult<>::failure("cannot store \"" + key + "\": " + error.what());
    }
    m_values.set(std::move(key), value.deepCopy());
    m_pending = true;
    return write();
}

IOResult<> LocalStore::remove(std::string_view key)
{
    if (m_values.remove(key))
        m_pending = true;
    return write();
}

IOResult<> LocalStore::clear()
{
    if (!m_values.asObject().empty())
        m_pending = true;
    m_values.asObject().clear();
    return write();
}

IOResult<> LocalStore::flush()
{
    return write();
}

IOResult<> LocalStore::write()
{
    if (refusing())
        return IOResult<>::failure("the local store \"" + m_name + "\" refused the write");
    if (auto folder = m_file.parent().createDirectory(); !folder)
        return folder;

    Variant encoded = Variant::object();
    for (const auto& [key, value] : m_values.asObject())
        encoded.set(key, ValueEncoding::encode(value));
    const std::string text = codecs::JSON::stringify(encoded);

    QSaveFile out(qt(m_file.nativePath()));
    if (!out.open(QIODevice::WriteOnly))
        return IOResult<>::failure("cannot write the local store \"" + m_name + "\": " + utf8(out.errorString()));
    if (out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        const std::string error = utf8(out.errorString());
        out.cancelWriting();
        return IOResult<>::failure("cannot write the local store \"" + m_name + "\": " + error);
    }
    if (!out.commit())
        return IOResult<>::failure("cannot write the local store \"" + m_name + "\": " + utf8(out.errorString()));
    m_pending = false;
    return IOResult<>::success();
}

void LocalStore::load()
{
    const QString path = qt(m_file.nativePath());
    QFile in(path);
    if (!in.exists())
        return;
    std::string problem;
    if (!in.open(QIODevice::ReadOnly)) {
        problem = utf8(in.errorString());
    } else {
        const QByteArray bytes = in.readAll();
        in.close();
        auto parsed = codecs::JSON::parse(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        if (!parsed || !parsed.value().isObject()) {
            problem = parsed ? "not an object" : parsed.error();
        } else {
            Variant values = Variant::object();
            for (const auto& [key, encoded] : parsed.value().asObject()) {
                auto value = ValueEncoding::decode(encoded);
                if (!value) {
                    problem = value.error();
                    break;
                }
                values.set(key, std::move(value).value());
            }
            if (problem.empty()) {
                m_values = values;
                return;
            }
        }
    }
    // Unreadable: keep the file aside rather than let the next write replace it.
    const QString aside = path + QString::fromLatin1(UNREADABLE_SUFFIX);
    QFile::remove(aside);
    QFile::rename(path, aside);
}

}  // namespace platform::store
