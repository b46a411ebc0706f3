#pragma once

#include <string>
#include <string_view>

namespace oona {

/// Small things kept outside the save. A failure is written to the debug log and otherwise ignored.
class Storage {
 public:
  /// The text's UTF-16 little-endian bytes as decimal numbers, each followed by "^"; and back.
  static std::string ConvertStringToUniByte(std::string_view text);
  static std::string ConvertUniByteToString(std::string_view bytes);

  static void SavePreference(std::string_view key, std::string_view text);
  /// "" when there is none.
  static std::string LoadPreference(std::string_view key);
  static void RemovePreference(std::string_view key);

  static bool CheckExistFile(const std::string& filepath);
  static bool CheckExistFile(const std::string& path, const std::string& file) {
    return CheckExistFile(path + "/" + file);
  }
  static void DeleteFile(const std::string& filepath);
  /// Here `path` brings its own separator.
  static void DeleteFile(const std::string& path, const std::string& file) { DeleteFile(path + file); }
  /// Neither replaces a file that exists.
  static void RenameFile(const std::string& old_path, const std::string& new_path);
  static void CopyFile(const std::string& origin_path, const std::string& copy_path);
};

}  // namespace oona
