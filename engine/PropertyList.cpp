// A small hand-written XML reader, just enough for property lists: elements, attributes (skipped),
// text with the five standard entities and numeric character references, comments, the XML
// declaration and the DOCTYPE. Nesting depth is bounded so hostile input cannot exhaust the stack.
#include "engine/PropertyList.h"

#include <cerrno>
#include <cstdlib>

#include "engine/FileUtils.h"

namespace engine {
namespace {

// The top-level value has depth 1 and each dict or array adds one, so a value at depth 256 is
// still read and one at depth 257 fails in value().
constexpr int kMaxDepth = 256;

// A recursive-descent parser that moves one position, pos_, forward through the text. value()
// reads one element and is called again by dictionary() and array() for nested ones. A false
// result is passed straight up to document(). pos_ and failed_ are not reset, so one Reader serves
// one document() call.
class Reader {
 public:
  explicit Reader(const std::string& text) : s_(text) {}

  // The plist wrapper is optional: a root that is itself a dict or another value element is read
  // too. Inside the wrapper exactly one value is taken, so a second one makes closeTag() fail.
  bool document(Value& out) {
    skipProlog();
    if (failed_) return false;
    std::string name;
    bool selfClosing = false;
    if (!openTag(name, selfClosing)) return fail("expected <plist>");
    if (name == "plist") {
      if (selfClosing) return fail("empty <plist>");
      skipMisc();
      if (peekClose()) {
        // An empty plist holds nothing: read it as an empty dictionary.
        if (!closeTag("plist")) return false;
        out = Value(ValueMap());
        return true;
      }
      std::string inner;
      bool innerSelf = false;
      if (!openTag(inner, innerSelf)) return fail("expected a value inside <plist>");
      if (!value(inner, innerSelf, out, 1)) return false;
      skipMisc();
      if (!closeTag("plist")) return false;
    } else if (!value(name, selfClosing, out, 1)) {
      return false;
    }
    skipMisc();
    if (pos_ != s_.size()) return fail("unexpected text after the end of the document");
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  // Keeps only the first failure, so callers further up can call fail() again with a vaguer text
  // without losing the precise one. The constant false lets them fail and return in one statement.
  bool fail(const std::string& what) {
    if (!failed_) {
      failed_ = true;
      error_ = "line " + std::to_string(line()) + ": " + what;
    }
    return false;
  }

  int line() const {
    int n = 1;
    for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i)
      if (s_[i] == '\n') ++n;
    return n;
  }

  // Needs pos_ <= s_.size(), because compare() throws beyond that. At the very end it compares an
  // empty remainder and gives false.
  bool startsWith(const char* prefix) const { return s_.compare(pos_, std::char_traits<char>::length(prefix), prefix) == 0; }

  void skipSpace() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n')) ++pos_;
  }

  // Skips up to and including `terminator`; an unterminated construct is an error.
  bool skipPast(const char* terminator, const char* what) {
    // pos_ moves only on success, so the error names the line where the unterminated construct
    // begins.
    std::size_t end = s_.find(terminator, pos_);
    if (end == std::string::npos) return fail(std::string("unterminated ") + what);
    pos_ = end + std::char_traits<char>::length(terminator);
    return true;
  }

  // Stops at the first thing that is not space, comment or processing instruction, or with failed_
  // set. It returns nothing, so callers test failed_ or fail at their next read.
  void skipMisc() {
    for (;;) {
      skipSpace();
      if (startsWith("<!--")) {
        if (!skipPast("-->", "comment")) return;
      } else if (startsWith("<?")) {
        if (!skipPast("?>", "processing instruction")) return;
      } else {
        return;
      }
    }
  }

  void skipProlog() {
    for (;;) {
      skipMisc();
      if (failed_) return;
      if (startsWith("<!DOCTYPE")) {
        // No internal subsets in property lists: the declaration ends at the first '>'.
        if (!skipPast(">", "DOCTYPE")) return;
      } else {
        return;
      }
    }
  }

  bool peekClose() const { return startsWith("</"); }

  static bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == ':' || c == '.';
  }

