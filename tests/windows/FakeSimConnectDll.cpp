// SimConnect.dll of our own for the Windows tests: the exports balvestra-cli
// loads, answering as tests/support/FakeSimConnect.h does, with the stations
// of tests/windows/simconnect-send-test.sh's aircraft. It is no simulator and
// ships nowhere: it follows SimConnect's documented interface only.

#include "FakeSimConnect.h"

namespace {

using balvestra::testsupport::FakeSimConnect;
using Dword = FakeSimConnect::Dword;
using Hresult = FakeSimConnect::Hresult;
using Handle = FakeSimConnect::Handle;

FakeSimConnect& Simulator() {
  static FakeSimConnect simulator = [] {
    FakeSimConnect sim;
    sim.application = "Balvestra's SimConnect test double";
    sim.stations = {{"Pilot", 170}, {"Business cabin", 0}, {"Coach cabin", 0}, {"Hold", 0}};
    sim.emptyWeight = 10000;
    return sim;
  }();
  return simulator;
}

}  // namespace

#define EXPORT extern "C" __declspec(dllexport)

// Declared before they are defined: exports, not functions a header names.
EXPORT Hresult SimConnect_Open(Handle* handle, const char* name, void*, Dword, void*, Dword);
EXPORT Hresult SimConnect_Close(Handle handle);
EXPORT Hresult SimConnect_AddToDataDefinition(Handle handle, Dword definition, const char* name,
                                              const char* units, Dword type, float, Dword);
EXPORT Hresult SimConnect_RequestDataOnSimObject(Handle handle, Dword request, Dword definition,
                                                 Dword, Dword, Dword, Dword, Dword, Dword);
EXPORT Hresult SimConnect_SetDataOnSimObject(Handle handle, Dword definition, Dword, Dword, Dword,
                                             Dword size, void* data);
EXPORT Hresult SimConnect_GetNextDispatch(Handle handle, balvestra::sim::simconnect::Recv** data,
                                          Dword* size);

EXPORT Hresult SimConnect_Open(Handle* handle, const char* name, void*, Dword, void*, Dword) {
  return Simulator().Open(handle, name);
}

EXPORT Hresult SimConnect_Close(Handle handle) { return Simulator().Close(handle); }

EXPORT Hresult SimConnect_AddToDataDefinition(Handle handle, Dword definition, const char* name,
                                              const char* units, Dword type, float, Dword) {
  return Simulator().Add(handle, definition, name, units, type);
}

EXPORT Hresult SimConnect_RequestDataOnSimObject(Handle handle, Dword request, Dword definition,
                                                 Dword, Dword, Dword, Dword, Dword, Dword) {
  return Simulator().Request(handle, request, definition);
}

EXPORT Hresult SimConnect_SetDataOnSimObject(Handle handle, Dword definition, Dword, Dword, Dword,
                                             Dword size, void* data) {
  return Simulator().Set(handle, definition, size, data);
}

EXPORT Hresult SimConnect_GetNextDispatch(Handle handle, balvestra::sim::simconnect::Recv** data,
                                          Dword* size) {
  return Simulator().Next(handle, data, size);
}
