// A property-list value: dictionary, array, string, real, integer or boolean (or null), as a tree.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;

class Value {
 public:
  enum class Type { Null, Boolean, Integer, Real, String, Array, Dictionary };

  Value() = default;
  explicit Value(bool v) : type_(Type::Boolean), integer_(v ? 1 : 0) {}
  explicit Value(std::int64_t v) : type_(Type::Integer), integer_(v) {}
  explicit Value(int v) : type_(Type::Integer), integer_(v) {}
  explicit Value(double v) : type_(Type::Real), real_(v) {}
  explicit Value(std::string v) : type_(Type::String), string_(std::move(v)) {}
  explicit Value(const char* v) : type_(Type::String), string_(v) {}
  explicit Value(ValueVector v) : type_(Type::Array), array_(std::move(v)) {}
  explicit Value(ValueMap v) : type_(Type::Dictionary), map_(std::move(v)) {}

  Type getType() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isDictionary() const { return type_ == Type::Dictionary; }
  bool isArray() const { return type_ == Type::Array; }
  bool isString() const { return type_ == Type::String; }
  bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real; }

  // Conversions never fail: numbers convert between each other, strings are parsed as numbers
  // ("true"/"false" for booleans), anything else gives 0, false or "".
  bool asBool() const;
  int asInt() const;
  std::int64_t asInt64() const;
  float asFloat() const;
  double asDouble() const;
  std::string asString() const;

  // Empty containers for values of any other type.
  const ValueMap& asValueMap() const;
  const ValueVector& asValueVector() const;
  ValueMap& asValueMap();
  ValueVector& asValueVector();

  // Dictionary member by key: a null value when absent or when this is not a dictionary.
  const Value& operator[](const std::string& key) const;
  bool hasKey(const std::string& key) const;

  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

  static const Value& null();

 private:
  Type type_ = Type::Null;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string string_;
  ValueVector array_;
  ValueMap map_;
};

}  // namespace engine
