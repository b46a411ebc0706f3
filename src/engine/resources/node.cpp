/*
 * Turns YAML text into a tree of nodes that know their file and line, and lets other code read or
 * edit that tree. NodeBuilder fills the private fields and shares one file name among all nodes of
 * a document. Readers go through accessors that fail with that place when the kind does not fit; a
 * null node counts as empty, and the editing calls can turn it into a list or a map.
 */
#include "engine/resources/node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <utility>

namespace oona {

class NodeBuilder {
 public:
  explicit NodeBuilder(const std::string& name) : file(std::make_shared<std::string>(name)) {}

  Node Build(const YAML::Node& yaml, int depth = 0) const {
    // An alias can contain itself.
    constexpr int kMaxDepth = 100;
    Node node;
    node.file = file;
    node.line = std::max(yaml.Mark().line, 0) + 1;
    if (depth > kMaxDepth) node.Fail("nested too deeply");
    if (yaml.IsScalar()) {
      node.kind = Node::Kind::Text;
      node.text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
      node.kind = Node::Kind::List;
      node.items.reserve(yaml.size());
      for (const YAML::Node& item : yaml) node.items.push_back(Build(item, depth + 1));
    } else if (yaml.IsMap()) {
      node.kind = Node::Kind::Map;
      node.entries.reserve(yaml.size());
      for (const auto& entry : yaml) {
        const Node key = Build(entry.first, depth + 1);
        if (node.Find(key.Text())) key.Fail(fmt::format("\"{}\" is given twice", key.text));
        node.entries.push_back({key.text, Build(entry.second, depth + 1)});
        node.entries.back().value.line = key.line;
      }
    }
    return node;
  }

 private:
  std::shared_ptr<const std::string> file;
};

Node Node::Parse(const std::string& yaml, const std::string& file) {
  try {
    return NodeBuilder(file).Build(YAML::Load(yaml));
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

const std::string& Node::Text() const {
  if (!IsText()) Fail("expected a single value");
  return text;
}

// The pointers lead into this node and hold only until its items change.
std::vector<const Node*> Node::Items() const {
  if (IsText() || IsMap()) return {this};
  std::vector<const Node*> list;
  list.reserve(items.size());
  for (const Node& item : items) list.push_back(&item);
  return list;
}

const std::vector<Node::Entry>& Node::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected keys and values");
  return entries;
}

const Node* Node::Find(std::string_view key) const {
  const auto found = std::ranges::find(Entries(), key, &Entry::key);
  return found == entries.end() ? nullptr : &found->value;
}

void Node::Fail(std::string_view message) const {
  throw ContentError(fmt::format("{}:{}: {}", file ? *file : "content", line, message));
}

Node* Node::Find(std::string_view key) { return const_cast<Node*>(std::as_const(*this).Find(key)); }

std::vector<Node>& Node::EditItems() {
  if (!IsList() && !IsNull()) Fail("expected a list");
  kind = Kind::List;
  return items;
}

void Node::Set(std::string_view key, Node value) {
  // Find throws on a text or a list, so only a null node changes its kind here.
  if (Node* existing = Find(key)) {
    *existing = std::move(value);
  } else {
    kind = Kind::Map;
    entries.push_back({std::string(key), std::move(value)});
  }
}

void Node::Erase(std::string_view key) {
  std::erase_if(entries, [key](const Entry& entry) { return entry.key == key; });
}

void Node::MoveTo(const Node& other) {
  file = other.file;
  line = other.line;
}

}  // namespace oona
