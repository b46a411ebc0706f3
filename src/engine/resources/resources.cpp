/*
 * Finds content files in the ordered folders and keeps what it makes of them in maps by resource
 * path. Documents pass from FindFile through Read to Node::Parse; templates are built by
 * TemplateBuilder, which comes back here for the documents it needs. Callers hold references and
 * pointers into these maps, which stay valid while other entries come and go. RequireDocument and
 * RequireTemplate throw on a faulty file, whereas LoadTemplate and FindSprite answer with none.
 */
#include "engine/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/text_util.h"
#include "engine/engine.h"
#include "engine/resources/template_builder.h"

namespace oona {
namespace {

namespace fs = std::filesystem;

/// A numeric attribute of the <svg> element; 0 when it has none.
float RootAttribute(std::string_view svg, std::string_view name) {
  const size_t root = svg.find("<svg");
  if (root == std::string_view::npos) return 0;
  const std::string_view tag = svg.substr(root, svg.find('>', root) - root);
  // The leading space keeps `width` from matching inside `stroke-width`.
  const std::string opening = fmt::format(" {}=\"", name);
  const size_t at = tag.find(opening);
  if (at == std::string_view::npos) return 0;
  const std::string_view rest = tag.substr(at + opening.size());
  return ParseFloat(rest.substr(0, rest.find('"'))).value_or(0);
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
  const Sprite sprite = Resources::Get().FindSprite(path);
  if (!sprite) Log::Error("the picture {} is missing or damaged", path);
  return sprite;
}

Resources::Resources(std::vector<std::string> folders) : folders(std::move(folders)) {}

Resources::~Resources() = default;

Resources& Resources::Get() { return Engine::Get().GetResources(); }

std::optional<std::string> Resources::FindFile(std::string_view name) const {
  // Some names come from the save.
  for (const std::string_view step : Split(name, '/')) {
    // An empty step can come from a leading slash, and joining an absolute path to a folder
    // discards the folder.
    if (step.empty() || step == "..") return std::nullopt;
  }
  for (const std::string& folder : folders) {
    const fs::path file = fs::path(folder) / name;
    if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file.string();
  }
  return std::nullopt;
}

std::optional<std::string> Resources::FindSound(std::string_view path) const {
  return FindFile(fmt::format("{}.ogg", path));
}

// A file that is found but holds nothing gives an empty string, not none.
std::optional<std::string> Resources::Read(std::string_view name) const {
  const auto file = FindFile(name);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << std::ifstream(*file, std::ios::binary).rdbuf();
  return std::move(text).str();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
  // The set sorts the paths and merges a file that several folders have. `extension` includes the
  // dot: with ".svg", Sprites/Props/fish.svg is listed as Sprites/Props/fish.
  std::set<std::string> paths;
  for (const fs::path root : folders) {
    std::error_code ignored;
    for (const fs::path& file : fs::recursive_directory_iterator(root / folder, ignored)) {
      if (file.extension() == extension) paths.insert(file.lexically_relative(root).replace_extension().string());
    }
  }
  return {paths.begin(), paths.end()};
}

const Node& Resources::RequireDocument(std::string_view path, const Node& namedAt) {
  if (const auto known = documents.find(path); known != documents.end()) return known->second;
  const std::string name = fmt::format("{}.yaml", path);
  const auto yaml = Read(name);
  if (!yaml) namedAt.Fail(fmt::format("there is no file {}", name));
  if (Trim(*yaml).empty()) throw ContentError(fmt::format("{} is empty", name));
  // A document that fails to parse is not stored, so the next request reads it again.
  return documents.emplace(path, Node::Parse(*yaml, name)).first->second;
}

const Node& Resources::Config(std::string_view key) {
  static const Node nothing;
  // A missing config.yaml throws, with `content:0` as its place because `nothing` has no file or
  // line; only a missing key gives the null node.
  const Node* entry = RequireDocument("config", nothing).Find(key);
  return entry ? *entry : nothing;
}

SceneObject& Resources::RequireTemplate(std::string_view path, const Node& namedAt) {
  // An empty slot marks a template that is being built.
  const auto [slot, isNew] = templates.try_emplace(std::string(path));
  if (isNew) {
    try {
      slot->second = TemplateBuilder(*this).Build(path, namedAt);
    } catch (const ContentError&) {
      templates.erase(slot);
      throw;
    }
  }
  if (!slot->second) namedAt.Fail(fmt::format("{} refers to itself", path));
  return *slot->second;
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
  if (!templates.contains(path) && !FindFile(fmt::format("{}.yaml", path))) return nullptr;
  try {
    return &RequireTemplate(path, Node());
  } catch (const ContentError& error) {
    ReportDamage(error.what());
    return nullptr;
  }
}

void Resources::ForgetTemplate(std::string_view path) {
  if (const auto known = templates.find(path); known != templates.end()) templates.erase(known);
}

void Resources::ReportDamage(std::string_view what) {
  Log::Write(Log::Level::Error, what);
  isDamaged = true;
}

Sprite Resources::FindSprite(std::string_view path) {
  if (const auto known = pictures.find(path); known != pictures.end()) return Sprite(&known->second);
  const std::string svg = Read(fmt::format("{}.svg", path)).value_or("");
  const Vec2 size(RootAttribute(svg, "width"), RootAttribute(svg, "height"));
  // The closing tag tells a whole file from one that was cut short. Failures are not kept, so a
  // further request reads the file again.
  if (size.x <= 0 || size.y <= 0 || !Trim(svg).ends_with("</svg>")) return {};
  return Sprite(&pictures.emplace(path, Picture{std::string(path), size}).first->second);
}

}  // namespace oona
