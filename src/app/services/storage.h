#pragma once

#include <string>
#include <string_view>

/// Small things kept outside the save. A failure is written to the debug log and otherwise ignored.
namespace oona::Storage {

/// The text's UTF-16 little-endian bytes as decimal numbers, each followed by "^"; and back.
std::string ConvertStringToUniByte(std::string_view text);
std::string ConvertUniByteToString(std::string_view bytes);

void SavePreference(std::string_view key, std::string_view text);
/// "" when there is none.
std::string LoadPreference(std::string_view key);
void RemovePreference(std::string_view key);

bool CheckExistFile(const std::string& filepath);
inline bool CheckExistFile(const std::string& path, const std::string& file) {
  return CheckExistFile(path + "/" + file);
}
void DeleteFile(const std::string& filepath);
/// Here `path` brings its own separator.
inline void DeleteFile(const std::string& path, const std::string& file) { DeleteFile(path + file); }
/// Neither replaces a file that exists.
void RenameFile(const std::string& old_path, const std::string& new_path);
void CopyFile(const std::string& origin_path, const std::string& copy_path);

}  // namespace oona::Storage
