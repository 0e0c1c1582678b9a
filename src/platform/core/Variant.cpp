/*
 * Implements a dynamically typed value whose larger contents sit in counted blocks, so copies of a
 * Variant refer to the same array, object or document. Factories fill a block and wrap it with its
 * kind; the as-accessors check that kind before they cast the block back, and destroy() returns
 * the block to a shelf or frees it. On top of this sit the runtime's conversions and comparisons,
 * which lean on Text.h for numbers, and debug text, paths and deep copies, which recognise
 * containers by identity() so that cycles end. Objects hold values in field order beside names
 * that are either their own or shared by position with other objects, with a name index once there
 * are enough fields.
 */
#include "platform/core/Variant.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <new>
#include <ostream>
#include <set>
#include <utility>

namespace platform::core {

namespace {

// One set of hooks for the whole program, replaced as a unit by setXMLHooks() and read without a
// lock. Without toText an XML value prints as empty text; without clone a deep copy wraps the same
// document.
Variant::XMLHooks g_xmlHooks;

// The parts kept apart from a Variant, each behind its count, in the Variants' own memory; the texts, lists
// and objects kept on their shelves for the next value of their kind.
struct TextBlock : detail::PooledBlock {
    std::string text;
    TextBlock* nextKept = nullptr;
};
struct ArrayBlock : detail::PooledBlock {
    Variant::Array items;
    ArrayBlock* nextKept = nullptr;
};
struct ObjectBlock : detail::PooledBlock {
    VariantObject object;
    ObjectBlock* nextKept = nullptr;
};
using TextShelf = detail::BlockShelf<TextBlock>;
using ArrayShelf = detail::BlockShelf<ArrayBlock>;
using ObjectShelf = detail::BlockShelf<ObjectBlock>;

// Relies on the block from the shelf holding no items. An empty list with no more capacity than
// the block already has is dropped, so the block keeps its own storage; an empty list with more
// reserved room is still moved in for that room.
ArrayBlock* arrayBlock(Variant::Array&& items)
{
    ArrayBlock* block = ArrayShelf::take();
    if (!items.empty() || items.capacity() > block->items.capacity())
        block->items = std::move(items);
    return block;
}
// The three kinds of block from here on have no shelf: the factories create them with new and
// Variant::destroy() deletes them.
struct BytesBlock : detail::PooledBlock {
    Variant::Bytes bytes;
};
struct XMLBlock : detail::PooledBlock {
    std::shared_ptr<xml::XMLDocument> document;
};
struct NativeBlock : detail::PooledBlock {
    Variant::Native native;
};

// className() returns a reference, so the text for "no name" has to outlive the call; a temporary
// would dangle.
const std::string& emptyText()
{
    static const std::string empty;
    return empty;
}

// Marked noreturn because asNumber() ends in this call and has no value to return after it.
[[noreturn]] void wrongKind(const Variant& value, std::string_view wanted)
{
    throw platform::Error("Variant of kind " + std::string(value.kindName()) + " is not " + std::string(wanted));
}

// Number type of the runtime: int, uint and number compare as one type.
bool isNumeric(Variant::Kind kind)
{
    return kind == Variant::Kind::INT || kind == Variant::Kind::UINT || kind == Variant::Kind::NUMBER;
}

// Objects in the runtime's sense: they convert through their text form.
bool isObjectLike(Variant::Kind kind)
{
    // Depends on the order of the Kind values: a kind placed after ARRAY counts as an object here
    // and as block-holding in shareCount().
    return kind == Variant::Kind::DATE || kind >= Variant::Kind::ARRAY;
}

std::string shortClassName(const std::string& className)
{
    // Cuts after the last dot or colon, so "shop.cart::Item" gives "Item"; a name with neither is
    // returned whole.
    auto pos = className.find_last_of(".:");
    return pos == std::string::npos ? className : className.substr(pos + 1);
}

const char* const DAY_NAMES[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const MONTH_NAMES[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "Thu Jan 1 00:00:00 GMT+0000 1970", in UTC.
std::string dateToString(double ms)
{
    // The runtime's dates reach 100 million days either side of the epoch; beyond is no date.
    constexpr double MAX_TIME = 8.64e15;
    // The finite test comes first because NaN would pass the range comparison, and the casts to
    // integer below need a value in range.
    if (!std::isfinite(ms) || std::fabs(ms) > MAX_TIME)
        return "Invalid Date";
    constexpr double MS_PER_DAY = 86400000.0;
    // Floor, not truncation, keeps the time of day positive before 1970: -1 ms gives day -1 and
    // 86399999 ms, which is 23:59:59 on Dec 31 1969.
    double dayNumber = std::floor(ms / MS_PER_DAY);
    auto msInDay = static_cast<int64_t>(ms - dayNumber * MS_PER_DAY);
    auto days = static_cast<int64_t>(dayNumber);
    // The remainder of a negative day is -6 to 0, so adding 11 (4 for Thursday plus 7) keeps the
    // index positive. Day 0 gives 4, "Thu"; day -1 gives 10 % 7 = 3, "Wed".
    int weekDay = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    // Civil date from days since the epoch (proleptic Gregorian).
    int64_t z = days + 719468;
    // Integer division truncates toward zero, so negative days are shifted first to round down;
    // the day within the 400-year era is then 0 to 146096.
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Years are counted from March here, which puts the leap day at the end of a year. For day 0,
    // z is 719468, era 4, doe 135080 and yoe 369, so the year is 1969 and doy 306.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t year = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0. With doy 306, mp is 10, day is 306 - 306 + 1 = 1 and month is
    // 1; January and February belong to the next civil year, so 1969 becomes 1970.
    int64_t mp = (5 * doy + 2) / 153;
    int64_t day = doy - (153 * mp + 2) / 5 + 1;
    int64_t month = mp < 10 ? mp + 3 : mp - 9;
    if (month <= 2)
        ++year;
    int64_t seconds = msInDay / 1000;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s %s %d %02d:%02d:%02d GMT+0000 %lld", DAY_NAMES[weekDay],
        MONTH_NAMES[month - 1], static_cast<int>(day), static_cast<int>(seconds / 3600),
        static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60), static_cast<long long>(year));
    return buffer;
}

// Bytes from 0x80 up are copied as they are, so UTF-8 text stays readable in the debug output.
void appendQuoted(std::string& out, const std::string& text)
{
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Where char is signed, those bytes are negative; without the cast they would compare
            // below 0x20 and be escaped as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Joins elements as the runtime's array text: "," between, undefined and null as "".
void appendJoined(std::string& out, const Variant::Array& items, std::set<const void*>& visiting);

// `visiting` holds just the containers on the way down to this value. It is erased on the way out,
// so a list that stands twice side by side prints twice, while one inside itself prints nothing: a
// = [1, a] gives "1,".
void appendText(std::string& out, const Variant& value, std::set<const void*>& visiting)
{
    if (value.isArray() || value.isList()) {
        if (!visiting.insert(value.identity()).second)
            return;  // a cycle prints as nothing
        appendJoined(out, value.asArray(), visiting);
        visiting.erase(value.identity());
    } else {
        out += value.toString();
    }
}

// Nested arrays get no brackets, so [1, [2, 3]] gives "1,2,3", and the comma is written even
// beside an empty element: [1, null, 2] gives "1,,2".
void appendJoined(std::string& out, const Variant::Array& items, std::set<const void*>& visiting)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ',';
        if (!items[i].isNullOrUndefined())
            appendText(out, items[i], visiting);
    }
}

// Writes the debug text of a value. A container already written appears again as "<ref>" (as
// "<cycle>" inside itself), so that shared parts cannot make the text grow exponentially; past
// DEBUG_TEXT_LIMIT characters or DEBUG_DEPTH_LIMIT levels the text stops with "...".
class DebugWriter {
public:
    // A soft limit, tested between values and not inside them: one long string can carry the text
    // past it, which toDebugString() then cuts back.
    static constexpr std::size_t DEBUG_TEXT_LIMIT = 64 * 1024;
    static constexpr int DEBUG_DEPTH_LIMIT = 64;
    static constexpr std::string_view ELLIPSIS = "...";

