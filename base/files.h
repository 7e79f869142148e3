#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

/// Files by path, with "/" between folders. Failures raise `IoError` naming the file.
namespace Tessaril::Base::Files {

/// Whether a path from outside stays under the folder it is joined to: not absolute, and without an empty, "." or
/// ".." segment, a backslash or a control character.
bool IsSafeRelativePath(std::string_view path);

std::string Join(std::string_view folder, std::string_view path);

/// The name without its folder and last extension.
std::string_view Stem(std::string_view path);

/// Whether a regular file is there. Never raises.
bool Exists(const std::string& path);

/// The names of the regular files directly in a folder, in ordinal order; none when it is missing.
std::vector<std::string> List(const std::string& folder);

Bytes ReadBytes(const std::string& path);

/// Valid UTF-8, without a byte-order mark.
std::string ReadText(const std::string& path);

/// Writes to `path` + ".tmp", syncs and renames, so that a crash leaves the old file or the new one, whole. Creates
/// missing folders.
void WriteAtomic(const std::string& path, ByteSpan bytes);
void WriteAtomic(const std::string& path, std::string_view text);
/// As above, running `beforeReplacing` once the new bytes are safe and the old file is not yet replaced. When it
/// throws, the old file stays.
void WriteAtomic(const std::string& path, ByteSpan bytes, const std::function<void()>& beforeReplacing);

/// Replaces `to` when it exists.
void Rename(const std::string& from, const std::string& to);

/// A file that is not there is no failure.
void Remove(const std::string& path);

}  // namespace Tessaril::Base::Files
