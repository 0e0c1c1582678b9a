#include "platform/files/TempFolder.h"

#include "platform/core/Error.h"
#include "platform/core/Variant.h"
#include "platform/files/File.h"
#include "platform/store/LocalStore.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using platform::core::Variant;
using platform::files::File;
using platform::store::LocalStore;
using namespace filetest;

namespace fs = std::filesystem;

namespace {

class LocalStoreTest : public testing::Test {
protected:
    LocalStoreTest() { File::setApplicationStorageDirectory(m_temp.path().string()); }
    ~LocalStoreTest() override
    {
        LocalStore::setRefusingWrites(false);
        File::setApplicationStorageDirectory("");
    }

    std::string storePath(const std::string& name) const { return m_temp / ("localStore/" + name + ".json"); }
    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_temp.path() / "localStore"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder m_temp;
};

Variant xmlValue(const std::string& text)
{
    auto parsed = platform::xml::XMLDocument::parse(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error();
    return Variant::xml(std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document()));
}

}  // namespace

TEST_F(LocalStoreTest, ValuesKeepTheirKindsAcrossRestarts)
{
    const std::string DOCUMENT = "<dS timestamp=\"1341997200000\"><path>12/34</path>"
                                 "<value key=\"showHelp\">false &amp; &lt;more&gt;</value></dS>";
    Bytes everyByte;
    for (int v = 0; v < 256; ++v)
        everyByte.push_back(static_cast<std::uint8_t>(v));
    const std::vector<std::pair<std::string, Variant>> values = {
        {"int", Variant(int32_t(-7))},
        {"uint", Variant(uint32_t(4000000000u))},
        {"number", Variant(0.1)},
        {"whole number", Variant(3.0)},
        {"tiny", Variant(5e-324)},
        {"NaN", Variant(std::numeric_limits<double>::quiet_NaN())},
        {"infinity", Variant(-std::numeric_limits<double>::infinity())},
        {"minus zero", Variant(-0.0)},
        {"flag", Variant(true)},
        {"null", Variant(nullptr)},
        {"text", Variant("\xC3\xA9t\xC3\xA9 \"quoted\"\n\\")},
        {"date", Variant::date(1341997200123.0)},
        {"array", Variant::array({1, Variant(), "two", Variant::list({2.5})})},
        {"typed", Variant::typedObject("kernel.model::Folder", {{"z", 1}, {"a", Variant::object({{"id", 12}})}})},
        {"bytes", Variant::bytes(everyByte)},
        {"xml", xmlValue(DOCUMENT)},
    };
    {
        auto store = LocalStore::getLocal("cinefoldDashboardState");
        for (const auto& [key, value] : values)
            ASSERT_TRUE(store->set(key, value).ok()) << key;
    }
    auto reopened = LocalStore::getLocal("cinefoldDashboardState");
    ASSERT_EQ(reopened->keys().size(), values.size());
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        const Variant back = reopened->get(key);
        EXPECT_EQ(back.kind(), value.kind());
        if (value.isXML())
            EXPECT_EQ(back.asXML()->toString(), DOCUMENT);
        else
            EXPECT_TRUE(Variant::deepEquals(back, value)) << back.toDebugString();
    }
    EXPECT_TRUE(std::signbit(reopened->get("minus zero").asNumber()));
    EXPECT_EQ(reopened->get("typed").keys(), (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(reopened->get("typed").asObject().className(), "kernel.model::Folder");
    EXPECT_TRUE(reopened->get("array").at(1).isUndefined());
    EXPECT_TRUE(reopened->get("array").at(3).isList());
}

TEST_F(LocalStoreTest, OneFilePerStoreAndOneObjectWhileHeld)
{
    auto a = LocalStore::getLocal("first");
    auto b = LocalStore::getLocal("second");
    EXPECT_EQ(LocalStore::getLocal("first"), a);
    EXPECT_NE(a, b);
    ASSERT_TRUE(a->set("dS42", "a").ok());
    ASSERT_TRUE(b->set("dS42", "b").ok());
    EXPECT_EQ(a->file().nativePath(), storePath("first"));
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"first.json", "second.json"}));  // no temporary files left
    EXPECT_EQ(a->get("dS42"), Variant("a"));
    EXPECT_EQ(b->get("dS42"), Variant("b"));

    for (const char* bad : {"", "..", "a/b", "/tmp/x"})
        EXPECT_THROW(LocalStore::getLocal(bad), platform::Error) << bad;
}

