/*
 * Keeps key and text pairs in one preferences file and wraps a few file operations so that their
 * failures are logged, not thrown. Every preference call reads the whole file into a map; saving
 * and removing then write the whole map back. Keys and texts pass through the number form on their
 * way in, and texts are decoded on their way out.
 */
#include "app/services/storage.h"

#include <utf8.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "data/global.h"
#include "engine/core/text_util.h"
#include "engine/engine.h"

namespace oona {
namespace {

namespace fs = std::filesystem;

/// Keys and texts are both kept in the byte form, which holds no blank or line break.
using Preferences = std::map<std::string, std::string>;

void Report(const std::error_code& error, const std::string& path) {
  if (error) DebugLog("{}: {}", path, error.message());
}

std::string PreferencesFile() { return Engine::Get().DataFolder() + "/preferences.txt"; }

Preferences ReadPreferences() {
  Preferences preferences;
  std::ifstream file(PreferencesFile());
  // A file that is missing or cannot be opened gives an empty map, and a repeated key keeps its
  // last text.
  for (std::string key, text; std::getline(file, key, ' ') && std::getline(file, text);) preferences[key] = text;
  return preferences;
}

void WritePreferences(const Preferences& preferences) {
  // The lines go to a draft that replaces the real file only when complete, so a failed write
  // leaves the old preferences in place.
  const std::string draft = PreferencesFile() + ".new";
  std::ofstream file(draft);
  for (const auto& [key, text] : preferences) file << key << ' ' << text << '\n';
  file.close();
  // Starts as a failure so that a bad write is reported; a rename that succeeds clears it. The
  // stream is tested after close, which flushes the last output.
  std::error_code error = std::make_error_code(std::errc::io_error);
  if (file) fs::rename(draft, PreferencesFile(), error);
  Report(error, draft);
}

}  // namespace

std::string Storage::ConvertStringToUniByte(std::string_view text) {
  std::string bytes;
  // "A" is unit 65 and becomes "65^0^"; U+AC00 becomes "0^172^". Invalid UTF-8 is replaced first,
  // as utf8to16 would throw on it.
  for (const char16_t unit : utf8::utf8to16(utf8::replace_invalid(text)))
    bytes += fmt::format("{}^{}^", unit % 256, unit / 256);
  return bytes;
}

std::string Storage::ConvertUniByteToString(std::string_view bytes) {
  const auto numbers = Split(bytes, '^');
  std::u16string units;
  // Takes the numbers in pairs, low byte first, and leaves out a last piece that has no partner.
  for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
    const auto low = ParseInt(numbers[i]);
    const auto high = ParseInt(numbers[i + 1]);
    // For "0^172^" this gives 0 | 172 << 8 = 44032, which is U+AC00. A pair with an unreadable
    // number is dropped and the others stay.
    if (low && high) units += static_cast<char16_t>(*low | *high << 8);
  }
  try {
    // Throws on half a surrogate pair, which then reads as an empty text.
    return utf8::utf16to8(units);
  } catch (const utf8::exception& error) {
    DebugLog("cannot decode {}: {}", bytes, error.what());
    return "";
  }
}

void Storage::SavePreference(std::string_view key, std::string_view text) {
  Preferences preferences = ReadPreferences();
  preferences[ConvertStringToUniByte(key)] = ConvertStringToUniByte(text);
  WritePreferences(preferences);
}

std::string Storage::LoadPreference(std::string_view key) {
  // Indexing adds an empty text for an unknown key, but only to a temporary map that is never
  // written.
  return key.empty() ? "" : ConvertUniByteToString(ReadPreferences()[ConvertStringToUniByte(key)]);
}

void Storage::RemovePreference(std::string_view key) {
  Preferences preferences = ReadPreferences();
  if (preferences.erase(ConvertStringToUniByte(key)) > 0) WritePreferences(preferences);
}

bool Storage::CheckExistFile(const std::string& filepath) {
  std::error_code error;
  // The error is dropped, so a path that cannot be examined counts as absent, as does a folder.
  return fs::is_regular_file(filepath, error);
}

void Storage::DeleteFile(const std::string& filepath) {
  std::error_code error;
  if (CheckExistFile(filepath)) fs::remove(filepath, error);
  Report(error, filepath);
}

void Storage::RenameFile(const std::string& old_path, const std::string& new_path) {
  std::error_code error;
  // A taken new path is skipped without a log line, whereas CopyFile gets an error from copy_file
  // and reports it.
  if (CheckExistFile(old_path) && !CheckExistFile(new_path)) fs::rename(old_path, new_path, error);
  Report(error, old_path);
}

void Storage::CopyFile(const std::string& origin_path, const std::string& copy_path) {
  std::error_code error;
  if (CheckExistFile(origin_path)) fs::copy_file(origin_path, copy_path, error);
  Report(error, origin_path);
}

}  // namespace oona
