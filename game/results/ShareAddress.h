#pragma once
// Where a shared result goes: the social network's post-compose page and the
// messaging app's share page, each handed the post with the download link.
// The hosts and the link live here and nowhere else.
#include <string>
#include <string_view>

namespace game {

class ShareAddress {
 public:
  static constexpr const char* kTweetHost = "twitter.com";
  static constexpr const char* kLineHost = "line.me";
  // The store page every post points to.
  static constexpr const char* kDownloadLink = "https://gohanpan.example/download";

  // The post with the link right after it, as the "text" of "/intent/tweet".
  static std::string Tweet(std::string_view text);
  // The post, a space and the link, right after the "?" of "/R/msg/text/".
  static std::string Line(std::string_view text);

  // Every UTF-8 byte outside letters, digits and "-._~" as "%XX", spaces as
  // "%20" too: nothing in the post can end the value or start another part of
  // the address.
  static std::string Escape(std::string_view text);
};

}  // namespace game
