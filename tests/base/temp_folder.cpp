/*
 * Makes a uniquely named folder for a test and deletes it with its content when the object goes.
 */
#include "tests/base/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "base/errors.h"
#include "base/files.h"

namespace Tessaril::Testing {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "tessaril-XXXXXX") {
    // mkdtemp replaces the X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data())) throw Base::IoError("Cannot create " + _path);
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports a failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::operator/(std::string_view name) const {
    return Base::Files::Join(_path, name);
}

}  // namespace Tessaril::Testing