    // Moves the text out, so call it once, after the last write().
    std::string take()
    {
        if (m_full)
            m_out += ELLIPSIS;
        return std::move(m_out);
    }

    // Simple kinds are written and left at once; containers go on to the cycle, repeat and depth
    // tests below, in that order.
    void write(const Variant& value, int depth)
    {
        if (full())
            return;
        using Kind = Variant::Kind;
        switch (value.kind()) {
        case Kind::STRING:
            appendQuoted(m_out, value.asString());
            return;
        case Kind::DATE:
            m_out += "Date(" + numberToString(value.asDate()) + ")";
            return;
        case Kind::BYTES:
            m_out += "Bytes(" + std::to_string(value.asBytes().size()) + ")";
            return;
        case Kind::XML:
            m_out += "XML(" + value.toString() + ")";
            return;
        case Kind::NATIVE:
            m_out += "Native(" + value.asNativeRecord().tag + ")";
            return;
        case Kind::ARRAY:
        case Kind::LIST:
        case Kind::OBJECT:
            break;
        default:
            m_out += value.toString();
            return;
        }
        // Must come before the test of m_written: a container still being written is in both sets
        // and would otherwise show as "<ref>" instead of "<cycle>".
        if (m_open.count(value.identity())) {
            m_out += "<cycle>";
            return;
        }
        if (!m_written.insert(value.identity()).second) {
            m_out += "<ref>";
            return;
        }
        // Setting m_full here stops the whole text, not just this branch: the loops of the outer
        // levels end, write their closing brackets, and take() adds the dots.
        if (depth >= DEBUG_DEPTH_LIMIT) {
            m_full = true;
            return;
        }
        // No return stands between this insert and the erase at the end, so m_open holds exactly
        // the containers whose brackets are still open.
        m_open.insert(value.identity());
        if (value.isObject()) {
            const VariantObject& object = value.asObject();
            m_out += object.className();
            m_out += '{';
            bool first = true;
            for (const auto& [name, field] : object) {
                if (full())
                    break;
                if (!first)
                    m_out += ", ";
                first = false;
                m_out += name + ": ";
                write(field, depth + 1);
            }
            m_out += '}';
        } else {
            if (value.isList())
                m_out += "List";
            m_out += '[';
            const auto& items = value.asArray();
            for (std::size_t i = 0; i < items.size() && !full(); ++i) {
                if (i > 0)
                    m_out += ", ";
                write(items[i], depth + 1);
            }
            m_out += ']';
        }
        m_open.erase(value.identity());
    }

private:
    // Not a plain query: once the limit is reached it latches m_full, which also makes take() add
    // the dots.
    bool full()
    {
        if (m_out.size() >= DEBUG_TEXT_LIMIT)
            m_full = true;
        return m_full;
    }

