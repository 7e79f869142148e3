#pragma once

#include <string>
#include <string_view>

namespace Tessaril::Testing {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string operator/(std::string_view name) const;

private:
    std::string _path;
};

}  // namespace Tessaril::Testing
