#pragma once

// The few parts of SimConnect's C interface Balvestra uses, declared from
// SimConnect's published documentation (Microsoft Flight Simulator SDK,
// "SimConnect API Reference"): the functions, as SimConnect.dll exports them,
// and the messages SimConnect_GetNextDispatch hands back. No file of an SDK
// is needed to build; the library is loaded at run time (sim/SimConnectLibrary.h).

#include <cstdint>

namespace balvestra::sim::simconnect {

using Dword = std::uint32_t;
using Hresult = std::int32_t;
using Handle = void*;

constexpr Hresult kOk = 0;  // S_OK; any negative value is a failure
inline bool Succeeded(Hresult result) { return result >= 0; }

constexpr Dword kObjectIdUser = 0;      // SIMCONNECT_OBJECT_ID_USER: the user's aircraft
constexpr Dword kUnused = 0xFFFFFFFFu;  // SIMCONNECT_UNUSED

// SIMCONNECT_DATATYPE
enum DataType : Dword {
  kDataTypeFloat64 = 4,
  kDataTypeString256 = 9,
};

// SIMCONNECT_PERIOD
enum Period : Dword {
  kPeriodOnce = 1,
};

// SIMCONNECT_RECV_ID
enum RecvId : Dword {
  kRecvNull = 0,
  kRecvException = 1,
  kRecvOpen = 2,
  kRecvQuit = 3,
  kRecvSimObjectData = 8,
};

// The messages are packed to the byte, as SimConnect.h declares them.
#pragma pack(push, 1)
struct Recv {  // SIMCONNECT_RECV
  Dword dwSize;
  Dword dwVersion;
  Dword dwID;
};

struct RecvException : Recv {  // SIMCONNECT_RECV_EXCEPTION
  Dword dwException;
  Dword dwSendID;
  Dword dwIndex;
};

struct RecvOpen : Recv {  // SIMCONNECT_RECV_OPEN (its leading part)
  char szApplicationName[256];
};

struct RecvSimObjectData : Recv {  // SIMCONNECT_RECV_SIMOBJECT_DATA
  Dword dwRequestID;
  Dword dwObjectID;
  Dword dwDefineID;
  Dword dwFlags;
  Dword dwentrynumber;
  Dword dwoutof;
  Dword dwDefineCount;
  Dword dwData;  // the first four bytes of the data
};
#pragma pack(pop)

constexpr Dword kDataOffset = sizeof(RecvSimObjectData) - sizeof(Dword);
constexpr Dword kString256 = 256;

// SimConnect's functions are __stdcall on 32-bit Windows; elsewhere the
// attribute means nothing.
#if defined(_WIN32) && !defined(_WIN64)
#define BALVESTRA_SIMCONNECT_CALL __stdcall
#else
#define BALVESTRA_SIMCONNECT_CALL
#endif

// The functions used, one pointer each: SimConnect.dll's exports
// (SimConnect_Open, ...), or a test's fake.
struct Api {
  Hresult(BALVESTRA_SIMCONNECT_CALL* Open)(Handle* handle, const char* name, void* window,
                                           Dword userEvent, void* eventHandle, Dword configIndex);
  Hresult(BALVESTRA_SIMCONNECT_CALL* Close)(Handle handle);
  Hresult(BALVESTRA_SIMCONNECT_CALL* AddToDataDefinition)(Handle handle, Dword defineId,
                                                          const char* datumName,
                                                          const char* unitsName, Dword datumType,
                                                          float epsilon, Dword datumId);
  Hresult(BALVESTRA_SIMCONNECT_CALL* RequestDataOnSimObject)(Handle handle, Dword requestId,
                                                             Dword defineId, Dword objectId,
                                                             Dword period, Dword flags,
                                                             Dword origin, Dword interval,
                                                             Dword limit);
  Hresult(BALVESTRA_SIMCONNECT_CALL* SetDataOnSimObject)(Handle handle, Dword defineId,
                                                         Dword objectId, Dword flags,
                                                         Dword arrayCount, Dword unitSize,
                                                         void* data);
  // Fails (E_FAIL) when no message is waiting.
  Hresult(BALVESTRA_SIMCONNECT_CALL* GetNextDispatch)(Handle handle, Recv** data, Dword* size);
};

}  // namespace balvestra::sim::simconnect
