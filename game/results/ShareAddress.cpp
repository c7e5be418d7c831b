#include "game/results/ShareAddress.h"

#include "engine/platform/url_escape.h"

namespace game {

std::string ShareAddress::Escape(std::string_view text) {
  // The web-form escape writes a space as "+" and a real "+" as "%2B", so
  // every "+" left in its result was a space.
  const std::string form = eng::escape_url(text);
  std::string out;
  out.reserve(form.size());
  for (const char c : form) {
    if (c == '+') {
      out += "%20";
    } else {
      out += c;
    }
  }
  return out;
}

std::string ShareAddress::Tweet(std::string_view text) {
  return std::string("https://") + kTweetHost +
         "/intent/tweet?text=" + Escape(std::string(text) + kDownloadLink);
}

std::string ShareAddress::Line(std::string_view text) {
  return std::string("https://") + kLineHost + "/R/msg/text/?" +
         Escape(std::string(text) + " " + kDownloadLink);
}

}  // namespace game
