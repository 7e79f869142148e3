#pragma once

#include <string>
#include <string_view>

#include "base/fwd.h"

/// Small values that outlive the run. They reach the disk within a second of a change, on pause and on quit. A key
/// holds one value; reading it as another type gives the fallback. Reading a number allocates nothing.
namespace Tessaril::Platform::Preferences {

bool Has(std::string_view key);

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

/// Writes what has changed now. A failure is logged, and the values live on in memory.
void Save();

/// For the rest of this run, changes stay in memory.
void NeverSave();

}  // namespace Tessaril::Platform::Preferences
