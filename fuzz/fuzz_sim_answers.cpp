// Fuzzes what the simulator links read from the network: an HTTP answer
// (closed or still open, under a small size limit), FlightGear's property
// JSON, and X-Plane 11's RREF datagrams. None may crash, and each keeps its
// promises: a parsed answer is done or a reason is given, a body never
// passes the limit, every read value is finite.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "http/HttpMessage.h"
#include "sim/PropertyJson.h"
#include "sim/XPlaneUdpLink.h"

namespace {

using balvestra::fuzz::Require;

void CheckNode(const balvestra::sim::PropertyNode& node, int depth) {
  Require(depth <= 8, "the property tree is deeper than asked for");
  Require(node.index >= 0, "a negative index was read");
  if (node.number) Require(std::isfinite(*node.number), "a value that is not finite was read");
  for (const auto& child : node.children) CheckNode(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  constexpr std::size_t kLimit = 512;
  for (const bool closed : {false, true}) {
    const balvestra::http::ParsedResponse parsed =
        balvestra::http::ParseResponse(bytes, closed, kLimit);
    if (parsed.state == balvestra::http::ParseState::Done) {
      Require(parsed.response.body.size() <= kLimit, "a body over the limit was accepted");
      Require(parsed.response.status >= 100 && parsed.response.status <= 599,
              "an answer without a status was accepted");
    }
    if (parsed.state == balvestra::http::ParseState::Broken) {
      Require(!parsed.why.empty(), "a broken answer without a reason");
    }
    if (closed) {
      Require(parsed.state != balvestra::http::ParseState::NeedMore,
              "a closed connection still waits for more");
    }
  }
  if (const auto node = balvestra::sim::ReadPropertyJson(bytes)) CheckNode(*node, 0);
  if (const auto pairs = balvestra::sim::ReadRrefAnswer(bytes)) {
    Require(pairs->size() <= size / 8, "more RREF pairs than bytes");
    for (const auto& [index, value] : *pairs) {
      (void)index;
      Require(std::isfinite(value), "an RREF value that is not finite was read");
    }
  }
  return 0;
}
