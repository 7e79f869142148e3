#include "base/json.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <fmt/core.h>

#include "base/json_writer.h"
#include "base/numbers.h"
#include "base/text.h"

namespace Tessaril::Base {
namespace {

namespace json = boost::json;

/// A document is never changed, so all its values come from one arena.
struct Document {
    json::monotonic_resource Arena;
    json::value Root = json::value(json::storage_ptr(&Arena));
};

std::string_view View(json::string_view text) {
    return {text.data(), text.size()};
}

}  // namespace

Json Json::Parse(std::string_view text) {
    text = Text::WithoutByteOrderMark(text);
    auto document = std::make_shared<Document>();
    json::error_code error;
    json::parse_options options;
    options.max_depth = 64;
    document->Root = json::parse({text.data(), text.size()}, error, &document->Arena, options);
    if (error) throw JsonError("JSON inválido: " + error.message());

    Json root;
    root._value = &document->Root;
    root._document = std::move(document);
    return root;
}

Json Json::Child(const json::value* value, std::string_view name) const {
    Json child;
    child._document = _document;
    child._value = value;
    child._name = name;
    return child;
}

void Json::Fail(std::string_view expected) const {
    if (_name.empty()) throw JsonError(fmt::format("O JSON deveria ser {}.", expected));
    throw JsonError(fmt::format("O membro '{}' deveria ser {}.", _name, expected));
}

bool Json::IsNull() const {
    return !_value || _value->is_null();
}

bool Json::IsObject() const {
    return _value && _value->is_object();
}

bool Json::IsArray() const {
    return _value && _value->is_array();
}

bool Json::IsString() const {
    return _value && _value->is_string();
}

bool Json::IsBool() const {
    return _value && _value->is_bool();
}

bool Json::IsNumber() const {
    return _value && _value->is_number();
}

bool Json::IsInteger() const {
    return IsNumber() && !_value->is_double();
}

Json Json::operator[](std::string_view name) const {
    if (IsNull()) return Child(nullptr, name);
    if (!IsObject()) Fail("um objeto");
    return Child(_value->get_object().if_contains({name.data(), name.size()}), name);
}

const Json& Json::Required() const {
    if (IsNull()) Fail("informado");
    return *this;
}

std::string Json::String(std::string_view fallback) const {
    if (IsNull()) return std::string(fallback);
    if (!IsString()) Fail("um texto");
    return std::string(View(_value->get_string()));
}

bool Json::Bool(bool fallback) const {
    if (IsNull()) return fallback;
    if (!IsBool()) Fail("verdadeiro ou falso");
    return _value->get_bool();
}

std::int64_t Json::Int64(std::int64_t fallback) const {
    if (IsNull()) return fallback;
    if (_value->is_int64()) return _value->get_int64();
    const double value = Double();
    if (std::abs(value) >= 0x1p63) Fail("um inteiro de 64 bits");
    return RoundToInt<std::int64_t>(value);
}

int Json::Int(int fallback) const {
    const std::int64_t value = Int64(fallback);
    if (!std::in_range<int>(value)) Fail("um inteiro de 32 bits");
    return static_cast<int>(value);
}

double Json::Double(double fallback) const {
    if (IsNull()) return fallback;
    if (!IsNumber()) Fail("um número");
    const auto value = _value->to_number<double>();
    if (!std::isfinite(value)) Fail("um número finito");
    return value;
}

float Json::Float(float fallback) const {
    const double value = Double(fallback);
    if (std::abs(value) > std::numeric_limits<float>::max()) Fail("um número de 32 bits");
    return static_cast<float>(value);
}

std::vector<Json> Json::Items() const {
    if (IsNull()) return {};
    if (!IsArray()) Fail("uma lista");
    std::vector<Json> items;
    items.reserve(_value->get_array().size());
    for (const json::value& item : _value->get_array()) items.push_back(Child(&item, _name));
    return items;
}

std::vector<Json::Member> Json::Members() const {
    if (IsNull()) return {};
    if (!IsObject()) Fail("um objeto");
    std::vector<Member> members;
    members.reserve(_value->get_object().size());
    for (const json::key_value_pair& member : _value->get_object()) {
        const std::string_view name = View(member.key());
        members.push_back({std::string(name), Child(&member.value(), name)});
    }
    return members;
}

std::vector<std::string> Json::Strings() const {
    std::vector<std::string> strings;
    for (const Json& item : Items()) strings.push_back(item.String());
    return strings;
}

std::vector<std::uint32_t> Json::UInt32s() const {
    if (IsNull()) return {};
    if (!IsArray()) Fail("uma lista");
    std::vector<std::uint32_t> numbers;
    numbers.reserve(_value->get_array().size());
    for (const json::value& item : _value->get_array()) {
        const std::int64_t* number = item.if_int64();
        if (!number || !(std::in_range<std::uint32_t>(*number) || std::in_range<std::int32_t>(*number))) {
            Fail("uma lista de inteiros de 32 bits");
        }
        numbers.push_back(static_cast<std::uint32_t>(*number));
    }
    return numbers;
}

std::string Json::Serialize() const {
    if (!_value) return "null";
    // Boost would write 2.5 as "2.5E0".
    if (_value->is_double()) return JsonValue(_value->get_double()).Serialize();
    return json::serialize(*_value);
}

}  // namespace Tessaril::Base
