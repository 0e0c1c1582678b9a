#pragma once

#include "platform/store/ISecureStore.h"

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::store {

// The secure store on the desktop's keyring (the Secret Service over D-Bus). Each record is a keyring
// service named after the application and the record; a hidden index entry lists the record's keys so
// that removeRecord can find them. Calls block until the keyring answers (or the time-out passes);
// the keyring jobs run on a worker thread, so the caller's event loop is not re-entered. There is no
// fallback: where no keyring service answers, the store is unsupported and every write fails.
class KeyringSecureStore : public ISecureStore {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{10000};

    // `application` names the keyring entries; empty takes the application's name.
    explicit KeyringSecureStore(std::string application = {}, std::chrono::milliseconds timeout = DEFAULT_TIMEOUT);
    ~KeyringSecureStore() override;

    // Asks the keyring once (a read of a missing entry) and keeps the answer; where no session bus can
    // be found at all, the answer is no without asking.
    bool isSupported() const override;
    std::string getItem(const std::string& record, const std::string& key) const override;
    // An empty value removes the key. Record names holding '#' and keys holding a line break are refused.
    bool setItem(const std::string& record, const std::string& key, const std::string& value) override;
    bool removeItem(const std::string& record, const std::string& key) override;
    bool removeRecord(const std::string& record) override;

    // The keyring service that holds the record's keys.
    std::string serviceOf(const std::string& record) const;

private:
    enum class Outcome { OK, NOT_FOUND, FAILED, UNAVAILABLE };
    struct Answer {
        Outcome outcome = Outcome::FAILED;
        std::string text;
    };
    enum class Op { READ, WRITE, REMOVE };

    Answer run(Op op, const std::string& service, const std::string& key, const std::string& value = {}) const;
    // The job queued on the keyring worker; an invalid future when there is no worker.
    std::shared_future<Answer> start(
        Op op, const std::string& service, const std::string& key, const std::string& value = {}) const;
    // The job's answer, FAILED once the time-out passes, UNAVAILABLE for an invalid future.
    Answer wait(const std::shared_future<Answer>& answer) const;
    std::vector<std::string> readIndex(const std::string& record) const;
    bool writeIndex(const std::string& record, const std::vector<std::string>& keys);
    static bool validName(const std::string& record, const std::string& key);

    std::string m_application;
    std::chrono::milliseconds m_timeout;
    mutable std::optional<bool> m_supported;
    // The first probe, asked for at construction.
    mutable std::shared_future<Answer> m_probe;
};

}  // namespace platform::store
