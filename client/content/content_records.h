#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/json.h"

namespace Tessaril::Client {

/// Visits each object of each JSON array in a content folder, in order. Raises `JsonError` on reaching a file that is
/// no array, or an element that is no object.
void ForEachContentRecord(std::string_view folder, const std::function<void(const Json&)>& visit);

/// A catalogue's table, which `Table::Load` fills on first use. A load that raises is not tried again until `Clear`:
/// one bad file costs one error, not one on every frame.
template <class Table>
class LazyTable {
public:
    Table& Get() {
        if (!_table) _table.emplace().Load();
        return *_table;
    }

    void Clear() { _table.reset(); }

private:
    std::optional<Table> _table;
};

}  // namespace Tessaril::Client
