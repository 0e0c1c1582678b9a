#pragma once

#include "platform/core/VariantMemory.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace platform::xml {
class XMLDocument;
}

namespace platform::core {

class VariantObject;

namespace detail {
template <class T>
concept OtherInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, int32_t>
    && !std::same_as<T, uint32_t> && !std::same_as<T, char> && !std::same_as<T, signed char>
    && !std::same_as<T, unsigned char> && !std::same_as<T, wchar_t> && !std::same_as<T, char8_t>
    && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// Address of the whole object, so that pointers to different bases of one object compare equal.
template <class T>
const void* objectAddress(const T* p)
{
    if constexpr (std::is_polymorphic_v<T>)
        return p ? dynamic_cast<const void*>(p) : nullptr;
    else
        return static_cast<const void*>(p);
}

}  // namespace detail

// A dynamically typed value: undefined, null, Boolean, int, uint, number, text (UTF-8), date (ms since
// the epoch), array, list, object (ordered fields, optional class name), bytes, XML document, or a native
// object. Arrays, lists, objects, bytes and XML are references: copies share the container, strict
// equality compares identity, and deepCopy() makes an independent copy. The other kinds are values.
// Containers are reference counted: a container that holds itself stays alive until the cycle is cut.
// Copies of a text share its characters. Variants are not for sharing between threads.
class Variant {
public:
    enum class Kind : uint8_t {
        UNDEFINED,
        NULL_VALUE,
        BOOLEAN,
        INT,
        UINT,
        NUMBER,
        STRING,
        DATE,
        ARRAY,
        LIST,
        OBJECT,
        BYTES,
        XML,
        NATIVE,
    };

    using Array = std::vector<Variant>;
    using Bytes = std::vector<uint8_t>;
    using Object = VariantObject;
    using Field = std::pair<std::string, Variant>;

    // A native object held by shared pointer, with its C++ type and a free tag.
    struct Native {
        std::shared_ptr<void> pointer;
        const std::type_info* type = nullptr;
        std::string tag;
        const void* address = nullptr;
    };

    // Set by the xml module: the document's text form and its deep copy.
    struct XMLHooks {
        std::string (*toText)(const xml::XMLDocument&) = nullptr;
        std::shared_ptr<xml::XMLDocument> (*clone)(const xml::XMLDocument&) = nullptr;
    };

    Variant() = default;  // undefined
    Variant(std::nullptr_t) : m_kind(Kind::NULL_VALUE) {}
    Variant(bool value) : m_kind(Kind::BOOLEAN) { m_value.boolean = value; }
    Variant(int32_t value) : m_kind(Kind::INT) { m_value.integer = value; }
    Variant(uint32_t value) : m_kind(Kind::UINT) { m_value.unsignedInteger = value; }
    Variant(double value) : m_kind(Kind::NUMBER) { m_value.number = value; }
    Variant(float value) : Variant(static_cast<double>(value)) {}
    // Wider integers: int or uint when the value fits, number otherwise.
    template <detail::OtherInteger T>
    Variant(T value)
    {
        if constexpr (std::is_signed_v<T>) {
            if (value >= INT32_MIN && value <= INT32_MAX)
                *this = Variant(static_cast<int32_t>(value));
            else
                *this = Variant(static_cast<double>(value));
        } else {
            if (value <= UINT32_MAX)
                *this = Variant(static_cast<uint32_t>(value));
            else
                *this = Variant(static_cast<double>(value));
        }
    }
    Variant(const char* text);  // a null pointer gives null
    Variant(std::string text);
    Variant(std::string_view text);

    Variant(const Variant& other) noexcept : m_kind(other.m_kind), m_value(other.m_value) { retain(); }
    Variant(Variant&& other) noexcept : m_kind(other.m_kind), m_value(other.m_value)
    {
        other.m_kind = Kind::UNDEFINED;
    }
    // The other value may live inside the one replaced: it is taken before the old one goes.
    Variant& operator=(const Variant& other) noexcept
    {
        const Kind kind = other.m_kind;
        const Payload value = other.m_value;
        other.retain();
        release();
        m_kind = kind;
        m_value = value;
        return *this;
    }
    Variant& operator=(Variant&& other) noexcept
    {
        const Kind kind = other.m_kind;
        const Payload value = other.m_value;
        other.m_kind = Kind::UNDEFINED;
        release();
        m_kind = kind;
        m_value = value;
        return *this;
    }
    ~Variant() { release(); }

