#pragma once

#include <string>

namespace oona {

/// What a bonus game or a theme of the album pays.
struct Prize {
  /// For "Cat" and "SPCat" this draws the cat from its pool.
  static Prize Draw(const std::string& item, int count);

  /// It was to be a cat, and the draw found none.
  bool LacksCat() const;
  /// Writes it to the save, in the caller's transaction. An item that is neither a cat nor a balance is nothing.
  void Store() const;

  std::string item;
  int count = 0;
  std::string cat = {};
};

}  // namespace oona
