/*
 * Turns parsed recipe pictures into drawing jobs, each with its layers and a text description of
 * all that affects its look. A first pass gives every expanded name a job index, so a layer may
 * refer to a picture written further down. A second pass compiles the layers through
 * LayerCompiler, and Describer then folds the descriptions of drawn pictures into those that draw
 * them. Mistakes are collected in Problems instead of thrown, so one run can report several; the
 * returned jobs are complete only if it stayed empty.
 */
#include "compile.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <set>

namespace bake {
namespace {

// Options handled for every kind of layer. An SVG layer therefore neither reports them as unused
// nor takes them as placeholder values: {shadow} in a file can be filled by the palette alone.
const std::set<std::string_view> kCommonKeys = {"box", "outline", "shadow"};

// Empty parts are kept, so "a,,b" gives three and an empty string gives one; callers may read
// parts[0] unchecked. The parts are views into s and must not outlive its characters.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = s.find(sep, start);
    parts.push_back(
        s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// The whole string has to be the number: "12px" is refused, though out may already hold 12 by
// then. Callers give up on false and do not use the value.
bool parse_number(std::string_view s, double& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// A lower-case letter followed by lower-case letters, digits or underscores. The casts are needed
// because the ctype functions are undefined for negative char values.
bool is_word(std::string_view s) {
  if (s.empty() || !std::islower(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s) {
    if (!std::islower(static_cast<unsigned char>(c)) &&
        !std::isdigit(static_cast<unsigned char>(c)) && c != '_') {
      return false;
    }
  }
  return true;
}

// Six significant digits without trailing zeros, so 10.0 becomes "10". Values that differ beyond
// that give the same description.
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// A flat fill is one colour; a gradient is written from>to@angle, so a change to any of the three
// changes the description.
std::string describe(const Paint& p) {
  if (!p.gradient) return to_hex(p.from);
  return to_hex(p.from) + ">" + to_hex(p.to) + "@" + num(p.angle);
}

// Shared by all layers of one compile call, whose arguments it refers to. svg_cache also remembers
// a file that was not found, as an empty optional, so each path is read once.
struct Context {
  const Palette& palette;
  const ReadSvg& read_svg;
  Problems& problems;
  const std::map<std::string, size_t>& job_index;
  std::map<std::string, std::optional<std::string>> svg_cache;
};

// Made anew for one recipe line in one language. The helpers return false after reporting, and run
// passes that straight up, leaving the layer half filled for the caller to drop.
class LayerCompiler {
 public:
  LayerCompiler(Context& ctx, const RecipePicture& picture, const RecipeLayer& line, Lang lang)
      : ctx_(ctx), picture_(picture), line_(line), lang_(lang) {}

  // Fills `layer` and appends its description; false after reporting a problem.
  bool run(Layer& layer, std::string& description) {
    layer.where = line_.where;
    // Without a box option the layer covers the whole picture. box comes next and the language's
    // own box last, so the most specific one wins.
    layer.box = {0, 0, double(picture_.width), double(picture_.height)};
    if (auto* box = line_.find("box"); box && !parse_box(*box, layer.box)) return false;
    // A language whose words run much shorter or longer than the others'
    // may place them in a box of its own.
    const std::string own_box = std::string("box_") + lang_letter(lang_);
    if (auto* box = line_.find(own_box); box && !parse_box(*box, layer.box)) return false;
    if (auto* outline = line_.find("outline"); outline && !parse_outline(*outline, layer.outline)) {
      return false;
    }
    if (auto* shadow = line_.find("shadow"); shadow && !parse_shadow(*shadow, layer.shadow)) {
      return false;
    }
    // Collects the part of the description that depends on the kind; box, outline and shadow are
    // written in the same way for all kinds below.
    std::string own;
    bool ok = false;
    if (line_.kind == "svg") {
      ok = svg(layer, own);
    } else if (line_.kind == "emoji") {
      layer.draw = EmojiDraw{line_.args[0]};
      own = line_.args[0];
      ok = true;
    } else if (line_.kind == "text") {
      ok = text(layer, own);
    } else if (line_.kind == "rect") {
      ok = rect(layer, own);
    } else if (line_.kind == "pic") {
      ok = pic(layer, own);
    }
    if (!ok) return false;
    const Box& b = layer.box;
    description += line_.kind + " " + num(b.x) + "," + num(b.y) + "," + num(b.w) + "," + num(b.h);
    // Width doubles as the switch for the outline, since parse_outline refuses 0 and less.
    if (layer.outline.width > 0) {
      description += " outline " + num(layer.outline.width) + to_hex(layer.outline.color);
    }
    if (layer.shadow.on) {
      const Shadow& s = layer.shadow;
      description += " shadow " + num(s.dx) + "," + num(s.dy) + "," + num(s.blur) + to_hex(s.color);
    }
    // For a pic layer own is still empty here; Describer adds the drawn picture's text later.
    description += " " + own + "\n";
    return true;
  }

 private:
  // Returns false so that a caller can report and give up in one statement.
  bool fail(const std::string& message) {
    ctx_.problems.add(line_.where, message);
    return false;
  }

  bool color(std::string_view written, Rgba& out) {
    if (auto c = ctx_.palette.color(written)) {
      out = *c;
      return true;
    }
    return fail("unknown colour '" + std::string(written) +
                "' (a palette name or #RRGGBB[AA], then @percent)");
  }

  // "red:blue:90" runs from red to blue at 90; with two parts the angle keeps Paint's default, and
  // with one the fill stays flat.
  bool paint(std::string_view written, Paint& out) {
    auto parts = split(written, ':');
    if (parts.size() > 3)
      return fail("a fill is COLOR or TOP:BOTTOM[:ANGLE], not '" + std::string(written) + "'");
    if (!color(parts[0], out.from)) return false;
    if (parts.size() == 1) return true;
    out.gradient = true;
    if (!color(parts[1], out.to)) return false;
    if (parts.size() == 3 && !parse_number(parts[2], out.angle)) {
      return fail("bad gradient angle '" + std::string(parts[2]) + "'");
    }
    return true;
  }

  bool parse_box(std::string_view written, Box& box) {
    auto parts = split(written, ',');
    // The count is tested first, so the indexing that follows stays in range. X and Y may be
    // negative.
    if (parts.size() == 4 && parse_number(parts[0], box.x) && parse_number(parts[1], box.y) &&
        parse_number(parts[2], box.w) && parse_number(parts[3], box.h) && box.w > 0 && box.h > 0) {
      return true;
    }
    return fail("a box is X,Y,W,H with W and H above 0, not '" + std::string(written) + "'");
  }

  bool parse_outline(std::string_view written, Outline& outline) {
    size_t colon = written.find(':');
    if (colon == std::string_view::npos || !parse_number(written.substr(0, colon), outline.width) ||
        outline.width <= 0) {
      return fail("an outline is WIDTH:COLOR, not '" + std::string(written) + "'");
    }
    return color(written.substr(colon + 1), outline.color);
  }

  // "2,3,4:black" gives dx 2, dy 3 and blur 4; without the third number blur keeps its default. If
  // there is no colon, substr takes the whole string and the first test of ok refuses it.
  bool parse_shadow(std::string_view written, Shadow& shadow) {
    size_t colon = written.find(':');
    auto parts = split(written.substr(0, colon), ',');
    bool ok = colon != std::string_view::npos && (parts.size() == 2 || parts.size() == 3) &&
              parse_number(parts[0], shadow.dx) && parse_number(parts[1], shadow.dy) &&
              (parts.size() == 2 || (parse_number(parts[2], shadow.blur) && shadow.blur >= 0));
    if (!ok) return fail("a shadow is DX,DY[,BLUR]:COLOR, not '" + std::string(written) + "'");
    shadow.on = true;
    return color(written.substr(colon + 1), shadow.color);
  }

  // The value a placeholder of the SVG takes: an opaque colour as #rrggbb,
  // or a plain number (an opacity, a width).
  bool svg_value(const std::string& name, std::string_view value, std::string& out) {
    // Numbers go through exactly as written, so "0.50" stays "0.50"; the parsed value serves only
    // as a test.
    double unused = 0;
    if (parse_number(value, unused)) {
      out = value;
      return true;
    }
    // Checks the shape before the palette is asked, so a stray string gets the message naming both
    // accepted forms instead of "unknown colour". The part from @ on is not looked at yet.
    if (value.empty() || !(value[0] == '#' || is_word(value.substr(0, value.find('@'))))) {
      return fail("{" + name + "} takes a colour or a number, not '" + std::string(value) + "'");
    }
    Rgba c;
    if (!color(value, c)) return false;
    if (c.a < 1) return fail("{" + name + "}: SVG colours here are opaque; use fill-opacity");
    // Keeps # and six digits, dropping the alpha that was just found to be full.
    out = to_hex(c).substr(0, 7);
    return true;
  }

  bool svg(Layer& layer, std::string& own) {
    const std::string& path = line_.args[0];
    // The length test comes first because size() - 4 would wrap around for a shorter path. The
    // shortest name accepted is like "a.svg".
    if (path.size() < 5 || path.compare(path.size() - 4, 4, ".svg") != 0 || path[0] == '/' ||
        path.find("..") != std::string::npos) {
      return fail("svg wants a .svg path inside the svg folder, not '" + path + "'");
    }
    auto cached = ctx_.svg_cache.find(path);
    if (cached == ctx_.svg_cache.end())
      cached = ctx_.svg_cache.emplace(path, ctx_.read_svg(path)).first;
    if (!cached->second) return fail("svg file not found: svg/" + path);
    const std::string& source = *cached->second;

    std::string filled;
    std::set<std::string> used;
    size_t pos = 0;
    // Copies the source while replacing {word}. In ".x{fill:{ink}}" the first brace encloses
    // "fill:{ink", which is no word, so the text up to and including that brace is copied and the
    // search resumes behind it. It then finds {ink}, and the last brace goes out with the rest.
    // Inserted values are not searched again.
    while (pos < source.size()) {
      size_t open = source.find('{', pos);
      size_t close = open == std::string::npos ? open : source.find('}', open);
      std::string name =
          close == std::string::npos ? std::string() : source.substr(open + 1, close - open - 1);
      if (!is_word(name)) {
        // Braces that are not placeholders (a style sheet) stay as they are.
        size_t upto = open == std::string::npos ? source.size() : open + 1;
        filled.append(source, pos, upto - pos);
        pos = upto;
        continue;
      }
      filled.append(source, pos, open - pos);
      pos = close + 1;
      std::string value;
      // An option on the layer wins over a palette colour of the same name.
      const std::string* given = kCommonKeys.count(name) ? nullptr : line_.find(name);
      if (given) {
        if (!svg_value(name, *given, value)) return false;
      } else if (const Rgba* c = ctx_.palette.find(name)) {
        if (c->a < 1) return fail("{" + name + "}: SVG colours here are opaque; use fill-opacity");
        value = to_hex(*c).substr(0, 7);
      } else {
        return fail("svg/" + path + " uses {" + name +
                    "}, which neither this layer nor the palette gives");
      }
      used.insert(name);
      filled += value;
    }
    // An option the file has no placeholder for is an error, so a mistyped key does not vanish
    // unnoticed.
    for (const auto& option : line_.options) {
      if (!kCommonKeys.count(option.key) && !used.count(option.key)) {
        return fail("svg/" + path + " has no {" + option.key + "}");
      }
    }
    // Copied before the move below empties filled. With the finished SVG as its description, an
    // edit to the file, an option or a palette colour it uses all show up.
    own = filled;
    layer.draw = SvgDraw{std::move(filled)};
    return true;
  }

  bool text(Layer& layer, std::string& own) {
    TextDraw draw;
    const std::string letter(1, lang_letter(lang_));
    bool per_language = false;
    // A string for any language counts, not just the current one, because a picture without a lang
    // form cannot show the others.
    for (Lang l : kLangs) per_language |= line_.find(std::string(1, lang_letter(l))) != nullptr;
    if (per_language && picture_.lang == LangForm::none) {
      return fail("text has strings per language, but " + picture_.name +
                  " has no lang=prefix or lang=suffix");
    }
    // The language's own string comes first, then the one given for all; with neither, this
    // variant is an error.
    if (const std::string* s = line_.find(letter)) {
      draw.text = *s;
    } else if (!line_.args.empty()) {
      draw.text = line_.args[0];
    } else {
      return fail("text has no string for " + letter + "= (give one, or one string for all)");
    }
    if (draw.text.empty()) return fail("text is empty");
    const std::string* size = line_.find("size");
    if (!size || !parse_number(*size, draw.size) || draw.size <= 0) {
      return fail("text needs size=PIXELS above 0");
    }
    const std::string* fill = line_.find("color");
    if (!fill) return fail("text needs color=");
    if (!paint(*fill, draw.paint)) return false;
    if (const std::string* font = line_.find("font")) {
      if (*font != "bold" && *font != "regular") return fail("font is bold or regular");
      draw.bold = *font == "bold";
    }
    if (const std::string* align = line_.find("align")) {
      if (*align == "left") {
        draw.align = Align::left;
      } else if (*align == "right") {
        draw.align = Align::right;
      } else if (*align != "center") {
        return fail("align is left, center or right");
      }
    }
    // The face depends on the language and enters the description, so equal words in two languages
    // can still count as different pictures.
    draw.face = cjk_face(lang_);
    own = "\"" + draw.text + "\" " + num(draw.size) + (draw.bold ? " bold " : " regular ") +
          std::to_string(draw.face) + " " + describe(draw.paint) + " " +
          std::to_string(static_cast<int>(draw.align));
    layer.draw = std::move(draw);
    return true;
  }

  bool rect(Layer& layer, std::string& own) {
    RectDraw draw;
    // Optional, unlike fill; without it the radius keeps RectDraw's default.
    if (const std::string* radius = line_.find("radius")) {
      if (!parse_number(*radius, draw.radius) || draw.radius < 0)
        return fail("radius is a number of pixels");
    }
    const std::string* fill = line_.find("fill");
    if (!fill) return fail("rect needs fill=");
    if (!paint(*fill, draw.paint)) return false;
    own = num(draw.radius) + " " + describe(draw.paint);
    layer.draw = draw;
    return true;
  }

  bool pic(Layer& layer, std::string&) {
    // The index holds expanded names and lang_ is not applied, so the layer names one exact
    // picture and every language variant draws that same one.
    auto it = ctx_.job_index.find(line_.args[0]);
    if (it == ctx_.job_index.end()) return fail("no picture named '" + line_.args[0] + "'");
    // The drawn picture's own description is added once every job is compiled.
    layer.draw = PicDraw{it->second};
    return true;
  }

  Context& ctx_;
  const RecipePicture& picture_;
  const RecipeLayer& line_;
  Lang lang_;
};

// Appends the descriptions of the pictures each job draws, so a change to a
// drawn picture rebakes the pictures that show it.
class Describer {
 public:
  Describer(std::vector<Job>& jobs, Problems& problems)
      : jobs_(jobs), problems_(problems), state_(jobs.size(), State::fresh) {}

  void run() {
    for (size_t i = 0; i < jobs_.size(); ++i) finish(i);
  }

 private:
  enum class State { fresh, busy, done };

  // Walks depth first and returns false just when job i is still being described, which means the
  // path has led back to it. If A draws B and B draws A, starting at A, the problem is reported at
  // B's layer.
  bool finish(size_t i) {
    if (state_[i] == State::done) return true;
    if (state_[i] == State::busy) return false;
    state_[i] = State::busy;
    for (const Layer& layer : jobs_[i].layers) {
      auto* pic = std::get_if<PicDraw>(&layer.draw);
      if (!pic) continue;
      if (!finish(pic->job)) {
        problems_.add(layer.where,
                      jobs_[i].name + " draws " + jobs_[pic->job].name + ", which draws it back");
        // Marked done and answered with true, so the jobs further up the path do not report the
        // same loop again.
        state_[i] = State::done;
        return true;
      }
      // Must follow finish, or the text copied would lack the pictures drawn inside that one.
      jobs_[i].description += "[" + jobs_[pic->job].description + "]\n";
    }
    state_[i] = State::done;
    return true;
  }

  std::vector<Job>& jobs_;
  Problems& problems_;
  std::vector<State> state_;
};

}  // namespace

// Jobs come back in recipe order, with the variants of a picture next to each other. A name made
// twice keeps its first job, and the later one is reported and left out.
std::vector<Job> compile(const std::vector<RecipePicture>& pictures, const Palette& palette,
                         const ReadSvg& read_svg, Problems& problems) {
  std::vector<Job> jobs;
  std::vector<const RecipePicture*> source;
  std::map<std::string, size_t> index;
  for (const auto& picture : pictures) {
    for (const auto& [name, lang] : expand(picture)) {
      // The index stored is the place the job is about to take, so nothing may be added to jobs
      // between here and the push_back.
      if (auto [it, fresh] = index.emplace(name, jobs.size()); !fresh) {
        const Location& first = jobs[it->second].where;
        problems.add(picture.where,
                     name + " is already made at " + first.file + ":" + std::to_string(first.line));
        continue;
      }
      Job job;
      job.where = picture.where;
      job.name = name;
      job.lang = lang;
      job.width = picture.width;
      job.height = picture.height;
      jobs.push_back(std::move(job));
      // Runs parallel to jobs: source[i] is the recipe behind jobs[i]. The skip above has to pass
      // over both.
      source.push_back(&picture);
    }
  }

  Context ctx{palette, read_svg, problems, index, {}};
  // Remembering the last failure is enough, because the variants of one picture are neighbours in
  // jobs.
  const RecipePicture* failed = nullptr;
  for (size_t i = 0; i < jobs.size(); ++i) {
    Job& job = jobs[i];
    // One report per mistake, not one per language variant.
    if (source[i] == failed) continue;
    // The size opens the description, so resizing a picture changes it even if no layer does.
    job.description = std::to_string(job.width) + "x" + std::to_string(job.height) + "\n";
    for (const auto& line : source[i]->layers) {
      Layer layer;
      if (!LayerCompiler(ctx, *source[i], line, job.lang).run(layer, job.description)) {
        failed = source[i];
        break;
      }
      job.layers.push_back(std::move(layer));
    }
  }
  // Skipped after a problem, since failed jobs have missing layers and their descriptions would be
  // incomplete.
  if (problems.empty()) Describer(jobs, problems).run();
  return jobs;
}

}  // namespace bake
