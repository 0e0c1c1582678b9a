#include "platform/files/TempFolder.h"

#include "platform/store/KeyringSecureStore.h"
#include "platform/store/MemorySecureStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <sys/wait.h>

using platform::store::ISecureStore;
using platform::store::KeyringSecureStore;
using platform::store::MemorySecureStore;

namespace fs = std::filesystem;

namespace {

const std::string RECORD = "lumacutAuth";
const std::string OTHER = "otherRecord";

bool keyringStartedForRun()
{
    const char* flag = std::getenv("KEYRING_FOR_TESTS");
    return flag && std::string(flag) == "1";
}

std::string testApplication()
{
    return "secure-store-test-" + std::to_string(getpid());
}

// The same contract for the in-memory store and the keyring. The keyring cases run wherever a keyring
// answers, and must run when the test run says it started one.
template <class Store>
class SecureStoreContract : public testing::Test {
protected:
    void SetUp() override
    {
        if constexpr (std::is_same_v<Store, KeyringSecureStore>) {
            m_store = std::make_unique<KeyringSecureStore>(testApplication());
            if (!m_store->isSupported()) {
                if (keyringStartedForRun())
                    FAIL() << "a keyring was started for this run, but the store finds none";
                GTEST_SKIP() << "no keyring service in this session";
            }
        } else {
            m_store = std::make_unique<Store>();
        }
    }
    void TearDown() override
    {
        if (m_store && m_store->isSupported()) {
            m_store->removeRecord(RECORD);
            m_store->removeRecord(OTHER);
        }
    }

    std::unique_ptr<Store> m_store;
};

using Stores = testing::Types<MemorySecureStore, KeyringSecureStore>;
TYPED_TEST_SUITE(SecureStoreContract, Stores);

TYPED_TEST(SecureStoreContract, ReadsBackWhatWasWrittenAndEmptyForMissing)
{
    auto& store = *this->m_store;
    EXPECT_TRUE(store.isSupported());
    EXPECT_EQ(store.getItem(RECORD, "username"), "");
    EXPECT_EQ(store.getItem("neverWritten", "username"), "");

    ASSERT_TRUE(store.setItem(RECORD, "username", "anna"));
    ASSERT_TRUE(store.setItem(RECORD, "password", "5f4dcc3b5aa765d61d8327deb882cf99"));
    ASSERT_TRUE(store.setItem(OTHER, "username", "bo \xc3\xa6\xc3\xb8\xc3\xa5"));
    EXPECT_EQ(store.getItem(RECORD, "username"), "anna");
    EXPECT_EQ(store.getItem(RECORD, "password"), "5f4dcc3b5aa765d61d8327deb882cf99");
    EXPECT_EQ(store.getItem(OTHER, "username"), "bo \xc3\xa6\xc3\xb8\xc3\xa5");
    EXPECT_EQ(store.getItem(RECORD, "other"), "");

    ASSERT_TRUE(store.setItem(RECORD, "username", "bente"));
    EXPECT_EQ(store.getItem(RECORD, "username"), "bente");
}

TYPED_TEST(SecureStoreContract, RemovesKeysAndWholeRecords)
{
    auto& store = *this->m_store;
    ASSERT_TRUE(store.setItem(RECORD, "username", "anna"));
    ASSERT_TRUE(store.setItem(RECORD, "password", "digest"));
    ASSERT_TRUE(store.setItem(OTHER, "username", "kept"));

    EXPECT_TRUE(store.removeItem(RECORD, "username"));
    EXPECT_EQ(store.getItem(RECORD, "username"), "");
    EXPECT_EQ(store.getItem(RECORD, "password"), "digest");
    EXPECT_TRUE(store.removeItem(RECORD, "neverWritten"));

    ASSERT_TRUE(store.setItem(RECORD, "username", "anna"));
    EXPECT_TRUE(store.removeRecord(RECORD));
    EXPECT_EQ(store.getItem(RECORD, "username"), "");
    EXPECT_EQ(store.getItem(RECORD, "password"), "");
    EXPECT_EQ(store.getItem(OTHER, "username"), "kept");
    EXPECT_TRUE(store.removeRecord("neverWritten"));
}

TYPED_TEST(SecureStoreContract, EmptyValueLeavesNothingBehind)
{
    auto& store = *this->m_store;
    ASSERT_TRUE(store.setItem(RECORD, "password", "digest"));
    ASSERT_TRUE(store.setItem(RECORD, "password", ""));
    EXPECT_EQ(store.getItem(RECORD, "password"), "");
}

TEST(MemorySecureStore, RefusedWritesChangeNothing)
{
    MemorySecureStore store;
    ASSERT_TRUE(store.setItem(RECORD, "username", "anna"));
    store.setRefuseWrites(true);
    EXPECT_FALSE(store.setItem(RECORD, "username", "bente"));
    EXPECT_FALSE(store.removeItem(RECORD, "username"));
    EXPECT_FALSE(store.removeRecord(RECORD));
    EXPECT_EQ(store.getItem(RECORD, "username"), "anna");
    EXPECT_EQ(store.writeCount(), 1);

    store.setRefuseWrites(false);
    store.setSupported(false);
    EXPECT_FALSE(store.isSupported());
    EXPECT_EQ(store.getItem(RECORD, "username"), "");
    EXPECT_FALSE(store.setItem(RECORD, "username", "bente"));
}

class KeyringSecureStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!m_store.isSupported()) {
            if (keyringStartedForRun())
                FAIL() << "a keyring was started for this run, but the store finds none";
            GTEST_SKIP() << "no keyring service in this session";
        }
    }
    void TearDown() override
    {
        if (m_store.isSupported())
            m_store.removeRecord(RECORD);
    }

    KeyringSecureStore m_store{testApplication()};
};