    std::string m_out;
    bool m_full = false;
    // Containers on the current path, removed when their closing bracket is written.
    std::set<const void*> m_open;
    // Containers met so far in the whole text, never removed; the addresses stay meaningful
    // because the value being written keeps its parts alive.
    std::set<const void*> m_written;
};

// Primitive form of an object for loose equality: its text, or the date's text.
Variant toPrimitive(const Variant& value)
{
    return isObjectLike(value.kind()) ? Variant(value.toString()) : value;
}

// The whole step must be a decimal number that fits: "12" and "007" pass, while "", "-1", "1x" and
// a number too large for size_t do not. `index` is of use only when this returns true.
bool isIndex(std::string_view step, std::size_t& index)
{
    if (step.empty())
        return false;
    auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), index);
    return ec == std::errc() && end == step.data() + step.size();
}

// One step of a path: a field of an object, or an element of an array or list.
Variant step(const Variant& from, std::string_view name)
{
    std::size_t index = 0;
    // A step that is no index falls through to get(), which gives undefined for arrays, so a path
    // such as "items.length" finds nothing.
    if ((from.isArray() || from.isList()) && isIndex(name, index))
        return from.at(index);
    return from.get(name);
}

// Containers are compared by content, XML and native values by identity, the rest by
// strictEquals(). Unlike there, two NaN numbers are equal here, so that a value matches its own
// deep copy.
bool deepEqualsImpl(const Variant& a, const Variant& b, std::set<std::pair<const void*, const void*>>& assumed)
{
    if (!a.isReference() || !b.isReference() || a.isNative() || b.isNative() || a.isXML() || b.isXML()) {
        if (a.kind() == Variant::Kind::NUMBER && b.kind() == Variant::Kind::NUMBER && std::isnan(a.asNumber())
            && std::isnan(b.asNumber()))
            return true;
        return Variant::strictEquals(a, b);
    }
    if (a.kind() != b.kind())
        return false;
    // A pair met again is taken as equal, which ends cycles and repeated work. That is sound
    // because the first comparison of the pair still decides: one difference anywhere makes every
    // level return false.
    if (a.identity() == b.identity() || !assumed.insert({a.identity(), b.identity()}).second)
        return true;
    switch (a.kind()) {
    case Variant::Kind::ARRAY:
    case Variant::Kind::LIST: {
        const auto& x = a.asArray();
        const auto& y = b.asArray();
        if (x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!deepEqualsImpl(x[i], y[i], assumed))
                return false;
        return true;
    }
    case Variant::Kind::OBJECT: {
        const auto& x = a.asObject();
        const auto& y = b.asObject();
        if (x.className() != y.className() || x.size() != y.size())
            return false;
        // Fields are compared position by position, so {a, b} and {b, a} differ even with the same
        // values. The equal sizes tested above let j run without its own end test.
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
            if (i->first != j->first || !deepEqualsImpl(i->second, j->second, assumed))
                return false;
        return true;
    }
    case Variant::Kind::BYTES:
        return a.asBytes() == b.asBytes();
    default:
        return false;
    }
}

}  // namespace

// A null pointer becomes the null value, not an empty string.
Variant::Variant(const char* text)
{
    if (text)
        *this = Variant(std::string(text));
    else
        m_kind = Kind::NULL_VALUE;
}

// The block takes over the string's own storage, so a long text passed by move is not copied.
Variant::Variant(std::string text) : m_kind(Kind::STRING)
{
    TextBlock* block = TextShelf::take();
    block->text = std::move(text);
    m_value.block = block;
}

Variant::Variant(std::string_view text) : m_kind(Kind::STRING)
{
    TextBlock* block = TextShelf::take();
    // Appending copies into whatever capacity the block has kept, which can spare an allocation
    // that building a std::string first would need.
    block->text.append(text);  // the kept block's text is empty
    m_value.block = block;
}

// Takes over the block with the count it comes with; it does not raise it. A caller that goes on
// using the block for itself would have to count that use.
Variant Variant::holding(Kind kind, detail::VariantBlock* block)
{
    Variant out;
    out.m_kind = kind;
    out.m_value.block = block;
    return out;
}

