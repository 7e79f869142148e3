#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tessaril::Client {

/// The list of a content version's files, by path with extension.
struct Manifest {
    struct File {
        std::string Path;
        std::string Hash;  ///< SHA-256 in lower-case hexadecimal.

        friend bool operator==(const File&, const File&) = default;
    };

    std::string Version;
    /// In the order of the document, each path once.
    std::vector<File> Files;
    /// In bytes. Every listed path has an entry.
    std::map<std::string, std::int64_t, std::less<>> Sizes;

    /// Raises the JSON reader's error unless the text, and each file entry in it, is an object.
    static Manifest Parse(std::string_view json);
};

}  // namespace Tessaril::Client
