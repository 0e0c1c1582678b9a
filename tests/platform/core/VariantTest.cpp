/*
 * Pins down the behaviour of the dynamic value type Variant: which kind a C++ value becomes, how
 * kinds convert to boolean, number and text, and when two values are equal. Many tests walk a
 * table of cases and attach toDebugString() to a failure, so a broken row names itself. EXPECT_EQ
 * on two Variants uses strict equality, which means identity for containers, while deepEquals
 * compares content. Containers are held by reference, so tests that build a cycle break it again
 * before they end. Later tests cover deep copies, shared field names, text limits and threads.
 */
#include "platform/core/Error.h"
#include "platform/core/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// This binary does not link the xml module; a stand-in document lets the hooks be exercised.
namespace platform::xml {
// Carries nothing but its text, so a text hook can return that member and a clone hook can build a
// second document from it.
class XMLDocument {
public:
    explicit XMLDocument(std::string text) : text(std::move(text)) {}
    std::string text;
};
}  // namespace platform::xml

using platform::core::Variant;
using Kind = platform::core::Variant::Kind;

namespace {

// NaN is unequal to itself, so a table that expects it needs std::isnan instead of EXPECT_EQ.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

struct Base1 {
    virtual ~Base1() = default;
    int a = 1;
};
struct Base2 {
    virtual ~Base2() = default;
    int b = 2;
};
// Both bases have data, so they cannot start at the same address, and casting a Both pointer to
// one of them can change the pointer's value. The native identity test depends on this layout.
struct Both : Base1, Base2 {};

}  // namespace

TEST(Variant, ConstructorsPickTheKind)
{
    struct Case {
        Variant value;
        Kind kind;
    };
    // The value decides the kind of a 64-bit integer, not its type: int64_t 7 fits 32 bits and
    // becomes INT, while 2^40 does not and becomes NUMBER. Unsigned values split the same way,
    // with 3 as UINT and 2^33 as NUMBER. Null pointers of each sort shown here collapse to
    // NULL_VALUE, so no STRING, NATIVE or XML value is made from them.
    const std::vector<Case> cases = {
        {Variant(), Kind::UNDEFINED},
        {Variant(nullptr), Kind::NULL_VALUE},
        {Variant(static_cast<const char*>(nullptr)), Kind::NULL_VALUE},
        {Variant(true), Kind::BOOLEAN},
        {Variant(5), Kind::INT},
        {Variant(-5), Kind::INT},
        {Variant(5u), Kind::UINT},
        {Variant(5.0), Kind::NUMBER},
        {Variant(2.5f), Kind::NUMBER},
        {Variant(int64_t{7}), Kind::INT},
        {Variant(int64_t{1} << 40), Kind::NUMBER},
        {Variant(std::size_t{3}), Kind::UINT},
        {Variant(uint64_t{1} << 33), Kind::NUMBER},
        {Variant("text"), Kind::STRING},
        {Variant(std::string("text")), Kind::STRING},
        {Variant(std::string_view("text")), Kind::STRING},
        {Variant::date(0), Kind::DATE},
        {Variant::array(), Kind::ARRAY},
        {Variant::list(), Kind::LIST},
        {Variant::object(), Kind::OBJECT},
        {Variant::bytes({1, 2}), Kind::BYTES},
        {Variant::native(std::make_shared<int>(1)), Kind::NATIVE},
        {Variant::native(std::shared_ptr<int>()), Kind::NULL_VALUE},
        {Variant::xml(nullptr), Kind::NULL_VALUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.kind(), c.kind) << c.value.toDebugString();
    // 2^40 is a power of two, so a double holds it exactly and the comparison needs no tolerance.
    EXPECT_EQ(Variant(int64_t{1} << 40).asNumber(), 1099511627776.0);
    // isNumber() spans the kinds INT, UINT and NUMBER. Numeric text stays outside, although
    // toNumber() would convert it.
    EXPECT_TRUE(Variant(5u).isNumber());
    EXPECT_TRUE(Variant(5).isNumber());
    EXPECT_FALSE(Variant("5").isNumber());
}

TEST(Variant, ToBooleanCountsOnlyTheFalsyValuesAsFalse)
{
    // Both zeros, NaN and the empty text count as false along with undefined, null and false.
    for (const Variant& falsy : {Variant(), Variant(nullptr), Variant(false), Variant(0), Variant(0u), Variant(0.0),
             Variant(-0.0), Variant(NaN), Variant("")})
        EXPECT_FALSE(falsy.toBoolean()) << falsy.toDebugString();
    // Text is judged by whether it is empty, not by what it spells, so "0" and "false" are true.
    // Empty containers and the date at time 0 are true as well, since their content plays no part.
    for (const Variant& truthy : {Variant(true), Variant(-1), Variant(0.5), Variant("0"), Variant("false"),
             Variant::array(), Variant::object(), Variant::date(0), Variant::bytes()})
        EXPECT_TRUE(truthy.toBoolean()) << truthy.toDebugString();
}

TEST(Variant, ToNumberFollowsTheWholeTextRule)
{
    struct Case {
        Variant value;
        double expected;
    };
    // The whole text has to be a number once outer blanks are dropped: "57x" gives NaN, not 57,
    // and empty text gives 0. Array results agree with reading the array's text as a number: {5}
    // is "5" and gives 5, an empty array is "" and gives 0, and {1, 2} is "1,2" and gives NaN.
    const std::vector<Case> cases = {
        {Variant(), NaN},
        {Variant(nullptr), 0},
        {Variant(true), 1},
        {Variant(false), 0},
        {Variant(4294967295u), 4294967295.0},
        {Variant(" 12.5 "), 12.5},
        {Variant(""), 0},
        {Variant("0x1F"), 31},
        {Variant("1e3"), 1000},
        {Variant("57x"), NaN},
        {Variant::date(1500), 1500},
        {Variant::array({5}), 5},
        {Variant::array(), 0},
        {Variant::array({1, 2}), NaN},
        {Variant::object(), NaN},
    };
    for (const auto& c : cases) {
        double got = c.value.toNumber();
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(got)) << c.value.toDebugString() << " gave " << got;
        else
            EXPECT_EQ(got, c.expected) << c.value.toDebugString();
    }
}

