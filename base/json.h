#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"

namespace boost::json {
class value;
}

namespace Tessaril::Base {

struct JsonError : InvalidDataError {
    using InvalidDataError::InvalidDataError;
};

/// A read-only value of a parsed document, which it keeps alive; cheap to copy.
///
///     const int cost = spell["manaCost"].Int(10);
///
/// An absent member reads like null: getters give their fallback for both. A value of the wrong kind, or a number
/// that does not fit, raises a `JsonError` that names the member.
class Json {
public:
    struct Member;

    /// An absent value.
    Json() = default;

    /// Skips a byte-order mark. Raises `JsonError`.
    static Json Parse(std::string_view text);

    bool Exists() const { return _value != nullptr; }  ///< Present, even if null.
    bool IsNull() const;                               ///< Absent or null.
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;  ///< A number written without fraction or exponent.

    /// A member of an object; absent when this value is null.
    Json operator[](std::string_view name) const;

    /// This value, unless it is absent or null.
    const Json& Required() const;

    std::string String(std::string_view fallback = {}) const;
    bool Bool(bool fallback = false) const;

    /// A number with a fraction is rounded half to even.
    int Int(int fallback = 0) const;
    std::int64_t Int64(std::int64_t fallback = 0) const;

    double Double(double fallback = 0) const;
    float Float(float fallback = 0) const;

    /// The elements of an array, and the members of an object in their order; none for null.
    std::vector<Json> Items() const;
    std::vector<Member> Members() const;

    /// `Items`, for a member that is passed over when it is of another kind.
    std::vector<Json> ItemsIfArray() const { return IsArray() ? Items() : std::vector<Json>{}; }

    std::vector<std::string> Strings() const;

    /// An array of whole numbers, read in one sweep: tile layers are long. A negative one stands for its 32 bits.
    std::vector<std::uint32_t> UInt32s() const;

    /// Compact JSON text; a number on its own is written without an exponent.
    std::string Serialize() const;

    /// Raises a `JsonError` saying that this member should have been `expected`.
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    Json Child(const boost::json::value* value, std::string_view name) const;

    std::shared_ptr<const void> _document;
    const boost::json::value* _value = nullptr;
    std::string _name;
};

struct Json::Member {
    std::string Name;
    Json Value;
};

}  // namespace Tessaril::Base
