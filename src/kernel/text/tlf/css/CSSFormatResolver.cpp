/*
 * Turns style declarations into text formats for flow elements, either as a whole format or one
 * property at a time. resolveFormat merges the matching declarations and caches the result by
 * element address, while resolveUserFormat asks the style manager on each call. Cached formats do
 * not follow later style changes by themselves, so a changed style, id or declaration shows only
 * after invalidate or invalidateAll.
 */
#include "kernel/text/tlf/css/CSSFormatResolver.h"

#include "platform/ui/StyleManager.h"

#include <cmath>
#include <vector>

namespace kernel::text::tlf::css {

using platform::text::flow::FlowElement;
using platform::text::flow::FormatValue;
using platform::text::flow::TextLayoutFormat;
using platform::ui::StyleValue;

std::map<std::string, std::string> CSSFormatResolver::classToNameDictionary{
    {"SpanElement", "span"}, {"ParagraphElement", "p"}, {"TextFlow", "TextFlow"}, {"DivElement", "div"}};

namespace {

// Numbers and colours both become plain numbers, booleans become the words "true" or "false", and
// text is parsed by the rules of the named property. An empty result means the value has no usable
// form and callers skip it.
std::optional<FormatValue> toFormatValue(const std::string& name, const StyleValue& value)
{
    switch (value.kind()) {
    case StyleValue::Kind::NUMBER:
    case StyleValue::Kind::COLOR: return value.toNumber();
    case StyleValue::Kind::BOOLEAN: return std::string(value.toBoolean() ? "true" : "false");
    case StyleValue::Kind::TEXT: return TextLayoutFormat::parseValue(name, value.toText());
    default: return std::nullopt;
    }
}

}  // namespace

std::string CSSFormatResolver::typeSelector(const FlowElement& target)
{
    const std::string kind = target.kindName();
    auto found = classToNameDictionary.find(kind);
    return found == classToNameDictionary.end() ? kind : found->second;
}

void CSSFormatResolver::addStyleAttributes(std::optional<TextLayoutFormat>& format, const std::string& selector)
{
    const auto declaration = platform::ui::StyleManager::instance().getStyleDeclaration(selector);
    if (!declaration)
        return;
    for (const auto& name : TextLayoutFormat::propertyNames()) {
        const StyleValue value = declaration->getStyle(name);
        if (!value.isSet())
            continue;
        auto converted = toFormatValue(name, value);
        if (!converted)
            continue;
        // The format is created on the first usable value, so it stays empty when no selector
        // contributes anything.
        if (!format)
            format.emplace();
        format->set(name, *converted);
    }
}

std::optional<TextLayoutFormat> CSSFormatResolver::resolveFormat(const FlowElement& target)
{
    if (auto found = _textLayoutFormatCache.find(&target); found != _textLayoutFormatCache.end()) {
        // A new element can be allocated at the address of a destroyed one. The weak pointer tells
        // them apart, and a stale entry is dropped and resolved afresh.
        if (found->second.element.lock().get() == &target)
            return found->second.format;
        _textLayoutFormatCache.erase(found);
    }
    std::optional<TextLayoutFormat> format;
    // Later calls overwrite earlier ones: if "span" sets fontSize 12 and ".note" sets 14, a span
    // styled "note" gets 14 and keeps whatever else "span" set.
    addStyleAttributes(format, typeSelector(target));
    if (!target.styleName().empty())
        addStyleAttributes(format, "." + target.styleName());
    if (!target.id().empty())
        addStyleAttributes(format, "#" + target.id());
    // Elements without any format are not cached and are looked up again each time.
    if (format && !format->empty()) {
        // Entries of elements that are gone leave now and then.
        if (_textLayoutFormatCache.size() > 4096)
            std::erase_if(_textLayoutFormatCache, [](const auto& entry) { return entry.second.element.expired(); });
        _textLayoutFormatCache[&target] = Entry{target.weak_from_this(), *format};
    }
    return format;
}

// Selectors are tried in the reverse of resolveFormat's order and the first usable value wins,
// which gives the same precedence without a merge. A value that cannot be converted falls through
// to the next selector.
std::optional<FormatValue> CSSFormatResolver::resolveUserFormat(const FlowElement& target, const std::string& name)
{
    std::vector<std::string> selectors;
    if (!target.id().empty())
        selectors.push_back("#" + target.id());
    if (!target.styleName().empty())
        selectors.push_back("." + target.styleName());
    selectors.push_back(typeSelector(target));
    for (const auto& selector : selectors) {
        const auto declaration = platform::ui::StyleManager::instance().getStyleDeclaration(selector);
        if (!declaration)
            continue;
        const StyleValue value = declaration->getStyle(name);
        if (value.isSet())
            if (auto converted = toFormatValue(name, value))
                return converted;
    }
    return std::nullopt;
}

void CSSFormatResolver::invalidate(const FlowElement& target)
{
    // Walks the element and its whole subtree with an explicit stack, so deep nesting does not
    // deepen the call stack. Erasing an element that was never cached does nothing.
    std::vector<const FlowElement*> work{&target};
    while (!work.empty()) {
        const FlowElement* e = work.back();
        work.pop_back();
        _textLayoutFormatCache.erase(e);
        for (const auto& child : e->children())
            work.push_back(child.get());
    }
}

void CSSFormatResolver::invalidateAll(platform::text::flow::TextFlow*)
{
    // The flow argument is ignored: entries of every flow sharing this resolver go.
    _textLayoutFormatCache.clear();
}

std::shared_ptr<platform::text::flow::IFormatResolver> CSSFormatResolver::getResolverForNewFlow(
    platform::text::flow::TextFlow*, platform::text::flow::TextFlow*)
{
    // Both flows share this resolver and its cache, whose address keys keep their elements apart.
    // The resolver must be owned by a shared_ptr, or shared_from_this throws.
    return shared_from_this();
}

}  // namespace kernel::text::tlf::css