TEST(Variant, ToIntAndToUintTruncateAndWrap)
{
    struct Case {
        Variant value;
        int32_t asInt;
        uint32_t asUint;
    };
    // The fraction is dropped toward zero, then the result wraps modulo 2^32. 4294967301 is 2^32 +
    // 5 and gives 5; -1.9 becomes -1, which reads as 4294967295 unsigned; 2147483648 is 2^31,
    // which as a signed value is INT32_MIN. NaN and the infinities give 0, and so does 1e300,
    // because a double that large is a multiple of 2^32. Text passes through its number first, so
    // "abc" is NaN and then 0.
    const std::vector<Case> cases = {
        {Variant(NaN), 0, 0},
        {Variant(INF), 0, 0},
        {Variant(-INF), 0, 0},
        {Variant(-1.9), -1, 4294967295u},
        {Variant(1.9), 1, 1},
        {Variant(-1), -1, 4294967295u},
        {Variant(4294967295u), -1, 4294967295u},
        {Variant(2147483648.0), INT32_MIN, 2147483648u},
        {Variant(4294967296.5), 0, 0},
        {Variant(4294967301.0), 5, 5},
        {Variant(-4294967297.0), -1, 4294967295u},
        {Variant(1e300), 0, 0},
        {Variant("3.7"), 3, 3},
        {Variant("abc"), 0, 0},
        {Variant(), 0, 0},
        {Variant(true), 1, 1},
    };
    for (const auto& c : cases) {
        // The two results are the same 32 bits, read once as signed and once as unsigned.
        EXPECT_EQ(c.value.toInt(), c.asInt) << c.value.toDebugString();
        EXPECT_EQ(c.value.toUint(), c.asUint) << c.value.toDebugString();
    }
}

