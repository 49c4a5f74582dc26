#include "sim/PropertyJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Text.h"

namespace balvestra::sim {
namespace {

using Json = nlohmann::json;

// A strict decimal number: what FlightGear writes for a double as a string.
std::optional<double> NumberText(std::string_view text) {
  text = Trim(text, " ");
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

void ReadValue(const Json& value, PropertyNode& node) {
  if (value.is_boolean()) {
    node.flag = value.get<bool>();
    node.text = *node.flag ? "true" : "false";
    node.number = *node.flag ? 1.0 : 0.0;
  } else if (value.is_number()) {
    const double number = value.get<double>();
    if (!std::isfinite(number)) return;
    node.number = number;
    node.text = value.dump();
    if (number == 0.0 || number == 1.0) node.flag = number == 1.0;
  } else if (value.is_string()) {
    node.text = value.get<std::string>();
    node.number = NumberText(*node.text);
    if (*node.text == "true" || *node.text == "1") node.flag = true;
    if (*node.text == "false" || *node.text == "0") node.flag = false;
  }
}

// How deep arrays and objects nest in the text, strings skipped.
int NestingDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (inString) {
      if (c == '\\') {
        ++at;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

bool ReadNode(const Json& json, PropertyNode& node, int depthLeft) {
  if (!json.is_object() || depthLeft < 0) return false;
  if (const auto name = json.find("name"); name != json.end()) {
    if (!name->is_string()) return false;
    node.name = name->get<std::string>();
  }
  if (const auto index = json.find("index"); index != json.end()) {
    if (!index->is_number_integer() || index->get<std::int64_t>() < 0 ||
        index->get<std::int64_t>() > 1000000) {
      return false;
    }
    node.index = static_cast<int>(index->get<std::int64_t>());
  }
  if (const auto value = json.find("value"); value != json.end()) ReadValue(*value, node);
  if (const auto children = json.find("children"); children != json.end()) {
    if (!children->is_array()) return false;
    node.children.reserve(children->size());
    for (const Json& child : *children) {
      PropertyNode read;
      if (!ReadNode(child, read, depthLeft - 1)) return false;
      node.children.push_back(std::move(read));
    }
  }
  return true;
}

}  // namespace

const PropertyNode* PropertyNode::Child(std::string_view childName, int childIndex) const {
  for (const PropertyNode& child : children) {
    if (child.name == childName && child.index == childIndex) return &child;
  }
  return nullptr;
}

std::optional<PropertyNode> ReadPropertyJson(std::string_view body, int maxDepth) {
  // A document nested deeper than the tree asked for is refused before it
  // is parsed, so a hostile answer cannot build a deep one.
  if (NestingDepth(body) > 2 * maxDepth + 2) return std::nullopt;
  const Json json = Json::parse(body.begin(), body.end(), nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  PropertyNode node;
  if (!ReadNode(json, node, maxDepth)) return std::nullopt;
  return node;
}

}  // namespace balvestra::sim
