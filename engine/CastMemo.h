// A dynamic_cast asked again and again of the same object: the answer depends only on the
// object's address and dynamic type, so it is worked out again only when either changes. An
// object freed and replaced by one of the same type at the same address casts to the same place.
#pragma once

#include <typeinfo>

namespace engine {

template <class To, class From>
class CastMemo {
 public:
  To* operator()(From* object) {
    if (!object) return nullptr;
    const std::type_info* type = &typeid(*object);
    if (object != from_ || type != type_) {
      from_ = object;
      type_ = type;
      to_ = dynamic_cast<To*>(object);
    }
    return to_;
  }

 private:
  const From* from_ = nullptr;
  const std::type_info* type_ = nullptr;
  To* to_ = nullptr;
};

}  // namespace engine
