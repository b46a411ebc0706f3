#pragma once

#include <string>

#include "app/ui/pop_setter.h"

namespace oona {

/// The maker's pages. Its template lists the entries.
class ChannelPopSetter final : public PopSetter {
 public:
  static void Describe(Type<ChannelPopSetter>& type);

  void Init() const;

 private:
  Ref<Text> title;
  Ref<Text> close;
};

class ChannelPopItemSetter final : public Component {
 public:
  static void Describe(Type<ChannelPopItemSetter>& type);

 private:
  void ClickedChannel();

  std::string linkUrl;
};

}  // namespace oona
