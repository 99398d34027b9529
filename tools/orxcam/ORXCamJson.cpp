/*
 * Turns JSON input into checked C++ values, and bad input into messages that say where the fault
 * lies. Two event handlers for nlohmann's sax_parse scan raw text without building a value: one
 * stops at excessive nesting, the other at the first syntax error, whose byte offset becomes a
 * line and column. Parsed objects are read through Fields, whose typed reads share one lookup that
 * records each key asked for, present or not. That record feeds the misspelling hint for a
 * required key, the list of known keys in messages and the search for leftover keys, so Finish has
 * to come after the last read.
 */
#include "ORXCamJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace orxcam {

namespace {
// What a message quotes of a value.
constexpr std::size_t kQuoted = 60;

// The length of the UTF-8 sequence that starts the text, or 0 when it is none.
std::size_t Utf8Length(std::string_view text) {
  // char may be signed; without the cast a lead byte such as 0xE2 could compare as negative.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  // Only sequences of two to four bytes count: ASCII gives 0 as well, so Printable deals with it
  // before calling. 0x80 to 0xC1 are continuation bytes or overlong leads, and 0xF5 upwards would
  // pass U+10FFFF.
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  // Overlong forms, surrogates and code points past U+10FFFF.
  if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) ||
      (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
    return 0;
  return length;
}

// Edits (insertions, deletions, substitutions, swaps of neighbours) between two keys.
std::size_t Distance(const std::string& a, const std::string& b) {
  // d[i][j] is the cost of turning the first i characters of a into the first j of b; row and
  // column 0 are pure deletions and insertions.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i)
    d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j)
    d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // Two neighbours in swapped order cost one edit instead of two substitutions: "nmae" against
      // "name" gives 1.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}
// Walks the text as nlohmann's parser reads it (an event per value, without building any) and
// stops at the first array or object opened deeper than the limit, keeping its path: nothing
// that recurses (building, copying, dumping the value) ever sees a deeper one.
class NestingCheck {
public:
  using json = nlohmann::json;
  // The limit is the number of levels that may be open at once; with 0 even a top-level array or
  // object is refused, and its path is empty.
  NestingCheck(int limit, bool pointer) : _limit(limit), _pointer(pointer) {}
  // The path of the value that nests too deep ("viewer[0][0]"), or none.
  const std::optional<std::string>& TooDeep() const { return _tooDeep; }

  bool null() { return Value(); }
  bool boolean(bool) { return Value(); }
  bool number_integer(json::number_integer_t) { return Value(); }
  bool number_unsigned(json::number_unsigned_t) { return Value(); }
  bool number_float(json::number_float_t, const json::string_t&) { return Value(); }
  bool string(json::string_t&) { return Value(); }
  bool binary(json::binary_t&) { return Value(); }
  bool start_object(std::size_t) { return Open(false); }
  bool key(json::string_t& key) {
    // Key events come only inside an object, so a level is always open here; the key stays until
    // the next one and names the value being read.
    _levels.back().key = key;
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(true); }
  bool end_array() { return Close(); }
  // Syntax errors are the parse's to report.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

private:
  struct Level {
    bool array = false;
    std::string key;        // in an object: the key of the value being read
    std::size_t index = 0;  // in an array: the index of the value being read
    std::size_t values = 0; // in an array: the values read so far
  };

