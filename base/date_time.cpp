#include "base/date_time.h"

#include <array>
#include <chrono>
#include <ctime>

#include <fmt/core.h>

#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace Tessaril::Base {
namespace {

namespace chrono = std::chrono;
using TickCount = chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t LastTick = 3'155'378'975'999'999'999;

/// Takes the fields of a date from the front of a text. After one that does not fit, `Finished` stays false.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Finished() const { return _valid && _rest.empty(); }

    bool Take(char wanted) {
        if (!_rest.starts_with(wanted)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    void Expect(char wanted) { _valid &= Take(wanted); }

    int Field(std::size_t digits, unsigned highest) {
        const auto value = _rest.size() >= digits ? Number::ParseInt<unsigned>(_rest.substr(0, digits)) : std::nullopt;
        if (!value || *value > highest) {
            _valid = false;
            return 0;
        }
        _rest.remove_prefix(digits);
        return static_cast<int>(*value);
    }

    TickCount Fraction() {
        std::int64_t ticks = 0;
        std::int64_t unit = DateTime::TicksPerSecond;
        do {
            unit /= 10;
            ticks += Field(1, 9) * unit;
        } while (!_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9');
        return TickCount(ticks);
    }

private:
    std::string_view _rest;
    bool _valid = true;
};

chrono::year_month_day ScanDate(Scanner& in) {
    const chrono::year year(in.Field(4, 9999));
    in.Expect('-');
    const chrono::month month(static_cast<unsigned>(in.Field(2, 12)));
    in.Expect('-');
    return {year, month, chrono::day(static_cast<unsigned>(in.Field(2, 31)))};
}

TickCount ScanTimeOfDay(Scanner& in) {
    TickCount time = chrono::hours(in.Field(2, 23));
    in.Expect(':');
    time += chrono::minutes(in.Field(2, 59));
    if (!in.Take(':')) return time;
    time += chrono::seconds(in.Field(2, 59));
    return in.Take('.') ? time + in.Fraction() : time;
}

int ScanOffsetMinutes(Scanner& in) {
    in.Take(' ');
    if (in.Take('Z')) return 0;
    const int sign = in.Take('+') ? 1 : in.Take('-') ? -1 : 0;
    if (sign == 0) return 0;
    const int hours = in.Field(2, 14);
    const bool hasMinutes = in.Take(':') || !in.Finished();
    return sign * (hours * 60 + (hasMinutes ? in.Field(2, 59) : 0));
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, int offsetMinutes)
    : _ticks(Clamp(ticks, 0, LastTick)), _offsetMinutes(offsetMinutes) {}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = chrono::system_clock::now().time_since_epoch();
    return {UnixEpochTicks + chrono::floor<TickCount>(sinceEpoch).count(), 0};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in(Text::Trim(text));
    const chrono::year_month_day date = ScanDate(in);
    const TickCount time = in.Take('T') || in.Take(' ') ? ScanTimeOfDay(in) : TickCount{};
    const int offset = ScanOffsetMinutes(in);
    if (!in.Finished() || !date.ok() || date.year() < chrono::year(1)) return std::nullopt;

    const TickCount sinceEpoch = chrono::sys_days(date).time_since_epoch() + time - chrono::minutes(offset);
    return DateTime(UnixEpochTicks + sinceEpoch.count(), offset);
}

std::int64_t DateTime::UnixSeconds() const {
    return FloorDivide(_ticks - UnixEpochTicks, TicksPerSecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return {SaturatingAdd(_ticks, RoundToInt<std::int64_t>(seconds * TicksPerSecond)), _offsetMinutes};
}

DateTime DateTime::ToLocal() const {
    const std::time_t seconds = UnixSeconds();
    std::tm local{};
    return {_ticks, localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff / 60) : 0};
}

std::string DateTime::Format(std::string_view pattern) const {
    const TickCount shown = TickCount(_ticks - UnixEpochTicks) + chrono::minutes(_offsetMinutes);
    const auto days = chrono::floor<chrono::days>(shown);
    const chrono::year_month_day date{chrono::sys_days(days)};
    const chrono::hh_mm_ss time(shown - days);

    struct Field {
        std::string_view Letters;
        std::int64_t Value;
    };
    const std::array<Field, 7> fields{{
        {"yyyy", static_cast<int>(date.year())},
        {"MM", static_cast<unsigned>(date.month())},
        {"dd", static_cast<unsigned>(date.day())},
        {"HH", time.hours().count()},
        {"mm", time.minutes().count()},
        {"ss", time.seconds().count()},
        {"fffffff", time.subseconds().count()},
    }};

    std::string text(pattern);
    for (const Field& field : fields) {
        if (pattern.find(field.Letters) == std::string_view::npos) continue;
        text = Text::Replace(text, field.Letters, fmt::format("{:0{}}", field.Value, field.Letters.size()));
    }
    const int offset = std::abs(_offsetMinutes);
    return Text::Replace(text, "zzz",
                         fmt::format("{}{:02}:{:02}", _offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60));
}

}  // namespace Tessaril::Base