// What one store wrote, a later store of the same application reads; another application sees nothing.
TEST_F(KeyringSecureStoreTest, RecordsOutliveTheStoreAndStayWithTheApplication)
{
    ASSERT_TRUE(m_store.setItem(RECORD, "username", "anna"));

    KeyringSecureStore later(testApplication());
    EXPECT_EQ(later.getItem(RECORD, "username"), "anna");
    KeyringSecureStore stranger(testApplication() + "-other");
    EXPECT_EQ(stranger.getItem(RECORD, "username"), "");

    // removeRecord finds the keys another store wrote.
    ASSERT_TRUE(later.setItem(RECORD, "password", "digest"));
    EXPECT_TRUE(m_store.removeRecord(RECORD));
    EXPECT_EQ(later.getItem(RECORD, "username"), "");
    EXPECT_EQ(later.getItem(RECORD, "password"), "");
}

std::string runCommand(const std::string& command, int* exitStatus = nullptr)
{
    FILE* child = popen((command + " 2>&1").c_str(), "r");
    if (!child)
        return {};
    std::string output;
    char buffer[512];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, child))
        output.append(buffer, n);
    int status = pclose(child);
    if (exitStatus)
        *exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

// The value sits in the session's Secret Service, where the desktop's own tools find it.
TEST_F(KeyringSecureStoreTest, ValuesLiveInTheSecretService)
{
    ASSERT_TRUE(m_store.setItem(RECORD, "password", "digest-in-keyring"));
    std::string found = runCommand("secret-tool lookup server '" + m_store.serviceOf(RECORD) + "' user password");
    EXPECT_EQ(found, "digest-in-keyring");

    ASSERT_TRUE(m_store.removeItem(RECORD, "password"));
    int status = 0;
    found = runCommand("secret-tool lookup server '" + m_store.serviceOf(RECORD) + "' user password", &status);
    EXPECT_EQ(found, "");
    EXPECT_NE(status, 0);
}

TEST_F(KeyringSecureStoreTest, RefusesNamesItCannotKeepApart)
{
    EXPECT_FALSE(m_store.setItem("bad#record", "username", "anna"));
    EXPECT_FALSE(m_store.setItem(RECORD, "two\nlines", "anna"));
    EXPECT_FALSE(m_store.setItem("", "username", "anna"));
    EXPECT_EQ(m_store.getItem(RECORD, "two\nlines"), "");
}

void expectUnsupportedAndKeepsNothing(KeyringSecureStore& store)
{
    EXPECT_FALSE(store.isSupported());
    EXPECT_FALSE(store.setItem(RECORD, "password", "child-secret-value"));
    EXPECT_EQ(store.getItem(RECORD, "password"), "");
    EXPECT_FALSE(store.removeItem(RECORD, "password"));
    EXPECT_FALSE(store.removeRecord(RECORD));
}

bool keyringClientLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string content((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return content.find("libsecret") != std::string::npos;
}

// Run only as child processes of the next test: on a session bus address that leads nowhere, and where
// no session bus can be found at all (which the store knows without loading the keyring's client).
TEST(DISABLED_KeyringUnavailableChild, ReportsUnsupportedAndKeepsNothing)
{
    KeyringSecureStore store(testApplication());
    expectUnsupportedAndKeepsNothing(store);
}

TEST(DISABLED_KeyringUnavailableChild, WithoutSessionBusAsksNothing)
{
    KeyringSecureStore store(testApplication());
    expectUnsupportedAndKeepsNothing(store);
    EXPECT_FALSE(keyringClientLoaded());
}

bool fileHolds(const fs::path& path, const std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return content.find(text) != std::string::npos;
}

TEST(KeyringSecureStoreUnavailable, WithoutKeyringServiceWritesFailAndNoFileHoldsTheSecret)
{
    struct Case {
        std::string bus;  // the environment that leads to no session bus, below the case's home
        std::string child;
    };
    const Case cases[] = {
        {"DBUS_SESSION_BUS_ADDRESS=unix:path=HOME/no-bus", "ReportsUnsupportedAndKeepsNothing"},
        // No address, no bus socket in the runtime or cache folder, no dbus-launch to start a bus.
        {"-u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR=HOME/run PATH=HOME/bin", "WithoutSessionBusAsksNothing"},
    };
    fs::path self = fs::read_symlink("/proc/self/exe");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child);
        filetest::TempFolder home;
        fs::create_directories(home / "run");
        fs::create_directories(home / "bin");
        std::string bus = c.bus;
        for (std::size_t at; (at = bus.find("HOME")) != std::string::npos;)
            bus.replace(at, 4, home.path().string());
        std::string command = "env " + bus + " HOME=" + home.path().string() + " XDG_CONFIG_HOME="
            + (home / "config") + " XDG_DATA_HOME=" + (home / "data") + " XDG_CACHE_HOME=" + (home / "cache")
            + " '" + self.string() + "' --gtest_also_run_disabled_tests --gtest_filter='DISABLED_KeyringUnavailableChild."
            + c.child + "'";
        int status = -1;
        std::string output = runCommand(command, &status);
        EXPECT_EQ(status, 0) << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;

        for (const auto& entry : fs::recursive_directory_iterator(home.path())) {
            if (entry.is_regular_file()) {
                EXPECT_FALSE(fileHolds(entry.path(), "child-secret-value")) << entry.path();
            }
        }
    }
}

}  // namespace
