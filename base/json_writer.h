#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "base/fwd.h"

namespace Tessaril::Base {

class JsonObject;
class JsonArray;

/// Anything that can be written as a JSON value. An empty optional, and a number that is not finite, give null.
class JsonValue {
public:
    JsonValue(std::nullopt_t /*null*/) {}
    JsonValue(double number);
    JsonValue(const JsonObject& object);
    JsonValue(const JsonArray& array);

    template <std::convertible_to<std::string_view> T>
    JsonValue(const T& text) : _text(Quote(text)) {}

    template <std::integral T>
    JsonValue(T number) {
        if constexpr (std::same_as<T, bool>) {
            _text = number ? "true" : "false";
        } else {
            _text = std::to_string(number);
        }
    }

    template <class T>
    JsonValue(const std::optional<T>& value) {
        if (value) *this = JsonValue(*value);
    }

    const std::string& Serialize() const { return _text; }

private:
    static std::string Quote(std::string_view text);

    std::string _text = "null";
};

/// Writes a compact object, its members in the order given: `JsonObject().Set("email", email).Serialize()`.
class JsonObject {
public:
    JsonObject& Set(std::string_view name, const JsonValue& value);
    std::string Serialize() const { return '{' + _members + '}'; }

private:
    std::string _members;
};

class JsonArray {
public:
    JsonArray& Add(const JsonValue& value);
    std::string Serialize() const { return '[' + _items + ']'; }

private:
    std::string _items;
};

}  // namespace Tessaril::Base
