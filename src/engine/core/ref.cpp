/*
 * Frees an anchor once its target and every handle have let go, and reports empty handles.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/text_util.h"

namespace oona {

void Referable::Anchor::Release(Anchor* anchor) {
  if (--anchor->holders == 0) delete anchor;
}

void RefBase::ThrowEmpty(const std::type_info& type) {
  throw std::logic_error("followed an empty reference to " + NameOf(type));
}

}  // namespace oona
