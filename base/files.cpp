#include "base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <fmt/core.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/text.h"
#include "base/unicode.h"

namespace Tessaril::Base::Files {
namespace {

namespace fs = std::filesystem;

struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Close>;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

[[noreturn]] void Fail(std::string_view action, const std::string& path, std::error_code error) {
    throw IoError(fmt::format("Não foi possível {} '{}': {}", action, path, error.message()));
}

void WriteAndSync(const std::string& path, ByteSpan bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1);
    if (!written || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) Fail("gravar", path, LastError());
}

}  // namespace

bool IsSafeRelativePath(std::string_view path) {
    for (std::size_t offset = 0; offset < path.size();) {
        const char32_t character = Unicode::Next(path, offset);
        if (character == '\\' || Unicode::IsControl(character)) return false;
    }
    while (true) {
        const std::string_view segment = path.substr(0, path.find('/'));
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (segment.size() == path.size()) return true;
        path.remove_prefix(segment.size() + 1);
    }
}

std::string Join(std::string_view folder, std::string_view path) {
    return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", path);
}

std::string_view Stem(std::string_view path) {
    if (const auto slash = path.find_last_of("/\\"); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    return path.substr(0, path.rfind('.'));
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry); entry.increment(error)) {
        if (Exists(entry->path())) names.push_back(entry->path().filename());
    }
    std::ranges::sort(names, Text::OrdinalLess{});
    return names;
}

Bytes ReadBytes(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) Fail("ler", path, error);

    Bytes bytes(size);
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file || (size > 0 && std::fread(bytes.data(), size, 1, file.get()) != 1)) Fail("ler", path, LastError());
    return bytes;
}

std::string ReadText(const std::string& path) {
    return Text::Sanitize(Text::WithoutByteOrderMark(AsText(ReadBytes(path))));
}

void WriteAtomic(const std::string& path, ByteSpan bytes) {
    WriteAtomic(path, bytes, {});
}

void WriteAtomic(const std::string& path, ByteSpan bytes, const std::function<void()>& beforeReplacing) {
    std::error_code ignored;  // A folder that cannot be made fails the write, which reports it.
    fs::create_directories(fs::path(path).parent_path(), ignored);

    const std::string temporary = path + ".tmp";
    try {
        WriteAndSync(temporary, bytes);
        if (beforeReplacing) beforeReplacing();
        Rename(temporary, path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

void WriteAtomic(const std::string& path, std::string_view text) {
    WriteAtomic(path, AsBytes(text));
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail("gravar", to, LastError());
}

void Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) Fail("apagar", path, LastError());
}

}  // namespace Tessaril::Base::Files
