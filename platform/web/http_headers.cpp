#include "web/http_headers.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ctime>

namespace Web {
namespace {

constexpr std::int64_t kFirstSecondOfYear1 = -62'135'596'800;
constexpr std::int64_t kLastSecondOfYear9999 = 253'402'300'799;
constexpr std::array kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsToken(std::string_view text) {
    constexpr std::string_view kTokenCharacters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&'*+-.^_`|~";
    return !text.empty() && text.find_first_not_of(kTokenCharacters) == std::string_view::npos;
}

} // namespace

std::string HeaderDate(std::int64_t unixSeconds) {
    if (unixSeconds < kFirstSecondOfYear1 || unixSeconds > kLastSecondOfYear9999) {
        throw Base::ArgumentError("The date lies outside the years 1 to 9999.");
    }
    const std::time_t time = unixSeconds;
    std::tm date{};
    gmtime_r(&time, &date);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", Base::At(kDayNames, date.tm_wday),
                       date.tm_mday, Base::At(kMonthNames, date.tm_mon), date.tm_year + 1900, date.tm_hour,
                       date.tm_min, date.tm_sec);
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
    if (!IsToken(name)) {
        throw Base::ArgumentError("A header name must be a token.");
    }
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        throw Base::ArgumentError(Base::Format("The header {0:q} must not hold a line break or NUL.", name));
    }
    if (Field* field = FindField(name)) {
        field->value = value;
    } else {
        positions_.emplace(Base::ToLower(name), fields_.size());
        fields_.push_back({std::string(name), std::string(value)});
    }
}

void HttpHeaders::SetAuthorization(std::string_view value) {
    if (!IsToken(value.substr(0, value.find(' ')))) {
        throw Base::FormatError("An authorization must begin with its scheme.");
    }
    Set("Authorization", value);
}

void HttpHeaders::SetDate(std::int64_t unixSeconds) {
    Set("Date", HeaderDate(unixSeconds));
}

void HttpHeaders::AddLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    if (colon == std::string_view::npos || !IsToken(name)) {
        return;
    }
    const std::string_view value = Base::Trim(line.substr(colon + 1));
    if (Field* field = FindField(name)) {
        field->value += ", ";
        field->value += value;
    } else {
        positions_.emplace(Base::ToLower(name), fields_.size());
        fields_.push_back({std::string(name), std::string(value)});
    }
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto found = positions_.find(Base::ToLower(name));
    return found != positions_.end() ? std::optional(fields_[found->second].value) : std::nullopt;
}

HttpHeaders::Field* HttpHeaders::FindField(std::string_view name) {
    const auto found = positions_.find(Base::ToLower(name));
    return found != positions_.end() ? &fields_[found->second] : nullptr;
}

} // namespace Web
