#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/fwd.h"

namespace Tessaril::Base {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Hash containers keyed by text that are searched with a `string_view`, without allocating.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;
using StringSet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

/// The set's own copy of `text`, added when new. It stays in place as the set grows.
inline const std::string& Intern(StringSet& set, std::string_view text) {
    const auto found = set.find(text);
    return found != set.end() ? *found : *set.emplace(text).first;
}

/// The value that any map holds under `key`, or null.
template <class Map, class Key>
auto* Lookup(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace Tessaril::Base