TEST_F(LocalStoreTest, RemoveClearAndCopies)
{
    auto store = LocalStore::getLocal("records");
    ASSERT_TRUE(store->set("keep", Variant::object({{"n", 1}})).ok());
    ASSERT_TRUE(store->set("drop", 2).ok());
    ASSERT_TRUE(store->set("undefined removes", 3).ok());
    ASSERT_TRUE(store->set("undefined removes", Variant()).ok());

    // What a caller holds is its own copy, in both directions.
    Variant held = store->get("keep");
    held.set("n", 99);
    EXPECT_EQ(store->get("keep").get("n"), Variant(1));

    ASSERT_TRUE(store->remove("drop").ok());
    EXPECT_TRUE(store->remove("never there").ok());
    store.reset();
    store = LocalStore::getLocal("records");
    EXPECT_EQ(store->keys(), std::vector<std::string>{"keep"});
    EXPECT_FALSE(store->has("drop"));
    EXPECT_TRUE(store->get("drop").isUndefined());

    ASSERT_TRUE(store->clear().ok());
    store.reset();
    EXPECT_TRUE(LocalStore::getLocal("records")->keys().empty());
}

TEST_F(LocalStoreTest, RefusedWriteIsReportedAndNothingIsLost)
{
    auto store = LocalStore::getLocal("cinefoldDashboardState");
    ASSERT_TRUE(store->set("dS1", "<dS timestamp=\"1\"/>").ok());
    const std::string before = readFile(storePath("cinefoldDashboardState"));

    LocalStore::setRefusingWrites(true);
    auto refused = store->set("dS1", "<dS timestamp=\"2\"/>");
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().rfind("Error #3001: ", 0), 0u);
    EXPECT_FALSE(store->flush().ok());
    EXPECT_TRUE(store->isPending());
    EXPECT_EQ(store->get("dS1"), Variant("<dS timestamp=\"2\"/>"));  // memory stays valid
    EXPECT_EQ(readFile(storePath("cinefoldDashboardState")), before);

    LocalStore::setRefusingWrites(false);
    ASSERT_TRUE(store->flush().ok());
    EXPECT_FALSE(store->isPending());
    store.reset();
    EXPECT_EQ(LocalStore::getLocal("cinefoldDashboardState")->get("dS1"), Variant("<dS timestamp=\"2\"/>"));
}

TEST_F(LocalStoreTest, StorageThatCannotBeWrittenRefusesTheWrite)
{
    auto store = LocalStore::getLocal("blocked");
    fs::create_directories(storePath("blocked") + "/occupied");  // a folder where the file must go
    auto refused = store->set("k", 1);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().rfind("Error #3001: ", 0), 0u);
    EXPECT_TRUE(store->isPending());

    fs::remove_all(storePath("blocked"));
    ASSERT_TRUE(store->flush().ok());
    store.reset();
    EXPECT_EQ(LocalStore::getLocal("blocked")->get("k"), Variant(1));
}

TEST_F(LocalStoreTest, ValuesThatCannotBeStoredLeaveTheStoreAsItWas)
{
    auto store = LocalStore::getLocal("strict");
    ASSERT_TRUE(store->set("ok", 1).ok());

    Variant cycle = Variant::array({1});
    cycle.push(cycle);
    Variant deep = Variant::array();
    for (int i = 0; i < 400; ++i)
        deep = Variant::array({deep});
    for (const Variant& bad : {Variant::native(std::make_shared<int>(5)), cycle, deep}) {
        SCOPED_TRACE(bad.kindName());
        auto result = store->set("bad", bad);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error().rfind("Error #3001: cannot store \"bad\"", 0), 0u) << result.error();
        EXPECT_FALSE(store->has("bad"));
    }
    cycle.asArray().clear();  // cut the cycle so that it can be freed
    EXPECT_TRUE(store->set("later", 2).ok());
    store.reset();
    EXPECT_EQ(LocalStore::getLocal("strict")->keys(), (std::vector<std::string>{"ok", "later"}));
}

TEST_F(LocalStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty)
{
    const std::vector<std::string> damaged = {
        "{not json",
        "[1, 2]",
        "{\"k\": {\"$kind\": \"int\", \"value\": 1.5}}",
        "{\"k\": {\"$kind\": \"xml\", \"value\": \"<unclosed>\"}}",
        "{\"k\": {\"$kind\": \"bytes\", \"value\": \"***\"}}",
        "{\"k\": {\"$kind\": \"martian\"}}",
        "{\"k\": {\"plain\": \"object without its kind\"}}",
    };
    fs::create_directories(m_temp.path() / "localStore");
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        writeFile(storePath("damaged"), content);
        auto store = LocalStore::getLocal("damaged");
        EXPECT_TRUE(store->keys().empty());
        EXPECT_EQ(readFile(storePath("damaged") + LocalStore::UNREADABLE_SUFFIX), content);
        ASSERT_TRUE(store->set("fresh", true).ok());
        store.reset();
        EXPECT_EQ(LocalStore::getLocal("damaged")->get("fresh"), Variant(true));
    }
}
