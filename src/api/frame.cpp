/*
 * Maps the exception in flight to a status, rethrowing it so that one set of handlers serves both
 * kinds of frame.
 */
#include "api/frame.h"

#include "diagnostics/exception.h"
#include "diagnostics/last_error.h"

namespace OBX {

Status RecordCurrentException() noexcept {
  try {
    throw;
  } catch (const Exception& error) {
    SetLastErrorFromException(error);
    return error.GetStatus();
  } catch (const std::exception& error) {
    SetLastErrorFromException(error);
  } catch (...) {
    HandleUnknownException();
  }
  return OBX_ERROR_INTERNAL;
}

}  // namespace OBX
