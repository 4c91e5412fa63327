// The ONNX messages. They are generated under a private package, so that a host may have its own.
#pragma once

#include "ombrix_onnx.pb.h"

namespace OBX {

namespace onnx = ::ombrix_onnx;

}  // namespace OBX