// Disposes of the block but leaves m_kind and m_value as they are, so the Variant must not be read
// again before it gets a new value. A new kind with a block needs its own case here, or its block
// is never freed.
void Variant::destroy()
{
    detail::VariantBlock* block = m_value.block;
    switch (m_kind) {
    case Kind::STRING: {
        auto* text = static_cast<TextBlock*>(block);
        TextShelf::recycle(text, text->text, detail::KEPT_TEXT_CAPACITY);
        break;
    }
    case Kind::ARRAY:
    case Kind::LIST: {
        auto* array = static_cast<ArrayBlock*>(block);
        ArrayShelf::recycle(array, array->items, detail::KEPT_ARRAY_CAPACITY);
        break;
    }
    case Kind::OBJECT: {
        auto* object = static_cast<ObjectBlock*>(block);
        VariantObject& fields = object->object;
        // Both vectors are tested because either one can hold the larger storage: an object with
        // shared names may have many values and no names of its own.
        const bool small = fields.m_values.capacity() <= detail::KEPT_OBJECT_CAPACITY &&
                           fields.m_names.capacity() <= detail::KEPT_OBJECT_CAPACITY;
        if (small) {
            fields.clear();  // may drop further blocks: the shelf is touched only after
            // The class name is not part of clear(), so without this line the next object made
            // from the block would start with the old name.
            fields.m_className = Variant();
        }
        ObjectShelf::keep(object, small);
        break;
    }
    case Kind::BYTES: delete static_cast<BytesBlock*>(block); break;
    case Kind::XML: delete static_cast<XMLBlock*>(block); break;
    case Kind::NATIVE: delete static_cast<NativeBlock*>(block); break;
    default: break;
    }
}

Variant Variant::array(Array items)
{
    return holding(Kind::ARRAY, arrayBlock(std::move(items)));
}

Variant Variant::list(Array items)
{
    return holding(Kind::LIST, arrayBlock(std::move(items)));
}

// The block from the shelf is expected to be without fields and class name, which destroy() sees
// to for the small ones it keeps.
Variant Variant::object()
{
    return holding(Kind::OBJECT, ObjectShelf::take());
}

Variant Variant::object(std::initializer_list<Field> fields)
{
    return typedObject({}, fields);
}

Variant Variant::typedObject(std::string className, std::initializer_list<Field> fields)
{
    Variant out = object();
    VariantObject& object = out.asObject();
    object.setClassName(std::move(className));
    // set() looks for the name first, so a name given twice keeps its first position and takes the
    // last value.
    for (const auto& [name, value] : fields)
        object.set(name, value);
    return out;
}

Variant Variant::bytes(Bytes data)
{
    return holding(Kind::BYTES, new BytesBlock{{}, std::move(data)});
}

Variant Variant::xml(std::shared_ptr<xml::XMLDocument> document)
{
    // Code that prints or copies an XML value dereferences the document, so a missing one becomes
    // the null value instead of an XML value with nothing in it.
    if (!document)
        return nullptr;
    return holding(Kind::XML, new XMLBlock{{}, std::move(document)});
}

Variant Variant::fromNative(Native native)
{
    return holding(Kind::NATIVE, new NativeBlock{{}, std::move(native)});
}

std::string_view Variant::kindName() const
{
    switch (m_kind) {
    case Kind::UNDEFINED: return "undefined";
    case Kind::NULL_VALUE: return "null";
    case Kind::BOOLEAN: return "boolean";
    case Kind::INT: return "int";
    case Kind::UINT: return "uint";
    case Kind::NUMBER: return "number";
    case Kind::STRING: return "string";
    case Kind::DATE: return "date";
    case Kind::ARRAY: return "array";
    case Kind::LIST: return "list";
    case Kind::OBJECT: return "object";
    case Kind::BYTES: return "bytes";
    case Kind::XML: return "xml";
    case Kind::NATIVE: return "native";
    }
    return "undefined";
}

bool Variant::asBoolean() const
{
    if (m_kind != Kind::BOOLEAN)
        wrongKind(*this, "a boolean");
    return m_value.boolean;
}

// The as-accessors do not convert: a uint or number holding 5 throws here. toInt() is the
// converting form.
int32_t Variant::asInt() const
{
    if (m_kind != Kind::INT)
        wrongKind(*this, "an int");
    return m_value.integer;
}

uint32_t Variant::asUint() const
{
    if (m_kind != Kind::UINT)
        wrongKind(*this, "a uint");
    return m_value.unsignedInteger;
}

// Accepts the three numeric kinds; a double holds every 32-bit integer exactly, so nothing is
// lost.
double Variant::asNumber() const
{
    switch (m_kind) {
    case Kind::INT: return m_value.integer;
    case Kind::UINT: return m_value.unsignedInteger;
    case Kind::NUMBER: return m_value.number;
    default: wrongKind(*this, "a number");
    }
}

const std::string& Variant::asString() const
{
    if (m_kind != Kind::STRING)
        wrongKind(*this, "a string");
    return static_cast<const TextBlock*>(m_value.block)->text;
}

double Variant::asDate() const
{
    if (m_kind != Kind::DATE)
        wrongKind(*this, "a date");
    return m_value.number;
}

// The const covers the Variant, not what it refers to: changes through this reference show in
// every Variant that shares the block. Arrays and lists use the same block and differ just in
// kind.
Variant::Array& Variant::asArray() const
{
    if (m_kind != Kind::ARRAY && m_kind != Kind::LIST)
        wrongKind(*this, "an array or list");
    return static_cast<ArrayBlock*>(m_value.block)->items;
}

VariantObject& Variant::asObject() const
{
    if (m_kind != Kind::OBJECT)
        wrongKind(*this, "an object");
    return static_cast<ObjectBlock*>(m_value.block)->object;
}