    static Variant undefined() { return {}; }
    static Variant null() { return nullptr; }
    static Variant date(double msSinceEpoch)
    {
        Variant out;
        out.m_kind = Kind::DATE;
        out.m_value.number = msSinceEpoch;
        return out;
    }
    static Variant array(Array items = {});
    static Variant array(std::initializer_list<Variant> items) { return array(Array(items)); }
    static Variant list(Array items = {});
    static Variant list(std::initializer_list<Variant> items) { return list(Array(items)); }
    static Variant object();
    static Variant object(std::initializer_list<Field> fields);
    static Variant typedObject(std::string className, std::initializer_list<Field> fields = {});
    static Variant bytes(Bytes data = {});
    // A null document gives null.
    static Variant xml(std::shared_ptr<xml::XMLDocument> document);
    // A null pointer gives null. The tag defaults to the C++ type name.
    template <class T>
    static Variant native(std::shared_ptr<T> object, std::string tag = {})
    {
        if (!object)
            return nullptr;
        Native n;
        n.address = detail::objectAddress(object.get());
        n.type = &typeid(T);
        n.tag = tag.empty() ? std::string(typeid(T).name()) : std::move(tag);
        n.pointer = std::const_pointer_cast<void>(std::static_pointer_cast<const void>(std::move(object)));
        return fromNative(std::move(n));
    }

    Kind kind() const { return m_kind; }
    // "undefined", "null", "boolean", "int", "uint", "number", "string", "date", "array", "list",
    // "object", "bytes", "xml", "native".
    std::string_view kindName() const;

    bool isUndefined() const { return m_kind == Kind::UNDEFINED; }
    bool isNull() const { return m_kind == Kind::NULL_VALUE; }
    bool isNullOrUndefined() const { return isNull() || isUndefined(); }
    bool isBoolean() const { return m_kind == Kind::BOOLEAN; }
    bool isInt() const { return m_kind == Kind::INT; }
    bool isUint() const { return m_kind == Kind::UINT; }
    // Any numeric kind: int, uint or number.
    bool isNumber() const { return m_kind == Kind::INT || m_kind == Kind::UINT || m_kind == Kind::NUMBER; }
    bool isString() const { return m_kind == Kind::STRING; }
    bool isDate() const { return m_kind == Kind::DATE; }
    bool isArray() const { return m_kind == Kind::ARRAY; }
    bool isList() const { return m_kind == Kind::LIST; }
    bool isObject() const { return m_kind == Kind::OBJECT; }
    bool isBytes() const { return m_kind == Kind::BYTES; }
    bool isXML() const { return m_kind == Kind::XML; }
    bool isNative() const { return m_kind == Kind::NATIVE; }
    // Kinds whose copies share one container or object.
    bool isReference() const { return m_kind >= Kind::ARRAY; }

    // Typed access; the wrong kind throws platform::Error.
    bool asBoolean() const;
    int32_t asInt() const;
    uint32_t asUint() const;
    double asNumber() const;  // int, uint or number
    const std::string& asString() const;
    double asDate() const;
    Array& asArray() const;  // the elements of an array or a list
    VariantObject& asObject() const;
    Bytes& asBytes() const;
    const std::shared_ptr<xml::XMLDocument>& asXML() const;
    const Native& asNativeRecord() const;
    // The native object when it was stored as a T; null otherwise (also for other kinds).
    template <class T>
    std::shared_ptr<T> asNative() const
    {
        if (m_kind != Kind::NATIVE)
            return nullptr;
        const Native& n = asNativeRecord();
        if (*n.type != typeid(T))
            return nullptr;
        return std::static_pointer_cast<T>(n.pointer);
    }
    // The identity of a reference kind (container or native object address); null for values.
    const void* identity() const;

