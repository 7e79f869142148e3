#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

/// The content as it is committed, read without the client's code so that neither can hide a fault of the other.
namespace Tessaril::Testing::Shipped {

using Texts = std::map<std::string, std::string, std::less<>>;

/// The full path of a file or folder of the repository.
std::string SourcePath(std::string_view path);

/// Paths below are relative to the content folder.
bool Has(std::string_view path);
std::vector<std::string> FileNames(std::string_view folder);

/// The document at `path` + ".json".
Base::Json Read(std::string_view path);

/// The entries of all the arrays in a folder.
std::vector<Base::Json> Table(std::string_view folder);

/// All the texts of a locale. A key defined twice fails the running test.
Texts Locale(std::string_view code);

}  // namespace Tessaril::Testing::Shipped