  // Reads "<name attr='...'>" or "<name/>".
  bool openTag(std::string& name, bool& selfClosing) {
    skipMisc();
    // No message is recorded here: the caller knows what it expected at this place and passes that
    // to fail().
    if (failed_ || pos_ >= s_.size() || s_[pos_] != '<' || peekClose()) return false;
    ++pos_;
    std::size_t start = pos_;
    while (pos_ < s_.size() && isNameChar(s_[pos_])) ++pos_;
    name = s_.substr(start, pos_ - start);
    if (name.empty()) return fail("malformed tag");
    // Attributes are skipped, but quoted values may contain '>'.
    while (pos_ < s_.size() && s_[pos_] != '>') {
      char c = s_[pos_];
      if (c == '"' || c == '\'') {
        // Looks for the same quote character that opened the value, so the other kind may appear
        // inside it.
        std::size_t end = s_.find(c, pos_ + 1);
        if (end == std::string::npos) return fail("unterminated attribute value");
        pos_ = end + 1;
        continue;
      }
      if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '>') {
        selfClosing = true;
        pos_ += 2;
        return true;
      }
      ++pos_;
    }
    if (pos_ >= s_.size()) return fail("unterminated tag <" + name + ">");
    ++pos_;
    selfClosing = false;
    return true;
  }

  bool closeTag(const std::string& name) {
    skipMisc();
    if (!startsWith("</")) return fail("expected </" + name + ">");
    pos_ += 2;
    std::size_t start = pos_;
    while (pos_ < s_.size() && isNameChar(s_[pos_])) ++pos_;
    std::string got = s_.substr(start, pos_ - start);
    skipSpace();
    if (pos_ >= s_.size() || s_[pos_] != '>') return fail("malformed closing tag");
    ++pos_;
    if (got != name) return fail("expected </" + name + "> but found </" + got + ">");
    return true;
  }

  // Writes one to four UTF-8 bytes: the first carries the length mark and the top bits, the others
  // six bits each. For 0xE9 the second branch gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9. The
  // last branch relies on text() having limited cp to 0x10FFFF.
  static void appendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }

  // Character data up to the next '<' (CDATA sections included), entities decoded.
  bool text(std::string& out) {
    out.clear();
    while (pos_ < s_.size()) {
      if (startsWith("<![CDATA[")) {
        // The 9 is the length of the CDATA opening, the 3 below that of its end mark. The content
        // is copied raw, so '&' and '<' in it stay as they are.
        std::size_t end = s_.find("]]>", pos_ + 9);
        if (end == std::string::npos) return fail("unterminated CDATA");
        out.append(s_, pos_ + 9, end - pos_ - 9);
        pos_ = end + 3;
        continue;
      }
      if (startsWith("<!--")) {
        if (!skipPast("-->", "comment")) return false;
        continue;
      }
      char c = s_[pos_];
      if (c == '<') return true;
      if (c == '&') {
        std::size_t end = s_.find(';', pos_);
        // At most 11 characters may stand between '&' and ';', so a stray '&' is reported instead
        // of being paired with a ';' far away.
        if (end == std::string::npos || end - pos_ > 12) return fail("malformed entity");
        std::string entity = s_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        if (entity == "lt") out += '<';
        else if (entity == "gt") out += '>';
        else if (entity == "amp") out += '&';
        else if (entity == "quot") out += '"';
        else if (entity == "apos") out += '\'';
        else if (entity.size() > 1 && entity[0] == '#') {
          // For #x41 the digits start at the third character and are read in base 16, giving 65,
          // the letter A.
          bool hex = entity[1] == 'x' || entity[1] == 'X';
          const char* digits = entity.c_str() + (hex ? 2 : 1);
          char* endp = nullptr;
          // strtoul() sets errno on overflow but does not clear it on success, so an older error
          // would otherwise be taken for a new one.
          errno = 0;
          unsigned long cp = std::strtoul(digits, &endp, hex ? 16 : 10);
          if (*digits == '\0' || *endp != '\0' || errno != 0 || cp == 0 || cp > 0x10FFFF)
            return fail("bad character reference &" + entity + ";");
          appendUtf8(out, cp);
        } else {
          return fail("unknown entity &" + entity + ";");
        }
        continue;
      }
      out += c;
      ++pos_;
    }
    return fail("unexpected end of document");
  }

  static std::string trimmed(const std::string& t) {
    std::size_t b = t.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    std::size_t e = t.find_last_not_of(" \t\r\n");
    return t.substr(b, e - b + 1);
  }

  bool scalarText(const std::string& name, bool selfClosing, std::string& out) {
    if (selfClosing) {
      out.clear();
      return true;
    }
    // text() stops in front of the next '<' without consuming it. A child element there makes
    // closeTag() fail, so scalars cannot hold other elements.
    if (!text(out)) return false;
    return closeTag(name);
  }

  // Expects the opening tag to be consumed already and consumes the rest of the element, closing
  // tag included. `out` is written only on success.
  bool value(const std::string& name, bool selfClosing, Value& out, int depth) {
    if (depth > kMaxDepth) return fail("nesting too deep");
    if (name == "dict") return dictionary(selfClosing, out, depth);
    if (name == "array") return array(selfClosing, out, depth);
    if (name == "true" || name == "false") {
      if (!selfClosing) {
        std::string t;
        if (!text(t) || !closeTag(name)) return false;
        if (!trimmed(t).empty()) return fail("<" + name + "> holds text");
      }
      out = Value(name == "true");
      return true;
    }
    std::string t;
    if (name == "string" || name == "date" || name == "data") {
      if (!scalarText(name, selfClosing, t)) return false;
      // Whitespace is part of a string's value, so only date and data are trimmed.
      out = Value(name == "string" ? t : trimmed(t));
      return true;
    }
    if (name == "integer") {
      if (!scalarText(name, selfClosing, t)) return false;
      std::string v = trimmed(t);
      char* end = nullptr;
      errno = 0;
      long long n = std::strtoll(v.c_str(), &end, 10);
      // The empty check is needed because strtoll() turns an empty string into 0 with `end` at the
      // terminator, which would pass as valid. A number outside the range of long long shows up as
      // ERANGE, and 12x leaves `end` at the x.
      if (v.empty() || *end != '\0' || errno == ERANGE) return fail("bad integer \"" + v + "\"");
      out = Value(static_cast<std::int64_t>(n));
      return true;
    }
    if (name == "real") {
      if (!scalarText(name, selfClosing, t)) return false;
      std::string v = trimmed(t);
      char* end = nullptr;
      double d = std::strtod(v.c_str(), &end);
      if (v.empty() || *end != '\0') return fail("bad real \"" + v + "\"");
      out = Value(d);
      return true;
    }
    return fail("unknown element <" + name + ">");
  }

  bool dictionary(bool selfClosing, Value& out, int depth) {
    ValueMap map;
    if (!selfClosing) {
      for (;;) {
        skipMisc();
        if (failed_) return false;
        if (peekClose()) break;
        std::string name;
        bool self = false;
        if (!openTag(name, self)) return fail("expected <key> in <dict>");
        if (name != "key") return fail("expected <key> in <dict>, found <" + name + ">");
        std::string key;
        if (!scalarText("key", self, key)) return false;
        std::string valueName;
        bool valueSelf = false;
        if (!openTag(valueName, valueSelf)) return fail("key \"" + key + "\" has no value");
        Value v;
        if (!value(valueName, valueSelf, v, depth + 1)) return false;
        // A key that appears twice keeps its last value.
        map[key] = std::move(v);
      }
      if (!closeTag("dict")) return false;
    }
    out = Value(std::move(map));
    return true;
  }

  bool array(bool selfClosing, Value& out, int depth) {
    ValueVector items;
    if (!selfClosing) {
      for (;;) {
        skipMisc();
        if (failed_) return false;
        if (peekClose()) break;
        std::string name;
        bool self = false;
        if (!openTag(name, self)) return fail("expected a value in <array>");
        Value v;
        if (!value(name, self, v, depth + 1)) return false;
        items.push_back(std::move(v));
      }
      if (!closeTag("array")) return false;
    }
    out = Value(std::move(items));
    return true;
  }

  // Only a reference: the text passed in must outlive the Reader.
  const std::string& s_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  std::string error_;
};

}  // namespace

bool PropertyList::parse(const std::string& text, Value& out, std::string* error) {
  Reader reader(text);
  // Parsing goes into a local value, so `out` keeps its old content on failure.
  Value result;
  if (!reader.document(result)) {
    if (error) *error = reader.error().empty() ? "malformed property list" : reader.error();
    return false;
  }
  out = std::move(result);
  return true;
}

bool PropertyList::parseFile(const std::string& filename, Value& out, std::string* error) {
  FileUtils& files = FileUtils::getInstance();
  std::string path = files.fullPathForFilename(filename);
  if (path.empty()) {
    if (error) *error = filename + ": file not found";
    return false;
  }
  std::string message;
  if (!parse(files.getStringFromFile(path), out, &message)) {
    if (error) *error = filename + ": " + message;
    return false;
  }
  return true;
}

// A well-formed file whose top-level value is not a dictionary gives an empty map as well. A
// caller that must tell an error from an empty dictionary needs parseFile().
ValueMap PropertyList::dictionaryFromFile(const std::string& filename) {
  Value v;
  if (!parseFile(filename, v) || !v.isDictionary()) return {};
  return v.asValueMap();
}

}  // namespace engine