Variant::Bytes& Variant::asBytes() const
{
    if (m_kind != Kind::BYTES)
        wrongKind(*this, "bytes");
    return static_cast<BytesBlock*>(m_value.block)->bytes;
}

const std::shared_ptr<xml::XMLDocument>& Variant::asXML() const
{
    if (m_kind != Kind::XML)
        wrongKind(*this, "an XML document");
    return static_cast<XMLBlock*>(m_value.block)->document;
}

const Variant::Native& Variant::asNativeRecord() const
{
    if (m_kind != Kind::NATIVE)
        wrongKind(*this, "a native object");
    return static_cast<NativeBlock*>(m_value.block)->native;
}

// For containers the address of the part inside the block, for XML and native values the address
// of the object itself, so two blocks around one document have the same identity. Other kinds,
// strings among them, give null. An address counts only while its value lives, since blocks are
// used again.
const void* Variant::identity() const
{
    switch (m_kind) {
    case Kind::ARRAY:
    case Kind::LIST: return &static_cast<const ArrayBlock*>(m_value.block)->items;
    case Kind::OBJECT: return &static_cast<const ObjectBlock*>(m_value.block)->object;
    case Kind::BYTES: return &static_cast<const BytesBlock*>(m_value.block)->bytes;
    case Kind::XML: return static_cast<const XMLBlock*>(m_value.block)->document.get();
    case Kind::NATIVE: return static_cast<const NativeBlock*>(m_value.block)->native.address;
    default: return nullptr;
    }
}

bool Variant::toBoolean() const
{
    switch (m_kind) {
    case Kind::UNDEFINED:
    case Kind::NULL_VALUE: return false;
    case Kind::BOOLEAN: return m_value.boolean;
    case Kind::INT: return m_value.integer != 0;
    case Kind::UINT: return m_value.unsignedInteger != 0;
    case Kind::NUMBER: {
        double d = m_value.number;
        return d != 0 && !std::isnan(d);
    }
    // Only the length matters: "0" and "false" are true. Containers and dates are true as well,
    // even an empty array.
    case Kind::STRING: return !asString().empty();
    default: return true;
    }
}

double Variant::toNumber() const
{
    switch (m_kind) {
    case Kind::UNDEFINED: return std::numeric_limits<double>::quiet_NaN();
    case Kind::NULL_VALUE: return 0;
    case Kind::BOOLEAN: return m_value.boolean ? 1 : 0;
    case Kind::INT:
    case Kind::UINT:
    case Kind::NUMBER: return asNumber();
    case Kind::STRING: return parseNumber(asString());
    case Kind::DATE: return m_value.number;
    // Containers go through their text: [] gives "" and so 0, [5] gives 5, and [1, 2] gives "1,2"
    // and so NaN.
    default: return parseNumber(toString());
    }
}

uint32_t Variant::toUint() const
{
    if (m_kind == Kind::UINT)
        return m_value.unsignedInteger;
    if (m_kind == Kind::INT)
        return static_cast<uint32_t>(m_value.integer);
    double d = toNumber();
    if (!std::isfinite(d))
        return 0;
    // Wraps modulo 2^32, since casting a double outside the target range is undefined. 4294967301
    // gives 5; -1.5 is cut to -1, has 2^32 added and gives 4294967295.
    double wrapped = std::fmod(std::trunc(d), 4294967296.0);
    if (wrapped < 0)
        wrapped += 4294967296.0;
    return static_cast<uint32_t>(wrapped);
}

int32_t Variant::toInt() const
{
    if (m_kind == Kind::INT)
        return m_value.integer;
    // Goes through the unsigned wrap, so values from 2^31 up turn negative: 3000000000 gives
    // -1294967296.
    return static_cast<int32_t>(toUint());
}

std::string Variant::toString() const
{
    switch (m_kind) {
    case Kind::UNDEFINED: return "undefined";
    case Kind::NULL_VALUE: return "null";
    case Kind::BOOLEAN: return m_value.boolean ? "true" : "false";
    case Kind::INT: return std::to_string(m_value.integer);
    case Kind::UINT: return std::to_string(m_value.unsignedInteger);
    case Kind::NUMBER: return numberToString(m_value.number);
    case Kind::STRING: return asString();
    case Kind::DATE: return dateToString(m_value.number);
    case Kind::ARRAY:
    case Kind::LIST: {
        std::string out;
        // Starts with this array's own identity, because appendText() registers just the nested
        // ones; otherwise a self-containing array would print itself once more.
        std::set<const void*> visiting{identity()};
        appendJoined(out, asArray(), visiting);
        return out;
    }
    case Kind::OBJECT: {
        const std::string& className = asObject().className();
        return "[object " + (className.empty() ? std::string("Object") : shortClassName(className)) + "]";
    }
    case Kind::BYTES: {
        const Bytes& bytes = asBytes();
        // The bytes are taken over unchanged, with no check that they form UTF-8.
        return std::string(bytes.begin(), bytes.end());
    }
    case Kind::XML: return g_xmlHooks.toText ? g_xmlHooks.toText(*asXML()) : std::string();
    case Kind::NATIVE: return "[object " + asNativeRecord().tag + "]";
    }
    return {};
}

