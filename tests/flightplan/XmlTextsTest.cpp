#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "flightplan/XmlTexts.h"

namespace balvestra {
namespace {

using ::testing::HasSubstr;

Result<XmlTexts> Read(std::string_view xml) { return ReadXmlTexts(xml, {"a/b", "a/c", "a/d/e"}); }

TEST(XmlTextsTest, TakesTheFirstElementOfEachPathWithItsReferencesDecoded) {
  const Result<XmlTexts> xml = Read(
      "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a plan -->\n"
      "<a x='1 > 0' y=\"&amp;\">\n"
      "  <b>x &lt; y &amp;&amp; &#65;&#x42;&#xe9; &quot;&apos;</b>\n"
      "  <b>second</b>\n"
      "  <c>own<z>child</z> text<![CDATA[ <raw> &amp; ]]></c>\n"
      "  <d><e/></d>\n"
      "</a>\n");
  ASSERT_TRUE(xml) << xml.message();
  EXPECT_EQ(xml->root, "a");
  EXPECT_EQ(xml->texts.at("a/b"), "x < y && AB\xC3\xA9 \"'");
  EXPECT_EQ(xml->texts.at("a/c"), "own text <raw> &amp; ");
  EXPECT_EQ(xml->texts.at("a/d/e"), "");
}

TEST(XmlTextsTest, RefusesWhatItDoesNotReadWithTheFault) {
  const struct {
    const char* xml;
    const char* fault;
  } cases[] = {
      {"", "holds no XML element"},
      {"just text", "does not start with an XML element"},
      {"<a><b>1</b>", "ends inside the element <a>: the file is cut short"},
      {"<a><b>1</b", "ends inside the tag </b>"},
      {"<a x=\"1", "ends inside the tag <a>"},
      {"<a><!-- open", "a comment (<!--) is not closed"},
      {"<a><b></c></a>", "the element <b> is closed by </c>"},
      {"<a/><b/>", "a second root element <b>"},
      {"<a/>trailing", "text follows the end of the root element"},
      {"<a>1 & 2</a>", "a \"&\" starts no reference"},
      {"<a>&nbsp;</a>", "the entity &nbsp;, which is not one of XML's own five"},
      {"<a>&#0;</a>", "the character reference &#0; is not a character"},
      {"<a>&#xD800;</a>", "is not a character"},
      {"<a>&#x110000;</a>", "is not a character"},
      {"<a x=1/>", "has no value in quotes"},
      {"<a x=\"<\"/>", "an attribute value holds a \"<\""},
      {"<1a/>", "does not start an element name"},
      {"<!DOCTYPE a [<!ENTITY lol \"lol\">]><a>&lol;</a>", "entity tricks are refused"},
      {"<a><!ENTITY x SYSTEM \"file:///etc/passwd\"></a>", "entity tricks are refused"},
      {"\xFF\xFE<\0a\0/\0>\0", "UTF-16"},
  };
  for (const auto& c : cases) {
    const Result<XmlTexts> xml = Read(c.xml);
    ASSERT_FALSE(xml) << c.xml;
    EXPECT_THAT(xml.message(), HasSubstr(c.fault)) << c.xml;
  }
}

TEST(XmlTextsTest, RefusesElementsNestedTooDeepWithoutRecursion) {
  std::string deep;
  for (std::size_t i = 0; i <= kMaxXmlDepth; ++i) deep += "<a>";
  const Result<XmlTexts> tooDeep = Read(deep);
  ASSERT_FALSE(tooDeep);
  EXPECT_THAT(tooDeep.message(), HasSubstr("nested more than 256 deep"));

  std::string fine;
  for (std::size_t i = 0; i < kMaxXmlDepth; ++i) fine += "<a>";
  for (std::size_t i = 0; i < kMaxXmlDepth; ++i) fine += "</a>";
  const Result<XmlTexts> deepest = Read(fine);
  EXPECT_TRUE(deepest) << deepest.message();
}

}  // namespace
}  // namespace balvestra
