#include "platform/store/KeyringSecureStore.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <mutex>

namespace platform::store {

namespace {

const std::string INDEX_SUFFIX = "#keys";
const QString INDEX_KEY = QStringLiteral("keys");

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool exists(const std::string& path)
{
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

bool executableIn(const std::string& folder, const std::string& name)
{
    const std::string path = (folder.empty() ? std::string(".") : folder) + "/" + name;
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Whether the session bus may be found where the keyring's D-Bus client looks for it: the address in
// the environment, the bus socket in the user's runtime folder (the cache folder where no runtime
// folder is set), or a bus that dbus-launch starts. Where none of them is there the keyring cannot
// answer, and asking it would only load its client and fork a process to learn that.
bool sessionBusMayBeFound()
{
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    std::string home = environment("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid()))
            home = entry->pw_dir ? entry->pw_dir : "";
    }
    for (const std::string& folder : {environment("XDG_RUNTIME_DIR"), environment("XDG_CACHE_HOME"),
             home.empty() ? std::string() : home + "/.cache"}) {
        if (!folder.empty() && exists(folder + "/bus"))
            return true;
    }
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "/bin:/usr/bin:.";
    for (std::size_t start = 0;;) {
        const std::size_t end = folders.find(':', start);
        if (executableIn(folders.substr(start, end == std::string::npos ? end : end - start), "dbus-launch"))
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

// One thread per process runs the keyring jobs and their D-Bus replies, so a blocking call never
// re-enters the caller's event loop. It stops with the Qt application; later calls find no worker.
class KeyringWorker {
public:
    static KeyringWorker* get()
    {
        auto& s = slot();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.stopped || !QCoreApplication::instance())
            return nullptr;
        if (!s.worker) {
            s.worker = new KeyringWorker();
            qAddPostRoutine(&KeyringWorker::shutdown);
        }
        return s.worker;
    }

    QObject* context() { return m_context; }

private:
    struct Slot {
        std::mutex mutex;
        KeyringWorker* worker = nullptr;
        bool stopped = false;
    };

    static Slot& slot()
    {
        static Slot value;
        return value;
    }

    KeyringWorker()
    {
        m_thread.setObjectName(QStringLiteral("keyring"));
        m_context = new QObject();
        m_context->moveToThread(&m_thread);
        m_thread.start();
    }

    static void shutdown()
    {
        KeyringWorker* worker = nullptr;
        {
            auto& s = slot();
            std::lock_guard<std::mutex> lock(s.mutex);
            s.stopped = true;
            worker = s.worker;
            s.worker = nullptr;
        }
        if (!worker)
            return;
        worker->m_thread.quit();
        worker->m_thread.wait();
        delete worker->m_context;
        delete worker;
    }

    QThread m_thread;
    QObject* m_context = nullptr;
};

}  // namespace

KeyringSecureStore::KeyringSecureStore(std::string application, std::chrono::milliseconds timeout)
    : m_application(std::move(application)), m_timeout(timeout)
{
    if (m_application.empty() && QCoreApplication::instance())
        m_application = QCoreApplication::applicationName().toStdString();
    if (m_application.empty())
        m_application = "application";
    if (!sessionBusMayBeFound()) {
        m_supported = false;
        return;
    }
    // The keyring's first answer takes loading its client libraries and reaching the session bus: ask
    // for it now, on the worker, so that the first read finds it under way or done.
    m_probe = start(Op::READ, serviceOf("#probe"), "probe");
}

KeyringSecureStore::~KeyringSecureStore() = default;

std::string KeyringSecureStore::serviceOf(const std::string& record) const
{
    return m_application + "/" + record;
}

bool KeyringSecureStore::isSupported() const
{
    if (!m_supported) {
        auto probe = m_probe.valid() ? m_probe : start(Op::READ, serviceOf("#probe"), "probe");
        m_probe = {};
        Outcome outcome = wait(probe).outcome;
        m_supported = outcome == Outcome::OK || outcome == Outcome::NOT_FOUND;
    }
    return *m_supported;
}

std::string KeyringSecureStore::getItem(const std::string& record, const std::string& key) const
{
    if (!validName(record, key) || !isSupported())
        return {};
    Answer answer = run(Op::READ, serviceOf(record), key);
    return answer.outcome == Outcome::OK ? answer.text : std::string();
}

bool KeyringSecureStore::setItem(const std::string& record, const std::string& key, const std::string& value)
{
    if (value.empty())
        return removeItem(record, key);
    if (!validName(record, key) || !isSupported())
        return false;
    // The index first: a key it lists but the keyring lacks is harmless, the reverse would be lost to
    // removeRecord.
    auto keys = readIndex(record);
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        keys.push_back(key);
        if (!writeIndex(record, keys))
            return false;
    }
    return run(Op::WRITE, serviceOf(record), key, value).outcome == Outcome::OK;
}

bool KeyringSecureStore::removeItem(const std::string& record, const std::string& key)
{
    if (!validName(record, key) || !isSupported())
        return false;
    Outcome outcome = run(Op::REMOVE, serviceOf(record), key).outcome;
    if (outcome != Outcome::OK && outcome != Outcome::NOT_FOUND)
        return false;
    auto keys = readIndex(record);
    auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end())
        return true;
    keys.erase(found);
    return writeIndex(record, keys);
}

bool KeyringSecureStore::removeRecord(const std::string& record)
{
    if (!validName(record, {}) || !isSupported())
        return false;
    bool removed = true;
    auto keys = readIndex(record);
    std::vector<std::string> kept;
    for (const auto& key : keys) {
        Outcome outcome = run(Op::REMOVE, serviceOf(record), key).outcome;
        if (outcome != Outcome::OK && outcome != Outcome::NOT_FOUND) {
            kept.push_back(key);
            removed = false;
        }
    }
    return writeIndex(record, kept) && removed;
}

std::vector<std::string> KeyringSecureStore::readIndex(const std::string& record) const
{
    Answer answer = run(Op::READ, serviceOf(record) + INDEX_SUFFIX, INDEX_KEY.toStdString());
    std::vector<std::string> keys;
    if (answer.outcome != Outcome::OK)
        return keys;
    std::size_t start = 0;
    while (start <= answer.text.size()) {
        auto end = answer.text.find('\n', start);
        if (end == std::string::npos)
            end = answer.text.size();
        if (end > start)
            keys.push_back(answer.text.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

bool KeyringSecureStore::writeIndex(const std::string& record, const std::vector<std::string>& keys)
{
    std::string service = serviceOf(record) + INDEX_SUFFIX;
    if (keys.empty()) {
        Outcome outcome = run(Op::REMOVE, service, INDEX_KEY.toStdString()).outcome;
        return outcome == Outcome::OK || outcome == Outcome::NOT_FOUND;
    }
    std::string text;
    for (const auto& key : keys)
        text += (text.empty() ? "" : "\n") + key;
    return run(Op::WRITE, service, INDEX_KEY.toStdString(), text).outcome == Outcome::OK;
}

bool KeyringSecureStore::validName(const std::string& record, const std::string& key)
{
    return !record.empty() && record.find('#') == std::string::npos && key.find('\n') == std::string::npos;
}

KeyringSecureStore::Answer KeyringSecureStore::run(
    Op op, const std::string& service, const std::string& key, const std::string& value) const
{
    return wait(start(op, service, key, value));
}

KeyringSecureStore::Answer KeyringSecureStore::wait(const std::shared_future<Answer>& answer) const
{
    if (!answer.valid())
        return {Outcome::UNAVAILABLE, {}};
    if (answer.wait_for(m_timeout) != std::future_status::ready)
        return {Outcome::FAILED, {}};
    return answer.get();
}

std::shared_future<KeyringSecureStore::Answer> KeyringSecureStore::start(
    Op op, const std::string& service, const std::string& key, const std::string& value) const
{
    KeyringWorker* worker = KeyringWorker::get();
    if (!worker)
        return {};

    auto promise = std::make_shared<std::promise<Answer>>();
    std::shared_future<Answer> future = promise->get_future().share();
    QString qService = QString::fromStdString(service);
    QString qKey = QString::fromStdString(key);
    QString qValue = QString::fromStdString(value);

    bool queued = QMetaObject::invokeMethod(
        worker->context(),
        [op, qService, qKey, qValue, promise] {
            QKeychain::Job* job = nullptr;
            switch (op) {
            case Op::READ:
                job = new QKeychain::ReadPasswordJob(qService);
                break;
            case Op::WRITE: {
                auto* write = new QKeychain::WritePasswordJob(qService);
                write->setTextData(qValue);
                job = write;
                break;
            }
            case Op::REMOVE:
                job = new QKeychain::DeletePasswordJob(qService);
                break;
            }
            job->setAutoDelete(true);
            job->setInsecureFallback(false);
            job->setKey(qKey);
            QObject::connect(job, &QKeychain::Job::finished, job, [op, promise](QKeychain::Job* done) {
                Answer answer;
                switch (done->error()) {
                case QKeychain::NoError:
                    answer.outcome = Outcome::OK;
                    if (op == Op::READ)
                        answer.text = static_cast<QKeychain::ReadPasswordJob*>(done)->textData().toStdString();
                    break;
                case QKeychain::EntryNotFound:
                    answer.outcome = Outcome::NOT_FOUND;
                    break;
                case QKeychain::NoBackendAvailable:
                case QKeychain::NotImplemented:
                    answer.outcome = Outcome::UNAVAILABLE;
                    break;
                default:
                    answer.outcome = Outcome::FAILED;
                    break;
                }
                promise->set_value(std::move(answer));
            });
            job->start();
        },
        Qt::QueuedConnection);
    if (!queued)
        return {};
    return future;
}

}  // namespace platform::store
