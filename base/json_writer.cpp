/*
 * Builds JSON text by concatenation. A value holds its finished text from construction, and
 * objects and arrays append that text to a comma-separated body, which their `Serialize` wraps in
 * brackets.
 */
#include "base/json_writer.h"

#include <cmath>

#include <boost/json/serialize.hpp>

#include "base/number_format.h"
#include "base/text.h"

namespace Tessaril::Base {

JsonValue::JsonValue(double number) {
    // Otherwise `_text` keeps its initial "null", since JSON has no spelling for infinity or
    // not-a-number.
    if (std::isfinite(number)) _text = Number::Shortest(number);
}

JsonValue::JsonValue(const JsonObject& object) : _text(object.Serialize()) {}

JsonValue::JsonValue(const JsonArray& array) : _text(array.Serialize()) {}

std::string JsonValue::Quote(std::string_view text) {
    const std::string valid = Text::Sanitize(text);
    return boost::json::serialize(boost::json::string_view(valid));
}

JsonObject& JsonObject::Set(std::string_view name, const JsonValue& value) {
    // Earlier names are not looked up, so a name set twice is written twice.
    if (!_members.empty()) _members += ',';
    _members.append(JsonValue(name).Serialize()).append(":").append(value.Serialize());
    return *this;
}

JsonArray& JsonArray::Add(const JsonValue& value) {
    if (!_items.empty()) _items += ',';
    _items += value.Serialize();
    return *this;
}

}  // namespace Tessaril::Base
