#pragma once

#include <string>

#include "app/ui/pop_setter.h"

namespace oona {

/// A notice of one text, such as that no ad could be shown. Notices stack.
class AdsNoticePopSetter final : public PopSetter {
 public:
  static void Describe(Type<AdsNoticePopSetter>& type);

  void Init(const std::string& text_id);

 private:
  Ref<Text> comment;
};

}  // namespace oona
