#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <initializer_list>
#include <stdexcept>

#include "generation/RandomSource.h"

namespace balvestra::testsupport {

// The largest draw a source can give: the double just below 1.
inline const double kAlmostOne = std::nextafter(1.0, 0.0);

// A random source that hands out exactly the draws a test scripted, in order.
// A draw beyond the script fails the test and throws, so a loop that keeps
// drawing cannot run on.
class ScriptedRandom final : public IRandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<double> draws) : draws_(draws) {}

  void Add(std::initializer_list<double> draws) { draws_.insert(draws_.end(), draws); }
  void Add(double draw) { draws_.push_back(draw); }

  void Reseed() override { ++reseeds_; }

  double Next() override {
    if (draws_.empty()) {
      ADD_FAILURE() << "the scripted random source ran out after " << drawn_ << " draws";
      throw std::logic_error("scripted random source ran out");
    }
    const double draw = draws_.front();
    draws_.pop_front();
    ++drawn_;
    return draw;
  }

  int Reseeds() const { return reseeds_; }
  int Drawn() const { return drawn_; }
  std::size_t Remaining() const { return draws_.size(); }

 private:
  std::deque<double> draws_;
  int reseeds_ = 0;
  int drawn_ = 0;
};

}  // namespace balvestra::testsupport
