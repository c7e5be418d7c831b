#pragma once
// The shapes of the account identifiers the services are set up with, and
// how one is written to a log: never in full.
#include <string>
#include <string_view>

namespace sdk {

// An ad unit id: 16 lowercase hexadecimal digits.
bool is_ad_unit_id(std::string_view s);
// The mediation SDK key: 86 letters, digits, '-' or '_'.
bool is_sdk_key(std::string_view s);
// The attribution key: 32 upper-case letters and digits.
bool is_attribution_key(std::string_view s);

// The first four characters and the length, e.g. "AB12… (32 characters)";
// enough to tell two keys apart in a log, too little to reuse one.
std::string masked(std::string_view secret);

}  // namespace sdk