    // Conversions as the runtime's abstract operations.
    bool toBoolean() const;
    double toNumber() const;
    int32_t toInt() const;
    uint32_t toUint() const;
    std::string toString() const;
    // A readable form for logs: texts quoted, containers listed, a container met again written as
    // "<ref>" ("<cycle>" within itself); long or deep values are cut off with "...".
    std::string toDebugString() const;
    // How many values share this container or object (0 for the value kinds).
    long shareCount() const;

    // Fields of an object. get gives undefined when absent or not an object; set on anything but an
    // object throws platform::Error. An existing field keeps its place.
    Variant get(std::string_view name) const;
    void set(std::string name, Variant value);
    bool has(std::string_view name) const;
    bool remove(std::string_view name);
    std::vector<std::string> keys() const;
    // "a.b.c"; a numeric step indexes an array or list. Undefined when a step is missing.
    Variant getPath(std::string_view dottedPath) const;
    // Sets the last step on the object the rest of the path leads to; false when it leads to none.
    bool setPath(std::string_view dottedPath, Variant value);

    // Elements of an array or list (length also counts bytes). at gives undefined outside.
    std::size_t length() const;
    Variant at(std::size_t index) const;
    // Writing past the end fills the gap with undefined.
    void setAt(std::size_t index, Variant value);
    void push(Variant value);

    // Copies arrays, lists, objects, bytes and (through the XML hook) documents, keeping shared parts
    // and cycles as they were; native objects stay shared.
    Variant deepCopy() const;

    static bool strictEquals(const Variant& a, const Variant& b);
    static bool looseEquals(const Variant& a, const Variant& b);
    // Structural equality of containers (same kinds, same class names, fields in the same order);
    // here NaN equals NaN.
    static bool deepEquals(const Variant& a, const Variant& b);

    // Strict equality.
    friend bool operator==(const Variant& a, const Variant& b) { return strictEquals(a, b); }
    friend std::ostream& operator<<(std::ostream& out, const Variant& value);

    static void setXMLHooks(XMLHooks hooks);
    static const XMLHooks& xmlHooks();

private:
    union Payload {
        bool boolean;
        int32_t integer;
        uint32_t unsignedInteger;
        double number;  // also a date
        detail::VariantBlock* block = nullptr;  // a text or a reference kind
    };

    friend struct VariantCopier;

    static Variant fromNative(Native native);
    static Variant holding(Kind kind, detail::VariantBlock* block);

    bool holdsBlock() const { return m_kind == Kind::STRING || m_kind >= Kind::ARRAY; }
    void retain() const
    {
        if (holdsBlock())
            ++m_value.block->refs;
    }
    void release()
    {
        if (holdsBlock() && --m_value.block->refs == 0)
            destroy();
    }
    void destroy();

