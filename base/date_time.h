#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/fwd.h"

namespace Tessaril::Base {

/// An instant of the years 1 to 9999, with the offset from UTC in which it is shown.
class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;

    /// The system clock, in UTC. Safe on any thread.
    static DateTime UtcNow();

    /// ISO 8601: "2026-03-01", optionally with "T" or a blank, "14:05[:09[.25]]" and "Z" or an offset. Without one
    /// the time is UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    /// 100-nanosecond ticks since 0001-01-01 00:00 UTC.
    std::int64_t Ticks() const { return _ticks; }
    std::int64_t UnixSeconds() const;

    /// A time outside the calendar stops at its end.
    DateTime AddSeconds(double seconds) const;

    /// The same instant, shown in the device's time zone.
    DateTime ToLocal() const;

    /// Replaces yyyy, MM, dd, HH, mm, ss, fffffff and zzz (the offset, "-03:00"); the rest is copied.
    std::string Format(std::string_view pattern) const;

    /// The ISO 8601 text that `Parse` reads back exactly.
    std::string ToIso() const { return Format("yyyy-MM-ddTHH:mm:ss.fffffffzzz"); }

private:
    DateTime(std::int64_t ticks, int offsetMinutes);

    std::int64_t _ticks;
    int _offsetMinutes;
};

}  // namespace Tessaril::Base
