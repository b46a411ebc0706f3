#pragma once

#include <string>

#include "app/ui/pop_setter.h"

// The prize popups of stage gifts and of the roulette.
namespace oona {

class Image;

/// Shows a prize that has been granted already.
class GiftPopSetter final : public PopSetter {
 public:
  static void Describe(Type<GiftPopSetter>& type);

  /// `item_code` is "Catfood", "IQ" or "SPCat".
  void Init(const std::string& item_code, int gift_ea) const;

 private:
  void Close();

  Ref<Text> title;
  Ref<Text> giftCount;
  Ref<Text> comment;
  Ref<Image> giftIcon;
};

/// Nothing was won.
class GiftLosePopSetter final : public PopSetter {
 public:
  static void Describe(Type<GiftLosePopSetter>& type);

  void Init() const;

 private:
  Ref<Text> title;
  Ref<Text> comment;
};

}  // namespace oona
