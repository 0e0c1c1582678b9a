#include "platform/core/Error.h"
#include "platform/core/IdentityMap.h"
#include "platform/core/Variant.h"
#include "platform/core/WeakMap.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using platform::core::IdentityKey;
using platform::core::IdentityMap;
using platform::core::Variant;
using platform::core::WeakMap;

namespace {

struct Token {
    virtual ~Token() = default;
    std::string name;
};
struct Listener {
    virtual ~Listener() = default;
};
struct ShareToken : Token, Listener {};
struct DeviceFile {
    std::string path;
};

std::vector<std::string> keyTexts(const IdentityMap<int>& map)
{
    std::vector<std::string> out;
    for (const auto& entry : map)
        out.push_back(entry.key.value().toString());
    return out;
}

}  // namespace

TEST(Maps, IdentityMapHoldsKeysOfMixedKinds)
{
    auto file = std::make_shared<DeviceFile>(DeviceFile{"a.mov"});
    auto twin = std::make_shared<DeviceFile>(DeviceFile{"a.mov"});
    auto token = std::make_shared<ShareToken>();

    IdentityMap<std::string> publishMap;
    publishMap.set(file, "file");
    publishMap.set(twin, "twin");
    publishMap.set(token, "token");
    publishMap.set("name", "text");
    EXPECT_EQ(publishMap.size(), 4u) << "equal contents, distinct objects";
    EXPECT_EQ(publishMap.get(file), "file");
    EXPECT_EQ(publishMap.get(twin), "twin");
    EXPECT_EQ(publishMap.get(std::static_pointer_cast<Listener>(token)), "token") << "one object through any base";
    EXPECT_EQ(publishMap.get(std::string("name")), "text");
    EXPECT_EQ(publishMap.get(std::make_shared<DeviceFile>(), "none"), "none");

    publishMap.remove(file);
    publishMap.set(token, "moved on");
    std::vector<std::string> values;
    for (const auto& entry : publishMap)
        values.push_back(entry.value);
    EXPECT_EQ(values, (std::vector<std::string>{"twin", "moved on", "text"})) << "a replaced value keeps its place";

    auto keys = publishMap.keys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].as<DeviceFile>(), twin);
    EXPECT_EQ(keys[1].as<ShareToken>(), token);
    EXPECT_EQ(keys[1].as<DeviceFile>(), nullptr);
    EXPECT_EQ(keys[2].value(), Variant("name"));
}

TEST(Maps, IdentityMapComparesVariantKeys)
{
    Variant object = Variant::object({{"a", 1}});
    IdentityMap<int> map;
    map.set(object, 1);
    map.set(Variant::object({{"a", 1}}), 2);
    map.set(1, 3);
    map.set(1.0, 4);                                          // the same number key
    map.set(std::numeric_limits<double>::quiet_NaN(), 5);
    map.set(std::numeric_limits<double>::quiet_NaN(), 6);     // NaN finds itself
    map.set(0.0, 7);
    map.set(-0.0, 8);
    map.set("1", 9);                                          // text is not the number
    map.set(Variant(), 10);
    map.set(nullptr, 11);
    map.set(true, 12);
    EXPECT_EQ(keyTexts(map), (std::vector<std::string>{"[object Object]", "[object Object]", "1", "NaN", "0", "1",
                                 "undefined", "null", "true"}));
    Variant alias = object;
    EXPECT_EQ(map.get(alias), 1);
    EXPECT_EQ(map.get(1u), 4);
    EXPECT_EQ(map.get(0), 8);
    EXPECT_EQ(map.get("1"), 9);
    EXPECT_TRUE(map.has(Variant()));
    EXPECT_FALSE(map.has(false));

    map[object] += 40;
    ++map[Variant::array()];
    EXPECT_EQ(map.get(object), 41);
    EXPECT_EQ(map.size(), 10u);
    for (const auto& key : map.keys())
        if (key.value().isNumber())
            map.remove(key);
    EXPECT_EQ(map.size(), 7u);
    map.clear();
    EXPECT_TRUE(map.empty());
}

TEST(Maps, WeakMapEntriesVanishWithTheirKeys)
{
    auto kept = std::make_shared<Token>();
    auto dropped = std::make_shared<ShareToken>();
    auto payload = std::make_shared<int>(7);
    std::weak_ptr<int> payloadAlive = payload;

    WeakMap<std::shared_ptr<int>> map;
    map.set(kept, std::make_shared<int>(1));
    map.set(dropped, std::move(payload));
    EXPECT_EQ(map.size(), 2u);
    EXPECT_TRUE(map.has(std::static_pointer_cast<Listener>(dropped)));
    EXPECT_FALSE(payloadAlive.expired()) << "values are held strongly";

    std::weak_ptr<ShareToken> droppedAlive = dropped;
    dropped.reset();
    EXPECT_TRUE(droppedAlive.expired()) << "the map does not keep its keys alive";
    EXPECT_EQ(map.size(), 1u);
    EXPECT_TRUE(payloadAlive.expired()) << "the value goes with its entry";
    EXPECT_EQ(*map.get(kept), 1);

    auto keys = map.keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].as<Token>(), kept);
    EXPECT_EQ(keys[0].as<ShareToken>(), nullptr);
}

TEST(Maps, WeakMapKeepsOrderAndRefusesNullKeys)
{
    std::vector<std::shared_ptr<Token>> tokens;
    WeakMap<int> map;
    for (int i = 0; i < 5; ++i) {
        tokens.push_back(std::make_shared<Token>());
        map.set(tokens.back(), i);
    }
    map.set(tokens[1], 10);
    tokens[2].reset();
    EXPECT_FALSE(map.remove(tokens[2]));
    EXPECT_TRUE(map.remove(tokens[3]));
    std::vector<int> values;
    map.forEach([&](const WeakMap<int>::Key& key, int& value) {
        EXPECT_TRUE(key.as<Token>());
        values.push_back(value++);
    });
    EXPECT_EQ(values, (std::vector<int>{0, 10, 4}));
    EXPECT_EQ(map.get(tokens[4]), 5);

    EXPECT_THROW(map.set(std::shared_ptr<Token>(), 1), platform::Error);
    EXPECT_FALSE(map.has(std::shared_ptr<Token>()));
}

TEST(Maps, WeakMapDropsDeadEntriesWhileOnlyWriting)
{
    // A map only ever written to still lets go of the values of expired keys.
    auto payload = std::make_shared<int>(1);
    std::weak_ptr<int> payloadAlive = payload;
    WeakMap<std::shared_ptr<int>> map;
    {
        auto shortLived = std::make_shared<Token>();
        map.set(shortLived, std::move(payload));
    }
    std::vector<std::shared_ptr<Token>> keys;
    for (int i = 0; i < 16; ++i) {
        keys.push_back(std::make_shared<Token>());
        map.set(keys.back(), nullptr);
    }
    EXPECT_TRUE(payloadAlive.expired());
}
