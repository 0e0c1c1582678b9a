#include "foundation/utils/ArrayList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using foundation::utils::ArrayList;
using foundation::utils::IIndexable;
using platform::core::Variant;

namespace {

struct Clip : IIndexable {
    explicit Clip(std::string n) : name(std::move(n)) {}
    uint32_t index() const override { return m_index; }
    void setIndex(uint32_t value) override { m_index = value; }
    std::string name;
    uint32_t m_index = 999;
};

using ClipPtr = std::shared_ptr<Clip>;

ClipPtr clip(const std::string& name)
{
    return std::make_shared<Clip>(name);
}

// Names in list order, each with the index it holds.
std::vector<std::string> described(const ArrayList<ClipPtr>& list)
{
    std::vector<std::string> out;
    for (const auto& c : list)
        out.push_back(c->name + std::to_string(c->index()));
    return out;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(ArrayList, KeepsIndexesEqualToPositions)
{
    auto a = clip("a"), b = clip("b"), c = clip("c");
    ArrayList<ClipPtr> list{a, b};
    EXPECT_EQ(described(list), (Names{"a0", "b1"}));

    list.addItemAt(c, 0);
    EXPECT_EQ(described(list), (Names{"c0", "a1", "b2"}));

    EXPECT_EQ(list.removeItemAt(0), c);
    EXPECT_EQ(described(list), (Names{"a0", "b1"}));

    auto d = clip("d");
    list.addItem(d);
    EXPECT_EQ(list.removeItemAt(1), b);
    EXPECT_EQ(described(list), (Names{"a0", "d1"}));

    auto e = clip("e");
    EXPECT_EQ(list.setItemAt(e, 1), e);  // the new item, not the replaced one
    EXPECT_EQ(described(list), (Names{"a0", "e1"}));

    list.addAll({clip("f"), clip("g")});
    EXPECT_EQ(described(list), (Names{"a0", "e1", "f2", "g3"}));
}

TEST(ArrayList, OutOfRangePositionsChangeNothing)
{
    auto a = clip("a"), b = clip("b");
    ArrayList<ClipPtr> list{a, b};

    list.addItemAt(clip("x"), 3);  // beyond the length
    EXPECT_EQ(list.removeItemAt(-1), nullptr);
    EXPECT_EQ(list.removeItemAt(2), nullptr);
    EXPECT_EQ(list.removeItem(clip("stranger")), nullptr);
    auto y = clip("y");
    EXPECT_EQ(list.setItemAt(y, 2), y);
    EXPECT_EQ(y->index(), 999u);
    EXPECT_EQ(list.getItemAt(2), nullptr);
    EXPECT_EQ(described(list), (Names{"a0", "b1"}));

    list.addItemAt(clip("z"), 2);  // at the length: appended
    EXPECT_EQ(described(list), (Names{"a0", "b1", "z2"}));

    EXPECT_EQ(list.removeItem(b), b);
    EXPECT_EQ(described(list), (Names{"a0", "z1"}));
    EXPECT_EQ(list.getItemIndex(b), -1);
}

TEST(ArrayList, PlainValuesUseIdentityAndAreNotRenumbered)
{
    ArrayList<> list{Variant(1), Variant("1"), Variant(2.0)};
    EXPECT_EQ(list.getItemIndex(Variant("1")), 1);
    EXPECT_EQ(list.getItemIndex(Variant(2)), 2);  // int 2 and number 2 are the same number
    EXPECT_EQ(list.getItemIndex(Variant(true)), -1);
    EXPECT_TRUE(list.getItemAt(7).isUndefined());

    Variant object = Variant::object({{"a", 1}});
    list.addItemAt(object, 0);
    EXPECT_EQ(list.getItemIndex(Variant::object({{"a", 1}})), -1);  // another object
    EXPECT_EQ(list.getItemIndex(object), 0);
}

TEST(ArrayList, CursorWalksAndStopsAtTheEnds)
{
    ArrayList<> list{Variant("a"), Variant("b"), Variant("c")};
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_TRUE(list.current().isUndefined());
    EXPECT_TRUE(list.hasNext());
    EXPECT_FALSE(list.hasPrevious());
    EXPECT_EQ(list.next(), Variant("a"));
    EXPECT_EQ(list.next(), Variant("b"));
    EXPECT_EQ(list.previous(), Variant("a"));
    EXPECT_TRUE(list.previous().isUndefined());
    EXPECT_EQ(list.currentIndex(), 0);

    EXPECT_EQ(list.last(), Variant("c"));
    EXPECT_FALSE(list.hasNext());
    EXPECT_TRUE(list.next().isUndefined());
    EXPECT_EQ(list.currentIndex(), 2);

    list.setCurrentIndex(3);  // ignored
    list.setCurrentIndex(-1);  // ignored
    EXPECT_EQ(list.currentIndex(), 2);
    list.setCurrentIndex(1);
    EXPECT_EQ(list.current(), Variant("b"));

    // Other operations leave the cursor where it is.
    list.addItemAt(Variant("x"), 0);
    list.removeItemAt(3);
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(list.current(), Variant("a"));

    ArrayList<> empty;
    EXPECT_FALSE(empty.hasNext());
    EXPECT_TRUE(empty.first().isUndefined());
    EXPECT_TRUE(empty.last().isUndefined());
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(ArrayList, RemoveAndInsertAtTheCursor)
{
    auto a = clip("a"), b = clip("b"), c = clip("c");
    ArrayList<ClipPtr> list{a, b, c};

    list.last();
    EXPECT_EQ(list.remove(), c);  // the cursor steps back to the new last item
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(list.current(), b);

    auto x = clip("x");
    list.insertItem(x);  // before the current item; the cursor then points at it
    EXPECT_EQ(list.current(), x);
    EXPECT_EQ(described(list), (Names{"a0", "x1", "b2"}));

    auto y = clip("y");
    EXPECT_EQ(list.setItem(y), y);
    EXPECT_EQ(described(list), (Names{"a0", "y1", "b2"}));

    ArrayList<ClipPtr> one{a};
    one.first();
    EXPECT_EQ(one.remove(), a);
    EXPECT_EQ(one.currentIndex(), -1);
    EXPECT_EQ(one.length(), 0u);
    EXPECT_EQ(one.remove(), nullptr);
}

TEST(ArrayList, OneCursorIsSharedByEveryWalker)
{
    ArrayList<> list{Variant(1), Variant(2), Variant(3)};
    auto& walkerA = list.iterator();
    auto& walkerB = list.iterator();
    walkerA.next();
    walkerA.next();
    EXPECT_EQ(walkerB.current(), Variant(2));
    walkerB.first();
    EXPECT_EQ(walkerA.next(), Variant(2));
}

// Indexable objects held as dynamic values are numbered like the others, in every way the list changes.
TEST(ArrayList, DynamicValuesHoldingIndexableItemsAreNumberedToo)
{
    foundation::utils::IndexableVariants::add<Clip>();
    auto a = clip("a"), b = clip("b"), c = clip("c");
    ArrayList<Variant> list{Variant::native(a), Variant(7), Variant::native(b)};
    EXPECT_EQ(a->index(), 0u);
    EXPECT_EQ(b->index(), 2u);
    list.addItemAt(Variant::native(c), 0);
    EXPECT_EQ(c->index(), 0u);
    EXPECT_EQ(a->index(), 1u);
    EXPECT_EQ(b->index(), 3u);
    list.removeItemAt(1);
    EXPECT_EQ(b->index(), 2u);
    list.setItemAt(Variant::native(a), 1);
    EXPECT_EQ(a->index(), 1u);
}
