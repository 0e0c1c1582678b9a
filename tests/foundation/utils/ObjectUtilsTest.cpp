#include "foundation/utils/ObjectUtils.h"

#include "platform/core/Reflection.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using foundation::utils::ObjectUtils;
using platform::core::ClassDescriptor;
using platform::core::Reflectable;
using platform::core::ReflectedClass;
using platform::core::Reflection;
using platform::core::Variant;

namespace {

// A highlight setting: two variables, a read-write, a read-only and a write-only property.
class Highlight : public Reflectable {
    PLATFORM_CLASS_NAME("tests.utils::Highlight")
public:
    double color = 0;
    std::string label;
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha) { m_alpha = alpha; }
    double area() const { return m_area; }
    void setSecret(const std::string& secret) { m_secret = secret; }
    const std::string& secret() const { return m_secret; }

    double m_alpha = 1;
    double m_area = 0;
    std::string m_secret;

    const ClassDescriptor& descriptor() const override { return staticDescriptor(); }
    static const ClassDescriptor& staticDescriptor()
    {
        static const ClassDescriptor d = ReflectedClass<Highlight>()
                                             .variable("color", &Highlight::color)
                                             .variable("label", &Highlight::label)
                                             .property("alpha", &Highlight::alpha, &Highlight::setAlpha)
                                             .readOnly("area", &Highlight::area)
                                             .writeOnly("secret", &Highlight::setSecret)
                                             .build();
        return d;
    }
};

// Same fields, another class.
class Glow : public Reflectable {
    PLATFORM_CLASS_NAME("tests.utils::Glow")
public:
    double color = 0;
    std::string label;
    const ClassDescriptor& descriptor() const override { return staticDescriptor(); }
    static const ClassDescriptor& staticDescriptor()
    {
        static const ClassDescriptor d =
            ReflectedClass<Glow>().variable("color", &Glow::color).variable("label", &Glow::label).build();
        return d;
    }
};

// Made only with an argument.
class Framed : public Reflectable {
    PLATFORM_CLASS_NAME("tests.utils::Framed")
public:
    explicit Framed(int width) : width(width) {}
    int32_t width;
    const ClassDescriptor& descriptor() const override { return staticDescriptor(); }
    static const ClassDescriptor& staticDescriptor()
    {
        static const ClassDescriptor d = ReflectedClass<Framed>().variable("width", &Framed::width).build();
        return d;
    }
};

// Its setter throws once the value is negative.
class Picky : public Reflectable {
    PLATFORM_CLASS_NAME("tests.utils::Picky")
public:
    double first = 0;
    double last = 0;
    double checked() const { return m_checked; }
    void setChecked(double value)
    {
        if (value < 0)
            throw std::runtime_error("negative");
        m_checked = value;
    }
    double m_checked = 0;
    const ClassDescriptor& descriptor() const override { return staticDescriptor(); }
    static const ClassDescriptor& staticDescriptor()
    {
        static const ClassDescriptor d = ReflectedClass<Picky>()
                                             .variable("first", &Picky::first)
                                             .property("checked", &Picky::checked, &Picky::setChecked)
                                             .variable("last", &Picky::last)
                                             .build();
        return d;
    }
};

std::shared_ptr<Highlight> highlight(double color, const std::string& label, double alpha)
{
    auto h = std::make_shared<Highlight>();
    h->color = color;
    h->label = label;
    h->m_alpha = alpha;
    h->m_area = 7;
    return h;
}

}  // namespace

TEST(ObjectUtils, CloneCopiesVariablesAndReadWriteProperties)
{
    auto original = highlight(0xFF0000, "red", 0.5);
    original->m_secret = "kept";
    Variant copy = ObjectUtils::clone(Reflection::wrap(original));

    auto cloned = std::dynamic_pointer_cast<Highlight>(Reflection::unwrap(copy));
    ASSERT_TRUE(cloned);
    EXPECT_NE(cloned, original);
    EXPECT_EQ(cloned->color, 0xFF0000);
    EXPECT_EQ(cloned->label, "red");
    EXPECT_EQ(cloned->alpha(), 0.5);
    EXPECT_EQ(cloned->area(), 0);        // read-only: not copied
    EXPECT_EQ(cloned->secret(), "");     // write-only: not copied

    auto framed = std::make_shared<Framed>(3);
    Variant same = Reflection::wrap(framed);
    EXPECT_TRUE(ObjectUtils::newSibling(same).isUndefined());
    EXPECT_EQ(Reflection::unwrap(ObjectUtils::clone(same)), framed);  // the object itself
    EXPECT_TRUE(ObjectUtils::newSibling(Variant()).isUndefined());
}

