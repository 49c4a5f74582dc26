#include "ui/PaxWeightsSetting.h"

#include <QSettings>
#include <array>
#include <string>
#include <utility>

#include "ui/UnitSetting.h"

namespace balvestra {
namespace {

const QString kWeightsKey = QStringLiteral("passengerWeights");

// The words stored, those of --pax-weights.
constexpr std::array<std::pair<PassengerWeights, const char*>, 5> kWords = {{
    {PassengerWeights::Random, "random"},
    {PassengerWeights::Easa, "easa"},
    {PassengerWeights::Faa, "faa"},
    {PassengerWeights::FaaWinter, "faa-winter"},
    {PassengerWeights::Custom, "custom"},
}};

}  // namespace

PaxWeightsSetting& PaxWeightsSetting::Shared() {
  static PaxWeightsSetting setting;
  return setting;
}

PaxWeightsSetting::PaxWeightsSetting() { Reread(); }

void PaxWeightsSetting::Reread() {
  const QSettings store = UserSettings();
  const std::string word = store.value(kWeightsKey).toString().toStdString();
  weights_ = PassengerWeightsFromName(word).value_or(PassengerWeights::Random);
}

void PaxWeightsSetting::SetWeights(PassengerWeights weights) {
  if (weights == weights_) return;
  weights_ = weights;
  for (const auto& [each, word] : kWords) {
    if (each != weights) continue;
    QSettings store = UserSettings();
    store.setValue(kWeightsKey, QString::fromLatin1(word));
  }
  emit changed(weights);
}

}  // namespace balvestra
