#pragma once
// Text made safe to put into a web address.
#include <string>
#include <string_view>

namespace eng {

// Percent-encodes the UTF-8 bytes of the text as a web form would: letters,
// digits and "-._~" stay, a space becomes "+", every other byte becomes
// "%XX" in upper-case hex. A literal "+" is encoded too, so a caller that
// needs spaces as "%20" may replace every "+" afterwards.
std::string escape_url(std::string_view text);

}  // namespace eng
