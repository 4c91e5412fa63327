/*
 * Creates, prepares, waits for and releases contexts through opaque handles. Each body runs in a
 * frame that turns exceptions into the last error, and the calls that return a status report them
 * there as well.
 */
#include <memory>

#include "api/call_line.h"
#include "api/frame.h"
#include "backend/context_base.h"
#include "backend/vqu/context.h"
#include "diagnostics/checks.h"
#include "ombrix.h"

using namespace OBX;

Status obxCreateDefaultContext(const ContextParams* params, ContextHandle* context) {
  return ApiCall([&] {
    LogCall(LogLevel::kInfo, "obxCreateDefaultContext", Arg{"params", Pointee{params}},
            Arg{"context", context});
    CheckNotNull(context, "context", OBX_ERROR_BAD_PARAMETER);
    CheckNotNull(params, "params", OBX_ERROR_BAD_PARAMETER);
    // The context takes a signed index, so the conversion is spelled out.
    const auto device_index = static_cast<int32_t>(params->device_idx);
    *context = ToContextHandle(std::make_unique<VQU::Context>(device_index).release());
  });
}

Status obxPrepareContext(ContextHandle context) {
  return ApiCall([&] {
    LogCall("obxPrepareContext", Arg{"context", context});
    CheckContextHandle(context)->PrepareContext();
  });
}

Status obxWaitDevice(ContextHandle context) {
  return ApiCall([&] {
    LogCall("obxWaitDevice", Arg{"context", context});
    CheckContextHandle(context)->WaitDevice();
  });
}

void obxReleaseContext(ContextHandle context) {
  ApiCallVoid([&] {
    LogRelease("obxReleaseContext", Arg{"context", context});
    // For a null handle the check throws before the delete: nothing is freed, and the failure
    // shows only in the last error.
    delete CheckContextHandle(context);
  });
}
