/*
 * Creates tensors through a context, then describes, maps, copies and releases them through their
 * own handles. The tensor objects do the work; the wrappers add logging, handle checks and the
 * conversion of exceptions to a status.
 */
#include "api/call_line.h"
#include "api/frame.h"
#include "backend/context_base.h"
#include "backend/tensor_base.h"
#include "ombrix.h"

using namespace OBX;

Status obxCreateTensor(ContextHandle context, const TensorInfo* info, AccessMode mode,
                       TensorHandle* tensor) {
  return ApiCall([&] {
    LogCall("obxCreateTensor", Arg{"context", context}, Arg{"info", Pointee{info}},
            Arg{"mode", mode}, Arg{"tensor", tensor});
    // The context checks `info` and `tensor` itself, so only its own handle is checked here.
    CheckContextHandle(context)->CreateTensor(info, mode, tensor);
  });
}

Status obxGetTensorInfo(TensorHandle tensor, TensorInfo* info) {
  return ApiCall([&] {
    LogCall("obxGetTensorInfo", Arg{"tensor", tensor}, Arg{"info", Pointee{info}});
    CheckTensorHandle(tensor)->GetInfo(info);
  });
}

Status obxMapTensor(TensorHandle tensor, void** data, uint64_t* size) {
  return ApiCall([&] {
    LogCall("obxMapTensor", Arg{"tensor", tensor}, Arg{"size", size});
    // Both outputs go straight to the tensor, which sets the address and the size of the mapping.
    CheckTensorHandle(tensor)->Map(data, size);
  });
}

Status obxUnmapTensor(TensorHandle tensor, void* data) {
  return ApiCall([&] {
    LogCall("obxUnmapTensor", Arg{"tensor", tensor}, Arg{"data", data});
    CheckTensorHandle(tensor)->Unmap(data);
  });
}

Status obxCopyTensor(TensorHandle src, TensorHandle dst) {
  return ApiCall([&] {
    LogCall("obxCopyTensor", Arg{"src", src}, Arg{"dst", dst});
    // Resolving the source in its own statement makes its check come before that of the
    // destination.
    TensorBase* source = CheckTensorHandle(src);
    source->CopyTo(CheckTensorHandle(dst));
  });
}

void obxReleaseTensor(TensorHandle tensor) {
  ApiCallVoid([&] {
    LogRelease("obxReleaseTensor", Arg{"tensor", tensor});
    delete CheckTensorHandle(tensor);
  });
}
