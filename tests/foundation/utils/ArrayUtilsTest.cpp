#include "foundation/utils/ArrayUtils.h"
#include "foundation/utils/DictionaryUtils.h"

#include "platform/core/Reflection.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using foundation::utils::ArrayUtils;
using foundation::utils::DictionaryUtils;
using platform::core::ClassDescriptor;
using platform::core::Reflectable;
using platform::core::ReflectedClass;
using platform::core::Reflection;
using platform::core::Variant;
using Array = Variant::Array;

namespace {

// Structural comparison keeps kinds apart: 1 and "1" differ.
void expectList(const Array& actual, const Array& expected)
{
    EXPECT_TRUE(Variant::deepEquals(Variant::array(actual), Variant::array(expected)))
        << Variant::array(actual).toDebugString() << " vs " << Variant::array(expected).toDebugString();
}

class Shape : public Reflectable {
    PLATFORM_CLASS_NAME("tests.utils::Shape")
public:
    std::string name;
    const ClassDescriptor& descriptor() const override { return staticDescriptor(); }
    static const ClassDescriptor& staticDescriptor()
    {
        static const ClassDescriptor d = ReflectedClass<Shape>().variable("name", &Shape::name).build();
        return d;
    }
};

class Circle : public Shape {
    PLATFORM_CLASS_NAME("tests.utils::Circle", Shape)
public:
    const ClassDescriptor& descriptor() const override { return staticDescriptor(); }
    static const ClassDescriptor& staticDescriptor()
    {
        static const ClassDescriptor d = ReflectedClass<Circle>(&Shape::staticDescriptor()).build();
        return d;
    }
};

}  // namespace

TEST(ArrayUtils, SetOperationsFollowTheirEqualities)
{
    expectList(ArrayUtils::intersection({1, 2}, {2, 2}), {2, 2});
    expectList(ArrayUtils::intersection({1}, {"1"}), {1});  // equal with conversion, a's element kept
    expectList(ArrayUtils::intersection({1, 2}, {}), {});

    expectList(ArrayUtils::union_({1, 1}, {1, 2, 2}), {1, 1, 2});
    expectList(ArrayUtils::union_({1}, {"1"}), {1, "1"});  // identity: a text is not the number

    expectList(ArrayUtils::difference({1, 1, 2}, {1}), {1, 2});
    expectList(ArrayUtils::difference({1, 2}, {"1", 3}), {1, 2});

    expectList(ArrayUtils::uniqueSort({3, 1, 3, 2}), {3, 1, 2});

    Variant object = Variant::object({{"a", 1}});
    Variant twin = Variant::object({{"a", 1}});
    auto unique = ArrayUtils::uniqueSort({object, object, twin});
    ASSERT_EQ(unique.size(), 2u);  // repeats are identical objects, not equal ones
    EXPECT_EQ(unique[0], object);
    EXPECT_EQ(unique[1], twin);

    Array a{1, 2};
    ArrayUtils::difference(a, {1});
    expectList(a, {1, 2});  // arguments untouched
}

TEST(ArrayUtils, ItemsByPropertyValuePathAndCase)
{
    Variant lower = Variant::object({{"value", "abc"}});
    Variant upper = Variant::object({{"value", "ABC"}});
    Variant nested = Variant::object({{"entry", Variant::object({{"value", "abc"}})}});
    Array list{lower, upper, nested, Variant("abc"), Variant()};

    auto found = ArrayUtils::getItemsByPropertyValue(list, "value", "ABC", false);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], lower);  // the value is lower-cased, the elements are not

    found = ArrayUtils::getItemsByPropertyValue(list, "value", "ABC");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], upper);

    found = ArrayUtils::getItemsByPropertyValue(list, "entry.value", "abc");
    ASSERT_EQ(found.size(), 2u);  // the missing "entry" step of lower is skipped
    EXPECT_EQ(found[0], lower);
    EXPECT_EQ(found[1], nested);

    found = ArrayUtils::getItemsByPropertyValue(list, "value", "abc", true, true);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], upper);
}

TEST(ArrayUtils, ItemsByPropertyAndByClass)
{
    auto shape = std::make_shared<Shape>();
    shape->name = "square";
    auto circle = std::make_shared<Circle>();
    circle->name = "round";
    Variant record = Variant::typedObject("tests.utils::Shape", {{"name", "record"}});
    Array list{Reflection::wrap(shape), Reflection::wrap(circle), Variant::object({{"name", "plain"}}), record, 5};

    expectList(ArrayUtils::getItemsByProperty(list, "name"), {"square", "round", "plain", "record", Variant()});

    auto shapes = ArrayUtils::getItemsByClass(list, Shape::staticClassInfo());
    ASSERT_EQ(shapes.size(), 3u);  // subclasses included
    EXPECT_EQ(Reflection::unwrap(shapes[1]), circle);
    EXPECT_EQ(shapes[2], record);

    auto exact = ArrayUtils::getItemsByClass(list, Shape::staticClassInfo(), true);
    ASSERT_EQ(exact.size(), 2u);
    EXPECT_EQ(Reflection::unwrap(exact[0]), shape);
    EXPECT_EQ(exact[1], record);

    EXPECT_EQ(ArrayUtils::getItemsByClass(list, Circle::staticClassInfo()).size(), 1u);
}

TEST(DictionaryUtils, CountsKeys)
{
    EXPECT_EQ(DictionaryUtils::length(std::map<std::string, int>{{"a", 1}, {"b", 2}}), 2u);
    EXPECT_EQ(DictionaryUtils::length(Variant::object({{"a", 1}})), 1u);
    EXPECT_EQ(DictionaryUtils::length(Variant::object()), 0u);
}
