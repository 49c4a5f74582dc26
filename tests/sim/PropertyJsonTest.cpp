// Reading FlightGear's property JSON: its own forms, old and new, and
// answers that are broken, huge, truncated or of the wrong types.

#include <gtest/gtest.h>

#include <string>

#include "sim/PropertyJson.h"

namespace balvestra::sim {
namespace {

TEST(PropertyJsonTest, ValuesReadAsNumbersTextsAndFlagsInEitherForm) {
  const std::optional<PropertyNode> node = ReadPropertyJson(
      R"({"path":"/payload/weight[2]","name":"weight","index":2,"nChildren":4,"children":[
          {"name":"name","index":0,"value":"Left Passenger","type":"string"},
          {"name":"weight-lb","index":0,"value":170.5,"type":"double"},
          {"name":"max-lb","index":0,"value":"300.000000","type":"double"},
          {"name":"clock","value":true,"type":"bool"}]})");
  ASSERT_TRUE(node);
  EXPECT_EQ(node->name, "weight");
  EXPECT_EQ(node->index, 2);
  ASSERT_TRUE(node->Child("name"));
  EXPECT_EQ(node->Child("name")->text, "Left Passenger");
  EXPECT_FALSE(node->Child("name")->number);
  EXPECT_EQ(node->Child("weight-lb")->number, 170.5);
  EXPECT_EQ(node->Child("max-lb")->number, 300.0);
  EXPECT_EQ(node->Child("clock")->flag, true);
  EXPECT_EQ(node->Child("weight-lb", 1), nullptr);
}

TEST(PropertyJsonTest, BrokenAndHostileAnswersReadAsNothingOrWithoutTheBadValue) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string deepChildren = [] {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += R"({"name":"a","children":[)";
    for (int i = 0; i < 5000; ++i) text += "]}";
    return text;
  }();
  for (const std::string& body :
       {std::string(""), std::string("{"), std::string(R"({"name":"weight","children":[{"name")"),
        std::string("[1,2]"), std::string("null"), std::string("<html>Not Found</html>"),
        std::string(R"({"name":5})"), std::string(R"({"index":"2"})"),
        std::string(R"({"index":-1})"), std::string(R"({"index":1.5})"),
        std::string(R"({"index":18446744073709551615})"), std::string(R"({"children":{}})"),
        std::string(R"({"children":[1]})"), std::string("{\"name\":\"\xff\xfe\"}"), deep,
        deepChildren}) {
    SCOPED_TRACE(body.substr(0, 60));
    EXPECT_FALSE(ReadPropertyJson(body));
  }
  // A value of no use is no value; the node still reads.
  for (const char* body : {R"({"name":"w","value":null})", R"({"name":"w","value":[1]})",
                           R"({"name":"w","value":{"a":1}})", R"({"name":"w","value":"12kg"})",
                           R"({"name":"w","value":"nan"})", R"({"name":"w","value":"1e999"})"}) {
    SCOPED_TRACE(body);
    const std::optional<PropertyNode> node = ReadPropertyJson(body);
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->number);
  }
}

TEST(PropertyJsonTest, AHugeAnswerReadsWhole) {
  std::string body = R"({"name":"payload","children":[)";
  for (int i = 0; i < 20000; ++i) {
    body += (i ? "," : "") + std::string(R"({"name":"weight","index":)") + std::to_string(i) +
            R"(,"children":[{"name":"weight-lb","value":1}]})";
  }
  body += "]}";
  const std::optional<PropertyNode> node = ReadPropertyJson(body);
  ASSERT_TRUE(node);
  ASSERT_EQ(node->children.size(), 20000u);
  EXPECT_EQ(node->Child("weight", 19999)->Child("weight-lb")->number, 1.0);
}

}  // namespace
}  // namespace balvestra::sim