std::string Variant::toDebugString() const
{
    DebugWriter writer;
    writer.write(*this, 0);
    std::string out = writer.take();
    // The allowance for the dots leaves a text alone that stopped near the limit and already ends
    // in them; a longer one is cut to the limit and gets new dots.
    if (out.size() > DebugWriter::DEBUG_TEXT_LIMIT + DebugWriter::ELLIPSIS.size()) {
        out.resize(DebugWriter::DEBUG_TEXT_LIMIT);
        out += DebugWriter::ELLIPSIS;
    }
    return out;
}

long Variant::shareCount() const
{
    // The block's own pointer is part of use_count(), hence the -1: a block with refs 2 whose
    // document has use_count 2 gives 3.
    if (m_kind == Kind::XML)  // holders of the document outside Variants count too
        return m_value.block->refs + static_cast<const XMLBlock*>(m_value.block)->document.use_count() - 1;
    return m_kind >= Kind::ARRAY ? m_value.block->refs : 0;
}

// Reading is lenient where set() is strict: on a value that is no object, get() gives undefined,
// has() and remove() false and keys() an empty list, while set() throws.
Variant Variant::get(std::string_view name) const
{
    if (m_kind != Kind::OBJECT)
        return {};
    return asObject().get(name);
}

void Variant::set(std::string name, Variant value)
{
    if (m_kind != Kind::OBJECT)
        wrongKind(*this, "an object");
    asObject().set(std::move(name), std::move(value));
}

bool Variant::has(std::string_view name) const
{
    return m_kind == Kind::OBJECT && asObject().has(name);
}

bool Variant::remove(std::string_view name)
{
    return m_kind == Kind::OBJECT && asObject().remove(name);
}

std::vector<std::string> Variant::keys() const
{
    if (m_kind != Kind::OBJECT)
        return {};
    return asObject().keys();
}

// Follows "a.2.b" one step at a time and stops at the first undefined. A step on null or a number
// also gives undefined, so callers need not test the parts in between.
Variant Variant::getPath(std::string_view dottedPath) const
{
    Variant current = *this;
    std::size_t start = 0;
    while (true) {
        auto dot = dottedPath.find('.', start);
        current = step(current, dottedPath.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos || current.isUndefined())
            return current;
        start = dot + 1;
    }
}

bool Variant::setPath(std::string_view dottedPath, Variant value)
{
    auto dot = dottedPath.rfind('.');
    // The owner is a copy of the Variant that shares its block, so writing through it changes the
    // original container. Missing owners are not created: setting "a.b" without an object at "a"
    // returns false.
    Variant owner = dot == std::string_view::npos ? *this : getPath(dottedPath.substr(0, dot));
    std::string_view last = dot == std::string_view::npos ? dottedPath : dottedPath.substr(dot + 1);
    std::size_t index = 0;
    if ((owner.isArray() || owner.isList()) && isIndex(last, index)) {
        owner.setAt(index, std::move(value));
        return true;
    }
    if (!owner.isObject())
        return false;
    owner.set(std::string(last), std::move(value));
    return true;
}

std::size_t Variant::length() const
{
    if (m_kind == Kind::ARRAY || m_kind == Kind::LIST)
        return asArray().size();
    if (m_kind == Kind::BYTES)
        return asBytes().size();
    return 0;
}

Variant Variant::at(std::size_t index) const
{
    if (m_kind != Kind::ARRAY && m_kind != Kind::LIST)
        return {};
    const Array& items = asArray();
    return index < items.size() ? items[index] : Variant();
}

void Variant::setAt(std::size_t index, Variant value)
{
    Array& items = asArray();
    // Writing past the end fills the gap with undefined: index 3 in an array of one gives length
    // 4. `value` is held by value, so the resize cannot disturb it even if it came from this
    // array.
    if (index >= items.size())
        items.resize(index + 1);
    items[index] = std::move(value);
}

void Variant::push(Variant value)
{
    asArray().push_back(std::move(value));
}

struct VariantCopier {
    // Maps the identity of an original to its copy, so a part reached twice is copied once and
    // stays shared within the result.
    std::map<const void*, Variant> copies;

    Variant copy(const Variant& value)
    {
        // A copy shares no counted part with the original, so that it may go to another thread;
        // a native object itself stays shared.
        if (value.isString())
            return Variant(value.asString());
        if (value.isNative())
            return Variant::fromNative(value.asNativeRecord());
        if (!value.isReference())
            return value;
        auto found = copies.find(value.identity());
        if (found != copies.end())
            return found->second;
        switch (value.kind()) {
        case Variant::Kind::ARRAY:
        case Variant::Kind::LIST: {
            Variant out = value.isList() ? Variant::list() : Variant::array();
            // Registered before the elements are copied: a cycle that leads back here then finds
            // the unfinished copy instead of recursing without end. Objects below follow the same
            // order.
            copies.emplace(value.identity(), out);
            Variant::Array& target = out.asArray();
            for (const auto& item : value.asArray())
                target.push_back(copy(item));
            return out;
        }
        case Variant::Kind::OBJECT: {
            Variant out = Variant::typedObject(value.asObject().className());
            copies.emplace(value.identity(), out);
            for (const auto& [name, field] : value.asObject())
                out.set(name, copy(field));
            return out;
        }
        case Variant::Kind::BYTES: {
            Variant out = Variant::bytes(value.asBytes());
            copies.emplace(value.identity(), out);
            return out;
        }
        case Variant::Kind::XML: {
            Variant out = Variant::xml(g_xmlHooks.clone ? g_xmlHooks.clone(*value.asXML()) : value.asXML());
            copies.emplace(value.identity(), out);
            return out;
        }
        default:
            return value;
        }
    }
};

