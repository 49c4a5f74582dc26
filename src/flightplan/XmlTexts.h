#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"

namespace balvestra {

// The texts of a few elements of an XML document, found by their path from
// the root element: "OFP/weights/pax_count".
struct XmlTexts {
  std::string root;  // the name of the root element
  // The text of the first element of each wanted path that the document has,
  // its character references decoded; an element's own text only, not that
  // of the elements inside it.
  std::map<std::string, std::string, std::less<>> texts;
};

// How deep elements may be nested.
inline constexpr std::size_t kMaxXmlDepth = 256;

// Reads `bytes` as a UTF-8 XML document of elements, attributes, text,
// comments, CDATA sections and processing instructions. It reads no document
// type: a <!DOCTYPE or <!ENTITY is refused, so are entity references other
// than the five predefined ones (&lt; &gt; &amp; &quot; &apos;) and numeric
// character references. An error saying in a few words what is wrong ("it
// ends inside the element <fuel>") when the document is not well-formed in
// what it reads, is nested deeper than kMaxXmlDepth or is saved as UTF-16.
// Never fails otherwise, whatever the bytes.
Result<XmlTexts> ReadXmlTexts(std::string_view bytes, const std::vector<std::string_view>& wanted);

}  // namespace balvestra
