/*
 * Reads the attributes of an XML element and turns texts into numbers, times, flags, colours and
 * points. Attributes indexes one element at a time through a 64-bit mask of name signs, and find
 * hands out an optional text that the converters taking a Value accept as it is. number underlies
 * wholeNumber, milliseconds and point; absent or infinite values leave it as NaN, which the first
 * two turn into their fallback. Numbers too large for their field are logged, not raised as
 * errors.
 */
#include "riaFramework/serialization/DocumentValues.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"
#include "riaFramework/serialization/SVGEncoding.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace riaFramework::serialization {

namespace {

// A value beyond what its field holds reads as the field's default; the document reads on.
void warnOutOfRange(std::string_view text)
{
    foundation::utils::logging::CustomLogger::getInstanceNamed("riaFramework.serialization::DocumentValues")
        .warn("The number \"" + std::string(text.substr(0, 40)) + (text.size() > 40 ? "...": "")
            + "\" is out of range; its field takes its default");
}

// An infinity is no number.
double checked(double value, std::string_view text)
{
    if (std::isinf(value)) {
        warnOutOfRange(text);
        return std::numeric_limits<double>::quiet_NaN();
    }
    return value;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

DocumentValues::Attributes::Attributes(const platform::xml::XMLNode& element)
{
    read(element);
}

// Hashes a name to 0 to 63 from its length, last and middle characters: "id" gives 14 + 300 + 100
// = 414, and 414 & 63 = 30. Names may collide, as "rx" and "cx" both give 46, so a sign can rule a
// name out but not confirm it.
unsigned DocumentValues::Attributes::signOf(std::string_view name)
{
    if (name.empty())
        return 0;
    const auto last = static_cast<unsigned char>(name.back());
    const auto middle = static_cast<unsigned char>(name[name.size() / 2]);
    return static_cast<unsigned>((name.size() * 7 + last * 3 + middle) & 63);
}

void DocumentValues::Attributes::read(const platform::xml::XMLNode& element)
{
    // The storage is reused only when no copy of this object shares it; otherwise new storage is
    // made and the copy keeps its attributes. The array first needs no clearing, since a slot
    // counts only when its bit in signs is set.
    if (m_items && m_items.use_count() == 1) {
        m_items->list.clear();
        m_items->signs = 0;
    } else {
        m_items = std::make_shared<Items>();
        m_items->list.reserve(24);
    }
    Items& items = *m_items;
    element.forEachAttribute([&items](std::string_view name, std::string_view value) {
        const auto index = static_cast<uint32_t>(items.list.size());
        items.list.push_back({name, value, NONE});
        const unsigned sign = signOf(name);
        const uint64_t bit = uint64_t{1} << sign;
        if (!(items.signs & bit)) {
            items.signs |= bit;
            items.first[sign] = index;
            return;
        }
        // Names that share a sign are kept in the order written.
        uint32_t last = items.first[sign];
        while (items.list[last].next != NONE)
            last = items.list[last].next;
        items.list[last].next = index;
    });
}

DocumentValues::Value DocumentValues::Attributes::find(std::string_view name) const
{
    if (!m_items)
        return std::nullopt;
    const Items& items = *m_items;
    const unsigned sign = signOf(name);
    if (!(items.signs & (uint64_t{1} << sign)))
        return std::nullopt;
    for (uint32_t i = items.first[sign]; i != NONE;) {
        const Item& item = items.list[i];
        if (item.name == name)
            return item.value;
        i = item.next;
    }
    return std::nullopt;
}

double DocumentValues::number(Value text)
{
    if (!text)
        return std::numeric_limits<double>::quiet_NaN();
    // A plain decimal, as the writer writes its numbers, is read as it stands.
    const std::string_view s = *text;
    const bool negative = !s.empty() && s[0] == '-';
    std::size_t i = negative ? 1 : 0;
    bool plain = i < s.size();
    int digits = 0, points = 0, fraction = 0;
    uint64_t whole = 0;
    for (; i < s.size() && plain; ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            // This may wrap on long input, but whole is used only for up to 15 digits. "-12.50"
            // gives whole 1250 and fraction 2, so 1250 / 100 and then the sign: -12.5.
            whole = whole * 10 + static_cast<uint64_t>(c - '0');
            ++digits;
            fraction += points;
        } else {
            plain = c == '.';
            ++points;
        }
    }
    // Up to 15 digits with at most one point: the digits as a whole number and the power of ten of the
    // fraction are exact doubles, and their quotient is the double nearest to the decimal.
    if (plain && digits > 0 && digits <= 15 && points <= 1) {
        static constexpr double POWERS[] = {
            1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double value = static_cast<double>(whole) / POWERS[fraction];
        return negative ? -value : value;
    }
    // Longer decimals go to from_chars, which must consume the whole text; "1.2.3" stops at its
    // second point and falls through to parseNumber.
    if (plain && digits > 0) {
        double value = 0;
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (error == std::errc() && end == s.data() + s.size())
            return value;
    }
    return checked(platform::core::parseNumber(s), s);
}

int32_t DocumentValues::wholeNumber(Value text, int32_t fallback)
{
    double value = number(text);
    if (std::isnan(value))
        return fallback;
    // Truncated before the range test, so 2147483647.9 still fits as 2147483647. The test must
    // precede the cast, which is undefined for values outside int32_t.
    value = std::trunc(value);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        warnOutOfRange(*text);
        return fallback;
    }
    return static_cast<int32_t>(value);
}

uint32_t DocumentValues::milliseconds(Value text)
{
    double value = std::trunc(number(text));
    // Negative times become 0 without a warning, those above 4294967295 become 0 with one.
    if (std::isnan(value) || value < 0)
        return 0;
    if (value > std::numeric_limits<uint32_t>::max()) {
        warnOutOfRange(*text);
        return 0;
    }
    return static_cast<uint32_t>(value);
}

bool DocumentValues::isTrue(Value text)
{
    if (!text || text->size() != 4)
        return false;
    static constexpr char TRUE[] = "true";
    // Setting bit 0x20 folds ASCII capitals to small letters, so "TRUE" and "True" count; "1" and
    // " true" do not.
    for (std::size_t i = 0; i < 4; ++i)
        if (((*text)[i] | 0x20) != TRUE[i])
            return false;
    return true;
}

uint32_t DocumentValues::color(std::string_view text)
{
    return SVGEncoding::colorFromText(text).value_or(0);
}

platform::display::geom::Point DocumentValues::point(std::string_view text)
{
    std::size_t comma = text.find(',');
    // Without a comma, substr takes the whole text as x and y is NaN: "10" gives 10 and NaN.
    double x = number(text.substr(0, comma));
    double y = comma == std::string_view::npos ? std::numeric_limits<double>::quiet_NaN()
                                               : number(text.substr(comma + 1));
    return {x, y};
}

std::optional<double> DocumentValues::firstNumber(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t start = i;
        if ((text[i] == '-' || text[i] == '+') && i + 1 < text.size())
            ++i;
        std::size_t digitsStart = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        bool whole = i > digitsStart;
        if (i < text.size() && text[i] == '.') {
            std::size_t fractionStart = ++i;
            while (i < text.size() && isDigit(text[i]))
                ++i;
            if (i > fractionStart)
                whole = true;
        }
        // Digits on either side of the point are enough, so ".5" and "5." both count; exponents
        // are not followed, and "1e5" gives 1.
        if (whole) {
            std::string_view found = text.substr(start, i - start);
            return checked(platform::core::parseNumber(found), found);
        }
        // Going back to the start lets the next character open a number: in "--3" the second minus
        // is still seen as a sign, giving -3 and not 3.
        i = start;
    }
    return std::nullopt;
}

}  // namespace riaFramework::serialization