// The map of copies lasts for one call, so two calls give results that share no containers with
// each other.
Variant Variant::deepCopy() const
{
    VariantCopier copier;
    return copier.copy(*this);
}

bool Variant::strictEquals(const Variant& a, const Variant& b)
{
    if (isNumeric(a.m_kind) && isNumeric(b.m_kind)) {
        if (a.m_kind == Kind::INT && b.m_kind == Kind::INT)
            return a.asInt() == b.asInt();
        // Mixed kinds compare as doubles, which keeps signs apart: int -1 and uint 4294967295
        // differ, though their bits are the same.
        return a.asNumber() == b.asNumber();  // NaN differs from itself, +0 equals -0
    }
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case Kind::UNDEFINED:
    case Kind::NULL_VALUE: return true;
    case Kind::BOOLEAN: return a.asBoolean() == b.asBoolean();
    case Kind::STRING: return a.asString() == b.asString();
    case Kind::DATE: return a.asDate() == b.asDate();
    // Containers, byte arrays, XML and native values are equal only when they are the same object;
    // deepEquals() compares content.
    default: return a.identity() == b.identity();
    }
}

// Each recursive call has turned a boolean into a number or an object into text, so the recursion
// ends. [] == false runs as [] == 0, then "" == 0, then 0 == 0, and is true.
bool Variant::looseEquals(const Variant& a, const Variant& b)
{
    Kind ka = a.m_kind;
    Kind kb = b.m_kind;
    if (ka == kb || (isNumeric(ka) && isNumeric(kb)))
        return strictEquals(a, b);
    // Null and undefined equal each other and nothing else, so null == 0 is false even though null
    // converts to 0.
    if (a.isNullOrUndefined() || b.isNullOrUndefined())
        return a.isNullOrUndefined() && b.isNullOrUndefined();
    if (isNumeric(ka) && kb == Kind::STRING)
        return a.asNumber() == b.toNumber();
    if (ka == Kind::STRING && isNumeric(kb))
        return a.toNumber() == b.asNumber();
    if (ka == Kind::BOOLEAN)
        return looseEquals(Variant(a.toNumber()), b);
    if (kb == Kind::BOOLEAN)
        return looseEquals(a, Variant(b.toNumber()));
    bool primitiveA = ka == Kind::STRING || isNumeric(ka);
    bool primitiveB = kb == Kind::STRING || isNumeric(kb);
    // Dates convert through their text too, so a date never equals its own millisecond count: the
    // text parses to NaN.
    if (primitiveA && isObjectLike(kb))
        return looseEquals(a, toPrimitive(b));
    if (isObjectLike(ka) && primitiveB)
        return looseEquals(toPrimitive(a), b);
    return false;
}

bool Variant::deepEquals(const Variant& a, const Variant& b)
{
    std::set<std::pair<const void*, const void*>> assumed;
    return deepEqualsImpl(a, b, assumed);
}

// Prints the debug form, so strings appear in quotes and long values are cut short.
std::ostream& operator<<(std::ostream& out, const Variant& value)
{
    return out << value.toDebugString();
}

void Variant::setXMLHooks(XMLHooks hooks)
{
    g_xmlHooks = hooks;
}

const Variant::XMLHooks& Variant::xmlHooks()
{
    return g_xmlHooks;
}

const std::string& VariantObject::className() const
{
    // m_className is either undefined or a non-empty string; both setters turn an empty name into
    // undefined to keep it so.
    return m_className.isString() ? m_className.asString() : emptyText();
}

void VariantObject::setClassName(std::string className)
{
    m_className = className.empty() ? Variant() : Variant(std::move(className));
}

void VariantObject::shareClassName(const Variant& text)
{
    if (text.isString() && !text.asString().empty())
        m_className = text;
    else
        m_className = Variant();
}

FieldNames::FieldNames(std::vector<std::string> names)
{
    // Held by unique_ptr until the names are checked, so the throw for a repeated name frees the
    // block.
    auto block = std::make_unique<detail::FieldNamesBlock>();
    block->names = std::move(names);
    const auto& list = block->names;
    if (list.size() >= detail::FIELD_INDEX_FROM) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!block->index.emplace(list[i], i).second)
                throw platform::Error("field name \"" + list[i] + "\" given twice");
    } else {
        // Comparing each name with those before it needs no index, which short lists do without;
        // find() then searches them one by one.
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (list[i] == list[j])
                    throw platform::Error("field name \"" + list[i] + "\" given twice");
    }
    m_block = block.release();
}

void FieldNames::destroy() noexcept
{
    delete m_block;
}

void VariantObject::noNextName()
{
    throw platform::Error("no shared field name left for the next field");
}