  // Counts a value in the array that directly holds it. Inside an object nothing is counted, since
  // the key already identifies the value.
  bool Value() {
    if (!_levels.empty() && _levels.back().array) _levels.back().index = _levels.back().values++;
    return true;
  }
  bool Open(bool array) {
    // The new container is itself a value of its parent, so it is counted before the limit is
    // tested; otherwise the reported path would carry the index of the element before it.
    Value();
    // With a limit of 3, {"viewer":[[[ has the object and two arrays open when the third array
    // comes; it is refused, and the three open levels spell viewer[0][0].
    if (_levels.size() >= static_cast<std::size_t>(_limit)) {
      std::string path;
      for (const Level& level : _levels)
        if (_pointer)
          path.append("/").append(level.array ? std::to_string(level.index) : level.key);
        else if (level.array)
          path = Index(path, level.index);
        else
          path += (path.empty() ? "" : ".") + level.key;
      _tooDeep = path;
      // Returning false makes sax_parse stop, so the rest of the text is not read.
      return false;
    }
    _levels.push_back({array, {}, 0, 0});
    return true;
  }
  bool Close() {
    _levels.pop_back();
    return true;
  }

  const int _limit;
  const bool _pointer;
  std::vector<Level> _levels;
  std::optional<std::string> _tooDeep;
};

} // namespace

std::optional<std::string> TooDeep(std::string_view text, int maxNesting, bool pointer) {
  NestingCheck nesting(maxNesting, pointer);
  // The result is ignored because false may mean either a syntax error or a level too deep; only
  // the recorded path tells them apart. A syntax error met first therefore gives none.
  nlohmann::json::sax_parse(text.begin(), text.end(), &nesting);
  return nesting.TooDeep();
}

std::string Format(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

std::string Printable(std::string_view text) {
  std::string out;
  char escape[8];
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.front());
    if (c < 0x20 || c == 0x7F) {
      if (c == '\n')
        out += "\\n";
      else if (c == '\t')
        out += "\\t";
      else if (c == '\r')
        out += "\\r";
      else {
        std::snprintf(escape, sizeof escape, "\\x%02X", c);
        out += escape;
      }
      text.remove_prefix(1);
      continue;
    }
    if (c < 0x80) {
      out += text.front();
      text.remove_prefix(1);
      continue;
    }
    const std::size_t length = Utf8Length(text);
    if (length == 0) {
      // A bad byte is escaped alone and the scan resumes at the very next one, so valid text after
      // a broken sequence is kept.
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      out += escape;
      text.remove_prefix(1);
    } else if (c == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
      // C1 controls (U+0080 to U+009F): some terminals take U+009B as the start of a sequence.
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned char>(text[1]));
      out += escape;
      text.remove_prefix(2);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return out;
}

void Warn(std::ostream& err, std::string_view text) {
  err << "orxcam: warning: " << Printable(text) << '\n';
}

std::string Describe(const nlohmann::json& value) {
  // The replace handler substitutes U+FFFD for invalid UTF-8; the default one would throw in the
  // middle of composing an error message.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (const std::size_t whole = text.size(); whole > kQuoted) {
    // Cut on a character's first byte.
    std::size_t cut = kQuoted;
    // The limit counts bytes, so it can land inside a character: when a two-byte one occupies
    // bytes 59 and 60, the cut moves back to 59 and drops it whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
      --cut;
    text.resize(cut);
    text.append("\u2026 (").append(std::to_string(whole)).append(" characters)");
  }
  return text;
}

std::string NumberText(double value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : Describe(value);
}

