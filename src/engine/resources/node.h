#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace oona {

/// A fault in a content file. Its text starts with the file and the line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A piece of a YAML document that remembers where it was written. Reading it as something it is
/// not throws a `ContentError`.
class Node {
 public:
  struct Entry;

  /// Parses a document; `file` is the name that errors give.
  static Node Parse(const std::string& yaml, const std::string& file);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  const std::string& Text() const;
  /// A list's items. A lone value reads as a list of one, and nothing as an empty list.
  std::vector<const Node*> Items() const;
  /// A map's entries as they were written. Nothing reads as an empty map.
  const std::vector<Entry>& Entries() const;
  const Node* Find(std::string_view key) const;

  [[noreturn]] void Fail(std::string_view message) const;

  // Editing, for laying one template over another.
  Node* Find(std::string_view key);
  std::vector<Node>& EditItems();
  void Set(std::string_view key, Node value);
  void Erase(std::string_view key);
  /// Takes over where `other` was written.
  void MoveTo(const Node& other);

 private:
  friend class NodeBuilder;
  enum class Kind { Null, Text, List, Map };

  Kind kind = Kind::Null;
  int line = 0;
  std::shared_ptr<const std::string> file;
  std::string text;
  std::vector<Node> items;
  std::vector<Entry> entries;
};

struct Node::Entry {
  std::string key;
  Node value;
};

}  // namespace oona
