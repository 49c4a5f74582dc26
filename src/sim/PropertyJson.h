#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace balvestra::sim {

// One node of FlightGear's property tree as its JSON interface gives it:
//   {"path": "/payload/weight", "name": "weight", "index": 0,
//    "value": 180.0, "type": "double", "nChildren": 5, "children": [...]}
// Older versions give every value as a string.
struct PropertyNode {
  std::string name;
  int index = 0;
  std::optional<std::string> text;  // the value as a string, or a number written out
  std::optional<double> number;     // the value as a number, or a string that is one
  std::optional<bool> flag;         // true/false, or 0/1, or "true"/"false"
  std::vector<PropertyNode> children;

  // The child `name`[`index`], or nullptr.
  const PropertyNode* Child(std::string_view childName, int childIndex = 0) const;
};

// Reads an answer's body. Nothing when it is not a JSON object of that form:
// broken, truncated, nested deeper than `maxDepth`, or with fields of the
// wrong type where they matter (a name that is not a string, an index that is
// not a whole number from 0). Never throws for any input.
std::optional<PropertyNode> ReadPropertyJson(std::string_view body, int maxDepth = 6);

}  // namespace balvestra::sim