TEST(ObjectUtils, ClonesPlainObjectsAndRecordsShallowly)
{
    Variant inner = Variant::array({1, 2});
    Variant plain = Variant::object({{"id", 4}, {"items", inner}});
    Variant copy = ObjectUtils::clone(plain);
    EXPECT_FALSE(Variant::strictEquals(copy, plain));
    EXPECT_TRUE(Variant::deepEquals(copy, plain));
    EXPECT_TRUE(Variant::strictEquals(copy.get("items"), inner));  // shared, not copied

    Variant record = Variant::typedObject("tests.utils::Connection", {{"name", "vimeo"}, {"enabled", true}});
    Variant recordCopy = ObjectUtils::clone(record);
    EXPECT_EQ(recordCopy.asObject().className(), "tests.utils::Connection");
    EXPECT_TRUE(Variant::deepEquals(recordCopy, record));
}

TEST(ObjectUtils, CopyData)
{
    // A plain source copies every field, onto a plain or a reflected destination.
    Variant destination = Variant::object({{"kept", 1}});
    Variant result = ObjectUtils::copyData(Variant::object({{"a", "x"}, {"b", 2}}), destination);
    EXPECT_TRUE(Variant::strictEquals(result, destination));
    EXPECT_TRUE(Variant::deepEquals(destination, Variant::object({{"kept", 1}, {"a", "x"}, {"b", 2}})));

    auto target = highlight(0, "", 1);
    ObjectUtils::copyData(Variant::object({{"label", "blue"}, {"area", 99}, {"unknown", 1}}), Reflection::wrap(target));
    EXPECT_EQ(target->label, "blue");
    EXPECT_EQ(target->area(), 7);  // read-only destination member stays

    // A text or number source is the result; the destination is not touched.
    Variant untouched = Variant::object();
    EXPECT_EQ(ObjectUtils::copyData("text", untouched), Variant("text"));
    EXPECT_EQ(ObjectUtils::copyData(3.5, untouched), Variant(3.5));
    EXPECT_EQ(untouched.asObject().size(), 0u);
    EXPECT_EQ(ObjectUtils::clone("text"), Variant("text"));

    // Absent on either side gives undefined.
    EXPECT_TRUE(ObjectUtils::copyData(Variant(), untouched).isUndefined());
    EXPECT_TRUE(ObjectUtils::copyData(untouched, Variant::null()).isUndefined());

    // A class instance copies only the members the destination has.
    auto source = highlight(5, "five", 0.25);
    Variant glowValue = Reflection::wrap(std::make_shared<Glow>());
    ObjectUtils::copyData(Reflection::wrap(source), glowValue);
    auto glow = std::dynamic_pointer_cast<Glow>(Reflection::unwrap(glowValue));
    EXPECT_EQ(glow->color, 5);
    EXPECT_EQ(glow->label, "five");

    // A failure stops the copy; what was copied stays.
    auto picky = std::make_shared<Picky>();
    Variant pickyValue = Reflection::wrap(picky);
    result = ObjectUtils::copyData(Variant::object({{"first", 1}, {"checked", -1}, {"last", 2}}), pickyValue);
    EXPECT_EQ(Reflection::unwrap(result), picky);
    EXPECT_EQ(picky->first, 1);
    EXPECT_EQ(picky->last, 0);
}

TEST(ObjectUtils, EqualityByProperties)
{
    auto a = highlight(1, "one", 0.5);
    auto b = highlight(1, "one", 0.5);
    b->m_area = 100;  // read-only: not compared
    EXPECT_TRUE(ObjectUtils::areObjectsEqualByProperties(Reflection::wrap(a), Reflection::wrap(b)));

    b->m_alpha = 0.75;
    EXPECT_FALSE(ObjectUtils::areObjectsEqualByProperties(Reflection::wrap(a), Reflection::wrap(b)));

    auto glow = std::make_shared<Glow>();
    glow->color = 1;
    glow->label = "one";
    auto sameFields = highlight(1, "one", 1);
    EXPECT_FALSE(ObjectUtils::areObjectsEqualByProperties(Reflection::wrap(sameFields), Reflection::wrap(glow)));

    // Conversion: the number 1 equals the text "1".
    Variant first = Variant::typedObject("tests.utils::Row", {{"id", 1}});
    Variant second = Variant::typedObject("tests.utils::Row", {{"id", "1"}});
    EXPECT_TRUE(ObjectUtils::areObjectsEqualByProperties(first, second));

    // Plain objects are never compared field by field.
    EXPECT_TRUE(ObjectUtils::areObjectsEqualByProperties(Variant::object({{"x", 1}}), Variant::object({{"x", 2}})));
    EXPECT_FALSE(ObjectUtils::areObjectsEqualByProperties(Variant::object(), first));
}