    Kind m_kind = Kind::UNDEFINED;
    Payload m_value;
};

namespace detail {
// From this many fields on, names are found through a hash index.
constexpr std::size_t FIELD_INDEX_FROM = 32;

// The names of a FieldNames list, behind their count; long lists find a name through an index.
struct FieldNamesBlock : VariantBlock {
    std::vector<std::string> names;
    std::unordered_map<std::string_view, std::size_t> index;
};
}  // namespace detail

// Field names that several objects hold in place of their own copies (the objects decoded from one
// class description, say). Copies share the list; the names are distinct and never change.
class FieldNames {
public:
    FieldNames() = default;
    // A name given twice throws platform::Error.
    explicit FieldNames(std::vector<std::string> names);
    FieldNames(const FieldNames& other) noexcept : m_block(other.m_block)
    {
        if (m_block)
            ++m_block->refs;
    }
    FieldNames(FieldNames&& other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    FieldNames& operator=(FieldNames other) noexcept
    {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~FieldNames() { release(); }

    std::size_t size() const { return m_block ? m_block->names.size() : 0; }
    bool empty() const { return size() == 0; }
    const std::string& operator[](std::size_t index) const { return m_block->names[index]; }

private:
    friend class VariantObject;
    void release() noexcept
    {
        if (m_block && --m_block->refs == 0)
            destroy();
        m_block = nullptr;
    }
    void destroy() noexcept;

    detail::FieldNamesBlock* m_block = nullptr;
};

// The fields of an object in insertion order, and its class name ("" for a plain object). The names
// are the object's own, or those of a FieldNames list that it shares until a name is added or removed.
class VariantObject {
public:
    VariantObject() = default;
    explicit VariantObject(std::string className) { setClassName(std::move(className)); }

    const std::string& className() const;
    void setClassName(std::string className);
    // Takes the class name from a text value, sharing its characters; anything else clears it.
    void shareClassName(const Variant& text);

    std::size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }
    bool has(std::string_view name) const { return find(name) != nullptr; }
    Variant* find(std::string_view name);
    const Variant* find(std::string_view name) const;
    Variant get(std::string_view name) const;
    void set(std::string name, Variant value);
    bool remove(std::string_view name);
    // Room for this many fields without reallocation.
    void reserve(std::size_t count)
    {
        if (!m_shared.m_block)
            m_names.reserve(count);
        m_values.reserve(count);
    }
    // Adds a field that the caller knows the object lacks, without looking for it.
    void add(const std::string& name, Variant value);
    // For an object without fields: its fields take their names from the list, in order, as addNext()
    // adds them.
    void shareNames(const FieldNames& names);
    // Adds the field that the next name of the shared list names: a Variant, or what converts to one
    // in the field's place. Past the list's end throws platform::Error.
    template <class Value>
    void addNext(Value&& value)
    {
        if (!m_shared.m_block || m_values.size() >= m_shared.m_block->names.size()) [[unlikely]]
            noNextName();
        m_values.emplace_back(std::forward<Value>(value));
    }
    void clear();
    std::vector<std::string> keys() const;

    const std::string& nameAt(std::size_t index) const
    {
        return m_shared.m_block ? m_shared.m_block->names[index] : m_names[index];
    }
    const Variant& valueAt(std::size_t index) const { return m_values[index]; }

    // Visits the fields as (name, value) pairs of references.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Variant::Field;
        using difference_type = std::ptrdiff_t;
        using reference = std::pair<const std::string&, const Variant&>;
        struct pointer {
            reference field;
            const reference* operator->() const { return &field; }
        };

        const_iterator() = default;
        reference operator*() const { return {*m_name, *m_value}; }
        pointer operator->() const { return {**this}; }
        const_iterator& operator++()
        {
            ++m_name;
            ++m_value;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_value == other.m_value; }

    private:
        friend class VariantObject;
        const_iterator(const std::string* name, const Variant* value) : m_name(name), m_value(value) {}

        const std::string* m_name = nullptr;
        const Variant* m_value = nullptr;
    };
    // Changing the names or adding fields leaves iterators invalid.
    const_iterator begin() const { return {names(), m_values.data()}; }
    const_iterator end() const { return {names() + m_values.size(), m_values.data() + m_values.size()}; }

private:
    friend class Variant;  // keeps dropped objects with their field storage

    static constexpr std::size_t INDEX_FROM = detail::FIELD_INDEX_FROM;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    using Names = std::vector<std::string, detail::VariantAllocator<std::string>>;
    using Values = std::vector<Variant, detail::VariantAllocator<Variant>>;

    const std::string* names() const { return m_shared.m_block ? m_shared.m_block->names.data() : m_names.data(); }
    [[noreturn]] static void noNextName();
    // Copies the shared names in, so that the object's names may change.
    void ownNames();
    // Room for one more own field: names and values grow together.
    void makeRoom();
    void rebuildIndex();
    template <class Name>
    void append(Name&& name, Variant value);

    Variant m_className;  // a text, or undefined for none
    FieldNames m_shared;  // when set, the names of the fields; m_names is then empty
    Names m_names;
    Values m_values;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> m_index;  // of m_names
};

}  // namespace platform::core
