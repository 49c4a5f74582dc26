#pragma once

#include <string>

#include "http/HttpClient.h"
#include "sim/SimLoad.h"

namespace balvestra::sim {

// X-Plane 12's local web API (12.1.1 and later, port 8086 unless started
// with --web_server_port=PORT), its REST datarefs:
//   GET   /api/v1/datarefs?filter[name]=NAME   {"data":[{"id":N,"name":...,"value_type":...}]}
//   GET   /api/v1/datarefs/ID/value            {"data":VALUE}
//   PATCH /api/v1/datarefs/ID/value            {"data":VALUE}
// The payload stations are sim/flightmodel/weight/m_stations (kilograms, an
// array: plan station N is element N), the payload as a whole
// sim/flightmodel/weight/m_fixed (kilograms), the total weight
// sim/flightmodel/weight/m_total, a pause sim/time/paused. X-Plane tells its
// CG only against the aircraft's default CG, so no CG is read back.

// The PATCH that sets every station: the array as X-Plane has it, with the
// plan's stations in kilograms.
http::HttpRequest StationsRequest(long long id, const std::vector<double>& kilograms);

// Checks the load against X-Plane's stations, sends it when nothing refuses
// it, and reads the stations and the total weight back.
SimReport SendToXPlane12(const SimLoad& load, http::HttpTransport& transport,
                         const std::string& address);

}  // namespace balvestra::sim
