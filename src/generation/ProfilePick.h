#pragma once

#include "generation/LoadProfile.h"
#include "generation/RandomSource.h"

namespace balvestra {

// The profile chooser's "? ? ?": reseeds the source, then draws Int(R * 4)
// for Random, Weekend, Vacation or Business.
LoadProfile PickProfile(IRandomSource& random);

}  // namespace balvestra
