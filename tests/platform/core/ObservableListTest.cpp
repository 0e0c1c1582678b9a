#include "platform/core/CollectionEvent.h"
#include "platform/core/Error.h"
#include "platform/core/ObservableList.h"
#include "platform/core/PropertyChangeEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using platform::core::CollectionEvent;
using platform::core::ObservableList;
using platform::core::PropertyChangeEvent;
using platform::core::Variant;

namespace {

// Records every "listChange" as "kind@location:items".
class Recorder {
public:
    explicit Recorder(ObservableList& list)
    {
        list.addEventListener(CollectionEvent::COLLECTION_CHANGE, [this](CollectionEvent& e) {
            std::string text = e.kind() + "@" + std::to_string(e.location()) + ":";
            for (const auto& item : e.items()) {
                if (auto change = item.asNative<PropertyChangeEvent>())
                    text += change->oldValue().toString() + ">" + change->newValue().toString();
                else
                    text += item.toString();
                text += ";";
            }
            seen.push_back(text);
        });
    }
    std::vector<std::string> take() { return std::exchange(seen, {}); }

    std::vector<std::string> seen;
};

std::string shown(const ObservableList& list)
{
    return Variant::array(list.toArray()).toString();
}

bool isEven(const Variant& v)
{
    return v.toInt() % 2 == 0;
}

}  // namespace

TEST(ObservableList, AnnouncesEachChange)
{
    ObservableList list;
    Recorder rec(list);
    list.addItem("a");
    list.addItem("c");
    list.addItemAt("b", 1);
    list.addItemAt("z", 3);
    EXPECT_EQ(shown(list), "a,b,c,z");
    EXPECT_EQ(list.setItemAt("Z", 3), Variant("z"));
    EXPECT_EQ(list.removeItemAt(0), Variant("a"));
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"add@0:a;", "add@1:c;", "add@1:b;", "add@3:z;",
                              "replace@3:z>Z;", "remove@0:a;"}));
    EXPECT_EQ(shown(list), "b,c,Z");
    EXPECT_EQ(list.length(), 3);
    EXPECT_EQ(list.getItemAt(2), Variant("Z"));

    list.removeAll();
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"reset@-1:"}));
    EXPECT_EQ(list.length(), 0);

    list.setSource({1, 2});
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"reset@-1:"}));
    EXPECT_EQ(shown(list), "1,2");
}

TEST(ObservableList, RejectsPositionsOutOfRange)
{
    ObservableList list({"a"});
    Recorder rec(list);
    EXPECT_THROW(list.getItemAt(1), platform::Error);
    EXPECT_THROW(list.getItemAt(-1), platform::Error);
    EXPECT_THROW(list.addItemAt("x", 2), platform::Error);
    EXPECT_THROW(list.setItemAt("x", 1), platform::Error);
    EXPECT_THROW(list.removeItemAt(1), platform::Error);
    EXPECT_TRUE(rec.seen.empty());
    EXPECT_EQ(shown(list), "a");
}

TEST(ObservableList, FindsItemsByStrictEquality)
{
    Variant record = Variant::object({{"id", 1}});
    ObservableList list({1, "1", record});
    EXPECT_EQ(list.getItemIndex(1.0), 0);
    EXPECT_EQ(list.getItemIndex("1"), 1);
    EXPECT_EQ(list.getItemIndex(record), 2);
    EXPECT_EQ(list.getItemIndex(Variant::object({{"id", 1}})), -1);
    EXPECT_EQ(list.getItemIndex(true), -1);
    EXPECT_TRUE(list.contains(record));
}

TEST(ObservableList, FilterAppliesAtRefresh)
{
    ObservableList list({1, 2, 3, 4, 5, 6});
    Recorder rec(list);
    list.setFilterFunction(isEven);
    EXPECT_EQ(list.length(), 6) << "not applied before refresh";
    list.refresh();
    EXPECT_EQ(shown(list), "2,4,6");
    EXPECT_EQ(list.getItemAt(1), Variant(4));
    EXPECT_EQ(list.getItemIndex(6), 2);
    EXPECT_EQ(list.getItemIndex(3), -1);

    list.addItem(7);            // hidden: kept in the source, not announced
    list.addItem(8);            // shown at the end
    list.addItemAt(10, 1);      // before the shown 4, so after 3 in the source
    list.setItemAt(9, 0);       // 2 -> 9 leaves the view
    EXPECT_EQ(list.removeItemAt(0), Variant(10));
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"refresh@-1:", "add@3:8;", "add@1:10;", "remove@0:2;",
                              "remove@0:10;"}));
    EXPECT_EQ(shown(list), "4,6,8");
    EXPECT_EQ(Variant::array(list.source()).toString(), "1,9,3,4,5,6,7,8");

    list.removeAll();
    EXPECT_EQ(list.length(), 0);
    EXPECT_EQ(Variant::array(list.source()).toString(), "1,9,3,5,7") << "hidden items stay";

    list.setFilterFunction(nullptr);
    list.refresh();
    EXPECT_EQ(shown(list), "1,9,3,5,7");
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"reset@-1:", "refresh@-1:"}));
}

TEST(ObservableList, SortsInPlaceByNumericKey)
{
    auto shape = [](const char* name, double z) { return Variant::object({{"name", name}, {"Z", z}}); };
    ObservableList list({shape("c", 2), shape("n", std::numeric_limits<double>::quiet_NaN()), shape("a", 0),
        shape("b", 2), shape("d", 1)});
    Recorder rec(list);
    auto byZ = [](const Variant& v) { return v.get("Z").toNumber(); };
    list.sortByNumericKey(byZ);
    std::string names;
    for (const auto& item : list.toArray())
        names += item.get("name").asString();
    EXPECT_EQ(names, "adcbn") << "ascending, stable, NaN last";
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"refresh@-1:"}));

    list.sortByNumericKey(byZ);
    EXPECT_TRUE(rec.seen.empty()) << "an unchanged order is not announced";
}

TEST(ObservableList, SortKeepsTheFilteredView)
{
    ObservableList list({6, 1, 4, 3, 2});
    list.setFilterFunction(isEven);
    list.refresh();
    list.sortByNumericKey([](const Variant& v) { return v.toNumber(); });
    EXPECT_EQ(shown(list), "2,4,6");
    EXPECT_EQ(Variant::array(list.source()).toString(), "1,2,3,4,6");
}

TEST(ObservableList, AnnouncesItemUpdatesAtTheirPosition)
{
    Variant a = Variant::object({{"state", "queued"}});
    Variant b = Variant::object({{"state", "queued"}});
    ObservableList list({a, b});
    Recorder rec(list);
    b.set("state", "sent");
    list.itemUpdated(b, "state", "queued", "sent");
    list.itemUpdated(Variant::object());
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"update@1:queued>sent;", "update@-1:undefined>undefined;"}));
}

TEST(ObservableList, CollectionEventCopiesKeepEverything)
{
    auto original = CollectionEvent::make(CollectionEvent::MOVE, 3, {"x", 2}, 1);
    auto copy = std::static_pointer_cast<CollectionEvent>(original->clone());
    EXPECT_EQ(copy->type(), "listChange");
    EXPECT_EQ(copy->kind(), "move");
    EXPECT_EQ(copy->location(), 3);
    EXPECT_EQ(copy->oldLocation(), 1);
    ASSERT_EQ(copy->items().size(), 2u);
    EXPECT_EQ(copy->items()[0], Variant("x"));
    EXPECT_FALSE(copy->bubbles());
}
