#pragma once

#include <QObject>

#include "generation/StandardWeights.h"

namespace balvestra {

// The Load Sheet window's choice of passenger weights (Random, EASA, FAA, FAA
// winter, Custom), remembered between runs in the same settings file as the
// kg/lbs switch (UnitSetting) and in the same way: read once, written only
// when the user changes the choice. balvestra-cli never reads it: its
// weights come from --pax-weights alone.
class PaxWeightsSetting final : public QObject {
  Q_OBJECT

 public:
  static PaxWeightsSetting& Shared();

  PassengerWeights Weights() const { return weights_; }
  // Stores the choice when it differs from the one in force, and tells the
  // windows through changed().
  void SetWeights(PassengerWeights weights);
  // Reads the stored choice again (as the tests do after moving the settings
  // folder); Random where none is stored.
  void Reread();

 signals:
  void changed(PassengerWeights weights);

 private:
  PaxWeightsSetting();

  PassengerWeights weights_ = PassengerWeights::Random;
};

}  // namespace balvestra