TEST(Variant, ToStringUsesTheRuntimeForms)
{
    // Null and undefined elements print as nothing but keep their commas, and the inner array is
    // joined in without brackets, which gives "1,,a,2,3,,0.5".
    Variant nested = Variant::array({1, nullptr, "a", Variant::array({2, 3}), Variant(), 0.5});
    struct Case {
        Variant value;
        std::string expected;
    };
    // A null inside an array prints as nothing, but on its own it prints "null". A typed object
    // shows just the part of its class name after "::", negative zero loses its sign, and bytes
    // are read as characters. Date rows cover a leap day in a century year and a time before 1970,
    // where -1000 ms must step back into the previous day.
    const std::vector<Case> cases = {
        {Variant(), "undefined"},
        {Variant(nullptr), "null"},
        {Variant(true), "true"},
        {Variant(-5), "-5"},
        {Variant(4294967295u), "4294967295"},
        {Variant(0.1), "0.1"},
        {Variant(-0.0), "0"},
        {Variant(800.0), "800"},
        {Variant(1e21), "1e+21"},
        {Variant(NaN), "NaN"},
        {Variant(-INF), "-Infinity"},
        {Variant("é"), "é"},
        {nested, "1,,a,2,3,,0.5"},
        {Variant::list({"x", "y"}), "x,y"},
        {Variant::object({{"a", 1}}), "[object Object]"},
        {Variant::typedObject("services.rpc::UserVO"), "[object UserVO]"},
        {Variant::bytes({'h', 'i'}), "hi"},
        {Variant::date(0), "Thu Jan 1 00:00:00 GMT+0000 1970"},
        {Variant::date(951782400000.0), "Tue Feb 29 00:00:00 GMT+0000 2000"},
        {Variant::date(-1000), "Wed Dec 31 23:59:59 GMT+0000 1969"},
        {Variant::date(NaN), "Invalid Date"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.toString(), c.expected) << c.value.toDebugString();

    // The array holds 1 and then itself. The inner occurrence prints as nothing, so the text ends
    // after the comma instead of recursing forever.
    Variant cyclic = Variant::array({1});
    cyclic.push(cyclic);
    EXPECT_EQ(cyclic.toString(), "1,");
    cyclic.asArray().clear();  // reference cycles are not collected
}

TEST(Variant, StrictEqualityComparesValuesAndIdentities)
{
    Variant array = Variant::array({1});
    // Copying a Variant that holds a container copies the reference, so this one is identical to
    // array, while a fresh array with the same content is not.
    Variant sameArray = array;
    struct Case {
        Variant a;
        Variant b;
        bool equal;
    };
    // Numbers compare by value across INT, UINT and NUMBER: 1 equals 1.0, but -1 differs from
    // 4294967295 although both have the same 32 bits. Dates compare by their time, yet a date
    // never equals the plain number of the same time.
    const std::vector<Case> cases = {
        {Variant(1), Variant(1.0), true},
        {Variant(1), Variant(1u), true},
        {Variant(-1), Variant(4294967295u), false},
        {Variant(NaN), Variant(NaN), false},
        {Variant(0.0), Variant(-0.0), true},
        {Variant("1"), Variant(1), false},
        {Variant("a"), Variant(std::string("a")), true},
        {Variant(nullptr), Variant(), false},
        {Variant(), Variant(), true},
        {Variant(true), Variant(1), false},
        {array, sameArray, true},
        {array, Variant::array({1}), false},
        {Variant::object(), Variant::object(), false},
        {Variant::date(5), Variant::date(5), true},
        {Variant::date(5), Variant(5), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Variant::strictEquals(c.a, c.b), c.equal) << c.a.toDebugString() << " === " << c.b.toDebugString();
        // The operator has to agree with strictEquals, because the EXPECT_EQ calls on Variants in
        // other tests go through it.
        EXPECT_EQ(c.a == c.b, c.equal);
    }
}

TEST(Variant, LooseEqualityConvertsAsTheRuntimeDoes)
{
    // Kept in a variable because one row needs the same object on both sides; each call of
    // Variant::object() makes a new identity.
    Variant object = Variant::object();
    struct Case {
        Variant a;
        Variant b;
        bool equal;
    };
    // Two texts compare as text, so "1.0" differs from "1", while text against a number or boolean
    // compares as numbers: "1" equals true, but "true" is NaN and equals nothing. Null and
    // undefined equal each other but not 0, false or "". Containers compare through their text, so
    // {1, 2} equals "1,2". The date at time 0 is unequal to 0 even though dates have a numeric
    // value.
    const std::vector<Case> cases = {
        {Variant(1), Variant("1"), true},
        {Variant("1"), Variant(1.0), true},
        {Variant(" 2 "), Variant(2), true},
        {Variant(""), Variant(0), true},
        {Variant("1.0"), Variant("1"), false},
        {Variant(true), Variant(1), true},
        {Variant("1"), Variant(true), true},
        {Variant("true"), Variant(true), false},
        {Variant(false), Variant(""), true},
        {Variant(nullptr), Variant(), true},
        {Variant(nullptr), Variant(0), false},
        {Variant(), Variant(false), false},
        {Variant(nullptr), Variant(""), false},
        {Variant(NaN), Variant(NaN), false},
        {Variant("abc"), Variant(NaN), false},
        {Variant::array({1}), Variant(1), true},
        {Variant::array({1, 2}), Variant("1,2"), true},
        {object, Variant("[object Object]"), true},
        {object, object, true},
        {object, Variant::object(), false},
        {Variant::date(0), Variant(0), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Variant::looseEquals(c.a, c.b), c.equal) << c.a.toDebugString() << " == " << c.b.toDebugString();
        // Swapping the operands must not change the answer, whichever side needs converting.
        EXPECT_EQ(Variant::looseEquals(c.b, c.a), c.equal) << c.b.toDebugString() << " == " << c.a.toDebugString();
    }
}

TEST(Variant, ContainersAreSharedUntilDeepCopied)
{
    // Stored below under two field names, so that the copy can be checked for keeping one shared
    // array instead of two equal ones.
    Variant inner = Variant::array({1, 2});
    Variant outer = Variant::typedObject("a.b::Record", {{"inner", inner}, {"again", inner}, {"bytes", Variant::bytes({9})}});
    // Closes a cycle, so both deepCopy and deepEquals have to recognise containers they have
    // already visited in order to finish.
    outer.set("self", outer);

    Variant alias = outer;
    // The push goes through alias, outer and the field, yet lengthens inner from 2 to 3, because
    // all of them refer to one array.
    alias.get("inner").push(3);
    EXPECT_EQ(inner.length(), 3u);

    Variant copy = outer.deepCopy();
    EXPECT_FALSE(copy == outer);
    EXPECT_TRUE(Variant::deepEquals(copy, outer));
    EXPECT_EQ(copy.asObject().className(), "a.b::Record");
    // Strict equality on objects is identity, so this fails if the copy's "self" still led to the
    // original or to a third object.
    EXPECT_EQ(copy.get("self"), copy) << "the cycle points at the copy";
    EXPECT_EQ(copy.get("inner"), copy.get("again")) << "shared parts stay shared";
    EXPECT_FALSE(copy.get("inner") == inner);

    // Changes the copy in a nested array and in a byte buffer; the original must still have 3
    // elements and the byte 9.
    copy.get("inner").push(4);
    copy.get("bytes").asBytes()[0] = 7;
    EXPECT_EQ(inner.length(), 3u);
    EXPECT_EQ(outer.get("bytes").asBytes()[0], 9);
    EXPECT_FALSE(Variant::deepEquals(copy, outer));
    // Each object refers to itself, so neither would be freed without removing the field from
    // both.
    outer.remove("self");
    copy.remove("self");
}

TEST(Variant, DeepEqualsComparesStructure)
{
    // Unlike strict equality, NaN matches NaN here, so a structure holding one can equal its copy.
    // Numbers still match across kinds, as 1 and 1.0 do.
    EXPECT_TRUE(Variant::deepEquals(Variant::array({1, "a", NaN}), Variant::array({1.0, "a", NaN})));
    // Content alone is not enough: array against list, a different field order and a different
    // class name each make two values unequal.
    EXPECT_FALSE(Variant::deepEquals(Variant::array({1}), Variant::list({1})));
    EXPECT_FALSE(Variant::deepEquals(Variant::object({{"a", 1}, {"b", 2}}), Variant::object({{"b", 2}, {"a", 1}})));
    EXPECT_FALSE(Variant::deepEquals(Variant::object(), Variant::typedObject("x::Y")));
    EXPECT_TRUE(Variant::deepEquals(Variant::bytes({1, 2}), Variant::bytes({1, 2})));
    EXPECT_FALSE(Variant::deepEquals(Variant::bytes({1, 2}), Variant::bytes({1})));
}

TEST(Variant, ObjectFieldsKeepInsertionOrder)
{
    Variant o = Variant::object({{"b", 1}, {"a", 2}});
    o.set("c", 3);
    // Replacing a value leaves the field where it was, so "b" stays first in keys().
    o.set("b", "replaced");
    EXPECT_EQ(o.keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(o.get("b"), Variant("replaced"));
    EXPECT_TRUE(o.has("a"));
    EXPECT_TRUE(o.remove("a"));
    // The result tells whether a field was there to remove, so a second removal reports false and
    // does not throw.
    EXPECT_FALSE(o.remove("a"));
    EXPECT_FALSE(o.has("a"));
    EXPECT_TRUE(o.get("a").isUndefined());
    o.set("n", nullptr);
    EXPECT_TRUE(o.has("n")) << "a null field is still a field";
    EXPECT_EQ(o.keys(), (std::vector<std::string>{"b", "c", "n"}));

    // On a value without fields reading is lenient and writing is not: get() gives undefined and
    // has() gives false, but set() throws.
    Variant text("x");
    EXPECT_TRUE(text.get("length").isUndefined());
    EXPECT_FALSE(text.has("x"));
    EXPECT_THROW(text.set("x", 1), platform::Error);
}

TEST(Variant, LargeObjectsFindEveryFieldAfterRemovals)
{
    Variant o = Variant::object();
    // A hundred fields are enough to exercise lookup in a large object, and the removals below
    // shift the positions of the fields behind them, which lookup has to follow.
    for (int i = 0; i < 100; ++i)
        o.set("f" + std::to_string(i), i);
    o.set("f10", "again");
    EXPECT_TRUE(o.remove("f50"));
    EXPECT_TRUE(o.remove("f0"));
    o.set("late", true);
    auto keys = o.keys();
    // 100 fields, less f50 and f0, plus "late", make 99; setting f10 again added none.
    ASSERT_EQ(keys.size(), 99u);
    EXPECT_EQ(keys.front(), "f1");
    // With f0 gone, each field up to f49 moves one place forward, so position 9 holds f10.
    EXPECT_EQ(keys[9], "f10");
    EXPECT_EQ(keys.back(), "late");
    EXPECT_EQ(o.get("f10"), Variant("again"));
    EXPECT_EQ(o.get("f99"), Variant(99));
    EXPECT_EQ(o.get("f51"), Variant(51));
    EXPECT_FALSE(o.has("f50"));
    EXPECT_EQ(o.get("late"), Variant(true));
    for (int i = 1; i < 100; ++i) {
        if (i == 50)
            continue;
        // f10 now holds the text "again", which toInt() turns into 0. The loop starts at 1 because
        // f0 was removed.
        EXPECT_EQ(o.get("f" + std::to_string(i)).toInt(), i == 10 ? 0 : i) << i;
    }
}

TEST(Variant, ObjectsSharingFieldNamesStayApart)
{
    using platform::core::FieldNames;
    using platform::core::VariantObject;
    // A repeated name is refused when the list is built, since one name could then stand for two
    // fields.
    EXPECT_THROW(FieldNames({"a", "b", "a"}), platform::Error);

    const FieldNames names({"id", "title", "tags"});
    // shareNames() has to come first, while the object is empty. Each addNext() then takes the
    // next name in the list, so the order of these calls decides which value becomes "id", "title"
    // or "tags".
    auto make = [&](int id) {
        Variant o = Variant::typedObject("T");
        o.asObject().shareNames(names);
        o.asObject().addNext(id);
        o.asObject().addNext("title " + std::to_string(id));
        o.asObject().addNext(Variant::array({"x"}));
        return o;
    };
    Variant first = make(1);
    Variant second = make(2);
    EXPECT_THROW(first.asObject().addNext(4), platform::Error) << "past the list's end";
    EXPECT_THROW(first.asObject().shareNames(names), platform::Error) << "only an empty object takes names";
    // Built by name and without the shared list, this object must still compare equal: how names
    // are stored is not part of an object's structure.
    EXPECT_TRUE(Variant::deepEquals(first, Variant::typedObject("T", {{"id", 1}, {"title", "title 1"}, {"tags", Variant::array({"x"})}})));
    std::vector<std::string> visited;
    for (const auto& [name, value] : second.asObject())
        visited.push_back(name + "=" + value.toString());
    EXPECT_EQ(visited, (std::vector<std::string>{"id=2", "title=title 2", "tags=x"}));
    EXPECT_EQ(second.asObject().begin()->first, "id");

    first.set("title", "changed");  // an existing name: the names stay shared
    first.set("added", true);
    // Adding a name to first and removing one from second must not alter the common list. The
    // other object, and a third one made from the same list afterwards, would otherwise gain or
    // lose a field.
    second.remove("id");
    EXPECT_EQ(first.keys(), (std::vector<std::string>{"id", "title", "tags", "added"}));
    EXPECT_EQ(second.keys(), (std::vector<std::string>{"title", "tags"}));
    EXPECT_EQ(make(3).keys(), (std::vector<std::string>{"id", "title", "tags"}));
    EXPECT_EQ(second.get("title"), Variant("title 2"));
    EXPECT_FALSE(second.has("id"));

    // A long list finds names through its index, and only among the fields added so far.
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i)
        many.push_back("m" + std::to_string(i));
    VariantObject partial;
    partial.shareNames(FieldNames(many));
    for (int i = 0; i < 10; ++i)
        partial.addNext(i);
    EXPECT_EQ(partial.get("m9"), Variant(9));
    // The list contains m10, but only ten values have been added, so the name is known and yet no
    // field exists.
    EXPECT_FALSE(partial.has("m10"));
    // This becomes the eleventh field, a place where the shared list says m10. The object has to
    // stop following the list here, or its last key would come out as m10.
    partial.set("m20", "own");
    EXPECT_EQ(partial.size(), 11u);
    EXPECT_EQ(partial.get("m20"), Variant("own"));
    EXPECT_EQ(partial.keys().back(), "m20");

    const Variant original = make(5);
    const Variant copy = original.deepCopy();
    EXPECT_EQ(copy.keys(), (std::vector<std::string>{"id", "title", "tags"}));
    EXPECT_EQ(copy.get("id"), Variant(5));
    // Compares the addresses of the name strings, because their contents would be equal either
    // way.
    EXPECT_NE(&copy.asObject().nameAt(0), &original.asObject().nameAt(0)) << "a deep copy has its own names";
}

TEST(Variant, DottedPathsWalkObjectsAndLists)
{
    // A path segment is a field name on an object and a zero-based index on a list, so
    // "rows.1.name" reaches "second".
    Variant root = Variant::object({
        {"linkAction", Variant::object({{"target", Variant::object({{"index", 4}})}})},
        {"rows", Variant::list({Variant::object({{"name", "first"}}), Variant::object({{"name", "second"}})})},
    });
    EXPECT_EQ(root.getPath("linkAction.target.index"), Variant(4));
    EXPECT_EQ(root.getPath("rows.1.name"), Variant("second"));
    // A path that leads nowhere gives undefined wherever it breaks off: past a list's end, at an
    // absent field, or at a number that has no fields.
    EXPECT_TRUE(root.getPath("rows.5.name").isUndefined());
    EXPECT_TRUE(root.getPath("linkAction.missing.index").isUndefined());
    EXPECT_TRUE(root.getPath("linkAction.target.index.deeper").isUndefined());

    EXPECT_TRUE(root.setPath("linkAction.target.index", 7));
    EXPECT_EQ(root.getPath("linkAction.target.index"), Variant(7));
    EXPECT_TRUE(root.setPath("rows.0.name", "renamed"));
    EXPECT_EQ(root.getPath("rows.0.name"), Variant("renamed"));
    EXPECT_TRUE(root.setPath("top", true));
    EXPECT_EQ(root.get("top"), Variant(true));
    // Only the last segment may be new, as with "top" above. A parent that does not exist is not
    // created: the call returns false and root stays unchanged.
    EXPECT_FALSE(root.setPath("nowhere.x", 1));
    EXPECT_FALSE(root.has("nowhere"));
}

TEST(Variant, ArraysAndListsIndexDensely)
{
    Variant a = Variant::array({"x"});
    a.push(2);
    // The array has 2 elements, so writing index 4 fills 2 and 3 with undefined and makes the
    // length 5.
    a.setAt(4, "far");
    EXPECT_EQ(a.length(), 5u);
    EXPECT_TRUE(a.at(2).isUndefined());
    EXPECT_EQ(a.at(4), Variant("far"));
    EXPECT_TRUE(a.at(99).isUndefined());

    Variant l = Variant::list({1});
    EXPECT_TRUE(l.isList());
    EXPECT_FALSE(l.isArray());
    l.push(2);
    // asArray() serves lists too, although isArray() is false for them.
    EXPECT_EQ(l.asArray().size(), 2u);

    // On a value that is no container, reading an index gives undefined while appending throws.
    EXPECT_TRUE(Variant(3).at(0).isUndefined());
    EXPECT_THROW(Variant(3).push(1), platform::Error);
}

TEST(Variant, TypedGettersRefuseOtherKinds)
{
    EXPECT_EQ(Variant(7).asInt(), 7);
    // asNumber() also accepts the integer kinds; the other getters want their exact kind. An INT 7
    // is therefore no UINT, and 7.0 is a NUMBER that asInt() refuses despite its whole value.
    EXPECT_EQ(Variant(7).asNumber(), 7.0);
    EXPECT_EQ(Variant(7u).asUint(), 7u);
    EXPECT_EQ(Variant("s").asString(), "s");
    EXPECT_EQ(Variant::date(12).asDate(), 12.0);
    EXPECT_THROW(Variant(7.0).asInt(), platform::Error);
    EXPECT_THROW(Variant(7).asUint(), platform::Error);
    // Getters do not convert: "7" has to go through toNumber(), and a date through asDate().
    EXPECT_THROW(Variant("7").asNumber(), platform::Error);
    EXPECT_THROW(Variant(1).asString(), platform::Error);
    EXPECT_THROW(Variant(1).asBoolean(), platform::Error);
    EXPECT_THROW(Variant::date(1).asNumber(), platform::Error);
    EXPECT_THROW(Variant::array().asObject(), platform::Error);
    EXPECT_THROW(Variant::object().asArray(), platform::Error);
    EXPECT_THROW(Variant().asBytes(), platform::Error);
    EXPECT_THROW(Variant().asNativeRecord(), platform::Error);
}

TEST(Variant, NativeObjectsKeepTypeAndIdentity)
{
    auto both = std::make_shared<Both>();
    Variant asBoth = Variant::native(both, "Both");
    // Shares ownership with both, but is stored as a Base2 pointer, which can hold a different
    // address than the Both pointer.
    Variant asBase2 = Variant::native(std::static_pointer_cast<Base2>(both));
    EXPECT_EQ(asBoth.asNativeRecord().tag, "Both");
    EXPECT_EQ(asBoth.asNative<Both>(), both);
    EXPECT_EQ(asBoth.asNative<Base2>(), nullptr) << "only the stored type is handed back";
    EXPECT_EQ(asBase2.asNative<Base2>()->b, 2);
    // Since those addresses can differ, equality must not depend on the stored pointers alone.
    EXPECT_EQ(asBoth, asBase2) << "one object through two bases is one identity";
    EXPECT_FALSE(asBoth == Variant::native(std::make_shared<Both>()));
    EXPECT_TRUE(asBoth.toBoolean());
    EXPECT_EQ(asBoth.toString(), "[object Both]");
    // A value that is not native yields a null pointer here, whereas asNativeRecord() throws.
    EXPECT_EQ(Variant(1).asNative<int>(), nullptr);
}

TEST(Variant, XMLTextAndCopyGoThroughHooks)
{
    auto document = std::make_shared<platform::xml::XMLDocument>("<a/>");
    Variant x = Variant::xml(document);
    EXPECT_TRUE(x.isXML());
    // Relies on no hook having been set earlier in the process.
    EXPECT_EQ(x.toString(), "") << "no hook set";
    EXPECT_EQ(x.deepCopy(), x) << "without a clone hook the document is shared";

    // The first hook turns a document into text and the second clones it. They serve conversions,
    // loose equality, debug text and deepCopy(), and apply to values that already exist, such as
    // x.
    Variant::setXMLHooks({
        [](const platform::xml::XMLDocument& d) { return d.text; },
        [](const platform::xml::XMLDocument& d) { return std::make_shared<platform::xml::XMLDocument>(d.text); },
    });
    EXPECT_EQ(x.toString(), "<a/>");
    EXPECT_TRUE(Variant::looseEquals(x, Variant("<a/>")));
    Variant copy = x.deepCopy();
    EXPECT_FALSE(copy == x);
    EXPECT_EQ(copy.toString(), "<a/>");
    EXPECT_EQ(x.toDebugString(), "XML(<a/>)");
    // Hooks belong to the class, not to a value, so they are cleared to keep other tests
    // unaffected.
    Variant::setXMLHooks({});
}

TEST(Variant, DebugTextListsContainersAndCutsCycles)
{
    // Texts are quoted and escaped here, bytes show just their count, and undefined and null stay
    // distinct, unlike inside an array's toString().
    Variant o = Variant::typedObject("a::Rec", {{"s", "q\"\n"}, {"n", 0.5}, {"l", Variant::list({1u})},
        {"a", Variant::array()}, {"b", Variant::bytes({1, 2, 3})}, {"u", Variant()}, {"z", nullptr}});
    EXPECT_EQ(o.toDebugString(),
        "a::Rec{s: \"q\\\"\\n\", n: 0.5, l: List[1], a: [], b: Bytes(3), u: undefined, z: null}");
    // An object met again inside itself is written as a marker; without that, the text would never
    // end.
    Variant cyclic = Variant::object();
    cyclic.set("me", cyclic);
    EXPECT_EQ(cyclic.toDebugString(), "{me: <cycle>}");
    cyclic.remove("me");
}

TEST(Variant, DatesOutsideTheRuntimeRangeAreInvalid)
{
    // The limit of 8.64e15 ms is 100,000,000 days on either side of 1970. Both limits are still
    // valid and one millisecond further is not, a step a double can still represent at this size.
    // The far larger values and infinity must be rejected as well, not squeezed into a calendar
    // date.
    const struct {
        double ms;
        const char* text;
    } cases[] = {
        {8.64e15, "Sat Sep 13 00:00:00 GMT+0000 275760"},
        {-8.64e15, "Tue Apr 20 00:00:00 GMT+0000 -271821"},
        {8.64e15 + 1, "Invalid Date"},
        {-8.64e15 - 1, "Invalid Date"},
        {1e300, "Invalid Date"},
        {-1.7976931348623157e308, "Invalid Date"},
        {std::numeric_limits<double>::infinity(), "Invalid Date"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Variant::date(c.ms).toString(), c.text) << c.ms;
}

TEST(Variant, DebugTextWritesSharedContainersOnceAndStaysBounded)
{
    // Appears twice without containing itself, so its second occurrence is a reference marker, not
    // a cycle marker.
    Variant shared = Variant::array({1});
    EXPECT_EQ(Variant::object({{"a", shared}, {"b", shared}}).toDebugString(), "{a: [1], b: <ref>}");

    // Each level holds the one below twice: written out in full it would be 2^60 elements long.
    Variant level = Variant::array();
    // Since a repeated container is written as a marker, the text grows by a fixed amount per
    // level and stays short for 60 levels.
    for (int i = 0; i < 60; ++i)
        level = Variant::array({level, level});
    const std::string text = level.toDebugString();
    EXPECT_LT(text.size(), 2000u);
    EXPECT_NE(text.find("<ref>"), std::string::npos);

    Variant::Array many(100000, Variant("some text"));
    const std::string long_ = Variant::array(many).toDebugString();
    // Written out in full, 100,000 quoted texts would exceed a megabyte. The text stops at 64 KiB,
    // and the 3 allows for the closing dots.
    EXPECT_LE(long_.size(), 64u * 1024 + 3);
    EXPECT_TRUE(long_.ends_with("..."));

    Variant deep = Variant::array();
    // Nests an array 100,000 levels deep, so the debug text has to give up early instead of
    // descending to the bottom.
    for (int i = 0; i < 100000; ++i)
        deep = Variant::array({deep});
    EXPECT_TRUE(deep.toDebugString().ends_with("..."));
    // Taken apart from the top, so that the chain is not freed recursively.
    while (deep.length() == 1) {
        // inner keeps the next level alive while its parent lets go of it. The assignment then
        // frees one emptied array per round, and the loop ends at the innermost array, whose
        // length is 0.
        Variant inner = deep.at(0);
        deep.asArray().clear();
        deep = inner;
    }
}

TEST(Variant, AssigningAPartOfTheReplacedValueKeepsThePart)
{
    // The only holder of the array is the value being replaced: the element must survive it.
    Variant holder = Variant::array({Variant::array({"kept"}), "text"});
    holder = holder.at(0);
    ASSERT_TRUE(holder.isArray());
    EXPECT_EQ(holder.at(0).asString(), "kept");

    holder = Variant::object({{"inner", Variant::object({{"x", 1}})}});
    // find() points into the object that holder is about to drop, so the assignment has to take
    // the value out before it releases that object.
    holder = std::move(*holder.asObject().find("inner"));
    EXPECT_EQ(holder.get("x").asInt(), 1);

    Variant text = "a text longer than the short form holds";
    // Self-assignment must not release the text before copying it.
    text = text;
    EXPECT_EQ(text.asString(), "a text longer than the short form holds");
    Variant moved = std::move(text);
    // The state after a move is defined for this type, so reading text here is allowed.
    EXPECT_TRUE(text.isUndefined()) << "a moved-from value is undefined";
    EXPECT_EQ(moved.asString(), "a text longer than the short form holds");
}

TEST(Variant, CopiedTextsAndClassNamesStayValues)
{
    Variant text = std::string(100, 'x');
    Variant copy = text;
    // A share count of 0 marks text as not shared by reference, in contrast to arrays and objects.
    EXPECT_EQ(text.shareCount(), 0) << "texts are values";
    copy = "other";
    EXPECT_EQ(text.asString(), std::string(100, 'x'));

    platform::core::VariantObject first;
    first.shareClassName(Variant("com.example.Shared"));
    platform::core::VariantObject second;
    // Both objects now carry the same class name, and renaming the first must not reach the
    // second.
    second.shareClassName(Variant(first.className()));
    first.setClassName("com.example.Renamed");
    EXPECT_EQ(second.className(), "com.example.Shared");
    second.shareClassName(Variant(3));
    EXPECT_EQ(second.className(), "") << "only a text names a class";
}

TEST(Variant, ValuesMadeAndDroppedOnOtherThreadsStayWhole)
{
    // Each thread keeps its own memory for values; a thread that ends gives it back.
    auto work = [](int seed, std::vector<std::string>* out) {
        // Rounds 0, 10, up to 190 are kept, 20 objects in all; the others are dropped in the round
        // that made them, so creation and release alternate.
        std::vector<Variant> kept;
        for (int round = 0; round < 200; ++round) {
            Variant object = Variant::typedObject("T", {{"n", round}, {"text", std::string(40, char('a' + seed))}});
            object.set("list", Variant::array({round, "x"}));
            if (round % 10 == 0)
                kept.push_back(object);
        }
        for (const Variant& value : kept)
            out->push_back(value.get("text").asString() + std::to_string(value.get("list").at(0).asInt()));
    };
    // Each thread writes to its own vector, and both are read only after join(), so no lock is
    // needed.
    std::vector<std::string> a, b;
    std::thread first(work, 0, &a);
    std::thread second(work, 1, &b);
    first.join();
    second.join();
    ASSERT_EQ(a.size(), 20u);
    ASSERT_EQ(b.size(), 20u);
    // Index 3 is round 30 and index 19 is round 190. The letter, chosen by the seed, shows that
    // neither thread's texts ended up in the other's objects.
    EXPECT_EQ(a[3], std::string(40, 'a') + "30");
    EXPECT_EQ(b[19], std::string(40, 'b') + "190");
}

TEST(Variant, DeepCopiesShareNoCountWithTheOriginal)
{
    // A deep copy may be handed to another thread: nothing it holds is counted with the original.
    auto native = std::make_shared<Both>();
    const Variant original = Variant::typedObject("T", {{"text", std::string(50, 'x')}, {"native", Variant::native(native)},
        {"list", Variant::array({"a", Variant::bytes({1})})}});
    // Taken before the copy and read in the same way afterwards, so whatever get() itself adds to
    // the count cancels out.
    const long nativeShares = original.get("native").shareCount();
    Variant copy = original.deepCopy();
    EXPECT_EQ(original.get("native").shareCount(), nativeShares);
    EXPECT_EQ(copy.get("native").shareCount(), 2) << "the copy and the test's get";
    EXPECT_EQ(copy.get("native"), original.get("native")) << "the native object itself stays shared";
    // Equal content would prove nothing here, so the addresses show that the copy has its own
    // text, also inside the nested list.
    EXPECT_NE(&copy.get("text").asString(), &original.get("text").asString());
    EXPECT_NE(&copy.get("list").at(0).asString(), &original.get("list").at(0).asString());
    EXPECT_TRUE(Variant::deepEquals(copy, original));
}