void VariantObject::shareNames(const FieldNames& names)
{
    if (!empty())
        throw platform::Error("only an object without fields takes shared names");
    m_names.clear();
    if (!m_index.empty())
        m_index.clear();
    // The new block is counted before the old one is released: if both are the same block,
    // releasing first could free it.
    if (names.m_block)
        ++names.m_block->refs;
    m_shared.release();
    m_shared.m_block = names.m_block;
}

// Switches from shared names to own ones before a change that the shared list cannot follow; other
// objects using that list are not affected.
void VariantObject::ownNames()
{
    if (!m_shared.m_block)
        return;
    const auto& shared = m_shared.m_block->names;
    // Copies just the names that have values, since a shared list may be longer than the object.
    // The copy must come before release(), as `shared` points into the block.
    m_names.assign(shared.begin(), shared.begin() + static_cast<std::ptrdiff_t>(m_values.size()));
    m_shared.release();
    rebuildIndex();
}

// Does not look for the name first, so it must be new to the object; set() is the form that
// replaces. The short path applies while names are owned and the object stays below the index
// threshold.
void VariantObject::add(const std::string& name, Variant value)
{
    if (!m_shared.m_block && m_index.empty() && m_values.size() + 1 < INDEX_FROM) {
        makeRoom();
        m_names.push_back(name);
        m_values.push_back(std::move(value));
        return;
    }
    ownNames();
    append(name, std::move(value));
}

void VariantObject::makeRoom()
{
    if (m_values.size() < m_values.capacity() && m_names.size() < m_names.capacity())
        return;
    // Room grows 4, 8, 16 and so on. Both vectors get it before either push, so the push of the
    // value cannot fail for memory after the name is in, and names and values keep the same
    // length.
    const std::size_t room = std::max<std::size_t>(4, m_values.size() * 2);
    m_names.reserve(room);
    m_values.reserve(room);
}

// Keeps the capacity of both vectors for reuse and leaves the class name alone.
void VariantObject::clear()
{
    m_values.clear();
    m_names.clear();
    m_shared.release();
    if (!m_index.empty())
        m_index.clear();
}

Variant* VariantObject::find(std::string_view name)
{
    return const_cast<Variant*>(std::as_const(*this).find(name));
}

// The pointer lasts until a field is added or removed. An empty index means the names are few
// enough to search in order.
const Variant* VariantObject::find(std::string_view name) const
{
    const std::size_t count = m_values.size();
    if (const detail::FieldNamesBlock* shared = m_shared.m_block) {
        if (!shared->index.empty()) {
            auto found = shared->index.find(name);
            // The shared index covers names that have no value yet: with names x, y, z and two
            // values, "z" is found at 2, which is not below the count, so the field does not
            // exist.
            return found == shared->index.end() || found->second >= count ? nullptr : &m_values[found->second];
        }
        for (std::size_t i = 0; i < count; ++i)
            if (shared->names[i] == name)
                return &m_values[i];
        return nullptr;
    }
    if (!m_index.empty()) {
        auto found = m_index.find(name);
        return found == m_index.end() ? nullptr : &m_values[found->second];
    }
    for (std::size_t i = 0; i < count; ++i)
        if (m_names[i] == name)
            return &m_values[i];
    return nullptr;
}

Variant VariantObject::get(std::string_view name) const
{
    const Variant* found = find(name);
    // A missing field and one that holds undefined look alike here; find() tells them apart.
    return found ? *found : Variant();
}

void VariantObject::set(std::string name, Variant value)
{
    // An existing field is overwritten in place, keeping its position and any shared names; just a
    // new name makes the object take its own.
    if (Variant* found = find(name)) {
        *found = std::move(value);
        return;
    }
    ownNames();
    append(std::move(name), std::move(value));
}

// Expects owned names and a name not yet present. The index entry is made first because forwarding
// may move the name away, and the old size is the position the value is about to get.
template <class Name>
void VariantObject::append(Name&& name, Variant value)
{
    if (!m_index.empty())
        m_index.emplace(name, m_values.size());
    makeRoom();
    m_names.emplace_back(std::forward<Name>(name));
    m_values.push_back(std::move(value));
    // Reached when this field crosses the threshold; the rebuild then enters the earlier names
    // along with the new one.
    if (m_index.empty() && m_values.size() >= INDEX_FROM)
        rebuildIndex();
}

bool VariantObject::remove(std::string_view name)
{
    const Variant* found = find(name);
    if (!found)
        return false;
    ownNames();
    // `found` still points at the value, because ownNames() touches names and index but not the
    // values.
    const auto at = found - m_values.data();
    m_names.erase(m_names.begin() + at);
    m_values.erase(m_values.begin() + at);
    // Every later field has moved down by one, so the stored positions are out of date; falling
    // below the threshold drops the index altogether.
    rebuildIndex();
    return true;
}

void VariantObject::rebuildIndex()
{
    // Cleared even when too few names remain, because find() would trust an index that is not
    // empty.
    m_index.clear();
    if (m_names.size() < INDEX_FROM)
        return;
    for (std::size_t i = 0; i < m_names.size(); ++i)
        m_index.emplace(m_names[i], i);
}

// Returns copies in field order, so the caller may change the object while going through them.
std::vector<std::string> VariantObject::keys() const
{
    std::vector<std::string> out;
    out.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        out.push_back(nameAt(i));
    return out;
}

}  // namespace platform::core