std::string TextPosition(const std::string& text, std::size_t offset) {
  // An error at the end of the text may point past the last byte; clamping keeps the count below
  // within the string.
  offset = std::min(offset, text.size());
  const std::size_t line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
  const std::size_t start = text.rfind('\n', offset == 0 ? 0 : offset - 1);
  const std::size_t column = start == std::string::npos ? offset + 1 : offset - start;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string JsonSyntaxError(const std::string& text) {
  // Accepts every value; keeps where the first syntax error lies.
  struct Acceptor : nlohmann::json_sax<nlohmann::json> {
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // nlohmann counts bytes from 1 while TextPosition takes an offset from 0, hence the
    // subtraction; 0 is kept as it is, because the unsigned value would wrap.
    bool parse_error(std::size_t byte, const std::string&,
                     const nlohmann::detail::exception&) override {
      where = byte == 0 ? 0 : byte - 1;
      failed = true;
      return false;
    }
    std::size_t where = 0;
    bool failed = false;
  } acceptor;
  nlohmann::json::sax_parse(text, &acceptor);
  return acceptor.failed ? TextPosition(text, acceptor.where) : std::string();
}

std::string Index(const std::string& path, std::size_t i) {
  return path + "[" + std::to_string(i) + "]";
}

// Keeps a reference to the value, not a copy, so the JSON document must outlive this object and
// those made by Object. The body uses _path because path has been moved from. A JSON null is
// refused like any other non-object.
Fields::Fields(const nlohmann::json& value, std::string path)
    : _value(value), _path(std::move(path)) {
  if (!_value.is_object())
    throw InputError(_path, "must be an object ({...}), got " + Describe(_value));
}

std::string Fields::PathOf(const std::string& key) const {
  return _path.empty() ? key : _path + "." + key;
}

const nlohmann::json* Fields::Find(const std::string& key) {
  // Recorded even when the key is absent, so that optional keys also appear among the known ones
  // in messages.
  _known.insert(key);
  auto it = _value.find(key);
  return it == _value.end() ? nullptr : &*it;
}

// The tolerance grows with the key: at most 1 edit for "up", 2 from four letters on, and 0 for a
// single letter, which never gets a hint. Keys already asked for are no candidates, so a valid key
// that closely resembles a required one has to be read before it.
const nlohmann::json& Fields::Require(const std::string& key) {
  const nlohmann::json* p = Find(key);
  if (p) return *p;
  // A key nobody read that is a slip of this one is the fault to report, not the missing key.
  for (const auto& [given, value] : _value.items())
    if (!_known.contains(given) && Distance(given, key) <= std::min<std::size_t>(2, key.size() / 2))
      throw InputError(PathOf(given),
                       "unknown property (did you mean \"" + key + "\"? " + KnownText() + ")");
  throw InputError(PathOf(key), "missing");
}

bool Fields::Has(const std::string& key) { return Find(key) != nullptr; }

std::string Fields::String(const std::string& key) {
  const nlohmann::json& v = Require(key);
  if (!v.is_string()) throw InputError(PathOf(key), "must be a string, got " + Describe(v));
  return v.get<std::string>();
}

std::string Fields::String(const std::string& key, const std::string& fallback) {
  // The fallback covers only an absent key; a present one of the wrong type, null included, still
  // throws.
  return Has(key) ? String(key) : fallback;
}

double Fields::Number(const std::string& key, double fallback) {
  const nlohmann::json* p = Find(key);
  if (!p) return fallback;
  if (!p->is_number()) throw InputError(PathOf(key), "must be a number, got " + Describe(*p));
  const double v = p->get<double>();
  if (!std::isfinite(v)) throw InputError(PathOf(key), "must be a finite number");
  return v;
}

std::string Fields::Given(const std::string& key) {
  const nlohmann::json* p = Find(key);
  return p ? Describe(*p) : "absent";
}

double Fields::Positive(const std::string& key, double fallback) {
  // The fallback passes the same test as a given number, here and in NumberBetween and Integer;
  // one out of range throws with "got absent".
  const double v = Number(key, fallback);
  if (v <= 0) throw InputError(PathOf(key), "must be above 0, got " + Given(key));
  return v;
}

double Fields::NumberBetween(const std::string& key, double fallback, double low, double high,
                             const char* unit) {
  const double v = Number(key, fallback);
  // Both ends are excluded, and written as a negation the test also refuses a NaN.
  if (!(v > low && v < high))
    throw InputError(PathOf(key), "must be between " + Format(low) + " and " + Format(high) + " " +
                                      unit + ", got " + Given(key));
  return v;
}

int Fields::Integer(const std::string& key, int fallback, int low, int high, const char* unit) {
  const double v = Number(key, fallback);
  // Judged by value, not by spelling: 3.0 is accepted as 3, while 2.5 is refused. The range test
  // also keeps the cast below within what an int can hold.
  if (v != std::floor(v) || v < low || v > high)
    throw InputError(PathOf(key), "must be a whole number of " + std::string(unit) + " from " +
                                      std::to_string(low) + " to " + std::to_string(high) +
                                      ", got " + Given(key));
  return static_cast<int>(v);
}

bool Fields::Bool(const std::string& key, bool fallback) {
  const nlohmann::json* p = Find(key);
  if (!p) return fallback;
  if (!p->is_boolean()) throw InputError(PathOf(key), "must be true or false, got " + Describe(*p));
  return p->get<bool>();
}

ORXMathPoint Fields::Vector(const std::string& key) {
  const nlohmann::json& v = Require(key);
  const std::string path = PathOf(key);
  if (!v.is_array() || v.size() != 3)
    throw InputError(path, "must be an array of 3 numbers [x, y, z], got " + Describe(v));
  double c[3];
  for (std::size_t i = 0; i < 3; ++i) {
    if (!v[i].is_number())
      throw InputError(Index(path, i), "must be a number, got " + Describe(v[i]));
    c[i] = v[i].get<double>();
    // The bound itself is allowed. The message spells out 1e9, so it has to change together with
    // kMaxCoordinate.
    if (!std::isfinite(c[i]) || std::abs(c[i]) > kMaxCoordinate)
      throw InputError(Index(path, i), "must be a finite number of at most 1e9 in magnitude, got " +
                                           Describe(v[i]));
  }
  return {c[0], c[1], c[2]};
}

ORXMathPoint Fields::Vector(const std::string& key, const ORXMathPoint& fallback) {
  return Has(key) ? Vector(key) : fallback;
}

int Fields::Choice(const std::string& key, const std::vector<std::pair<std::string, int>>& words,
                   int fallback) {
  if (!Has(key)) return fallback;
  const std::string word = String(key);
  std::string known;
  // Words match exactly, case included. The list for the message grows as the words are passed
  // over and is complete only when none matched.
  for (const auto& [w, value] : words) {
    if (w == word) return value;
    known += (known.empty() ? "\"" : " or \"") + w + "\"";
  }
  throw InputError(PathOf(key), "must be " + known + ", got \"" + word + "\"");
}

std::vector<std::string> Fields::Strings(const std::string& key) {
  const nlohmann::json& v = Require(key);
  const std::string path = PathOf(key);
  if (!v.is_array()) throw InputError(path, "must be an array of strings, got " + Describe(v));
  std::vector<std::string> list;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_string())
      throw InputError(Index(path, i), "must be a string, got " + Describe(v[i]));
    list.push_back(v[i].get<std::string>());
  }
  return list;
}

const nlohmann::json& Fields::Array(const std::string& key) {
  // Static because a reference is returned: it stays valid after the call, as a local array would
  // not. The elements are left for the caller to check.
  static const nlohmann::json empty = nlohmann::json::array();
  const nlohmann::json* p = Find(key);
  if (!p) return empty;
  if (!p->is_array())
    throw InputError(PathOf(key), "must be an array ([...]), got " + Describe(*p));
  return *p;
}

std::string Fields::KnownText() const {
  std::string known;
  for (const std::string& k : _known)
    known += (known.empty() ? "" : ", ") + k;
  return "known here: " + known;
}

// The nested object starts with its own empty record of keys, so it needs a Finish of its own; the
// parent's Finish does not descend into it.
Fields Fields::Object(const std::string& key) { return Fields(Require(key), PathOf(key)); }

void Fields::Finish() const {
  for (const auto& [key, value] : _value.items()) {
    // A key counts as known only if some read asked for it on this run; one whose read was skipped
    // by a branch of the caller is rejected here.
    if (_known.contains(key)) continue;
    throw InputError(PathOf(key), "unknown property (" + KnownText() + ")");
  }
}

} // namespace orxcam
