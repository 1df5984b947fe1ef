/*
 * Reads a tagged value as whatever type the caller asks for. The conversions switch on type_ and
 * use only the field belonging to it, Boolean and Integer sharing integer_. Const lookups fall
 * back to static empty objects, so chained reads through absent keys need no checks, while the
 * non-const container accessors may change the value itself.
 */
#include "engine/Value.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

const Value& Value::null() {
  static const Value value;
  return value;
}

bool Value::asBool() const {
  switch (type_) {
    case Type::Boolean:
    case Type::Integer: return integer_ != 0;
    case Type::Real: return real_ != 0;
    // The two words are case-sensitive; other text counts by its leading number, so "0.5" is true
    // and "yes" is false.
    case Type::String: return string_ == "true" || string_ == "YES" || std::atof(string_.c_str()) != 0;
    default: return false;
  }
}

std::int64_t Value::asInt64() const {
  switch (type_) {
    case Type::Boolean:
    case Type::Integer: return integer_;
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    case Type::Real: return static_cast<std::int64_t>(real_);
    case Type::String: return std::strtoll(string_.c_str(), nullptr, 10);
    default: return 0;
  }
}

int Value::asInt() const { return static_cast<int>(asInt64()); }

double Value::asDouble() const {
  switch (type_) {
    case Type::Boolean:
    case Type::Integer: return static_cast<double>(integer_);
    case Type::Real: return real_;
    case Type::String: return std::strtod(string_.c_str(), nullptr);
    default: return 0;
  }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

std::string Value::asString() const {
  switch (type_) {
    case Type::String: return string_;
    case Type::Boolean: return integer_ ? "true" : "false";
    case Type::Integer: return std::to_string(integer_);
    case Type::Real: {
      char buffer[64];
      // %g keeps six significant digits, so 0.1234567 reads "0.123457" and 1000000 reads "1e+06".
      std::snprintf(buffer, sizeof buffer, "%g", real_);
      return buffer;
    }
    default: return "";
  }
}

const ValueMap& Value::asValueMap() const {
  static const ValueMap empty;
  return type_ == Type::Dictionary ? map_ : empty;
}

const ValueVector& Value::asValueVector() const {
  static const ValueVector empty;
  return type_ == Type::Array ? array_ : empty;
}

ValueMap& Value::asValueMap() {
  // Any other type is replaced by an empty dictionary, losing its old content, so that the caller
  // can insert through the reference.
  if (type_ != Type::Dictionary) *this = Value(ValueMap());
  return map_;
}

ValueVector& Value::asValueVector() {
  if (type_ != Type::Array) *this = Value(ValueVector());
  return array_;
}

const Value& Value::operator[](const std::string& key) const {
  if (type_ != Type::Dictionary) return null();
  auto it = map_.find(key);
  return it == map_.end() ? null() : it->second;
}

bool Value::hasKey(const std::string& key) const { return type_ == Type::Dictionary && map_.count(key) != 0; }

bool Value::operator==(const Value& other) const {
  // Types are not converted here: Integer 1 and Real 1.0 differ. Arrays and dictionaries compare
  // their elements through this same operator.
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::Null: return true;
    case Type::Boolean:
    case Type::Integer: return integer_ == other.integer_;
    case Type::Real: return real_ == other.real_;
    case Type::String: return string_ == other.string_;
    case Type::Array: return array_ == other.array_;
    case Type::Dictionary: return map_ == other.map_;
  }
  return false;
}

}  // namespace engine
