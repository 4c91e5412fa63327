/*
 * Gives C callers access to models: creation from a graph, names and infos of inputs and outputs,
 * parameters, binding of tensors, inference and release. The wrappers log the call, resolve the
 * handle with CheckModelHandle and forward to the method of the model, leaving the other arguments
 * for that method to check. Creation goes through the context instead, because the backend behind
 * it decides which kind of model is made. Failures come back as a status, except from the release,
 * which returns nothing.
 */
#include "api/call_line.h"
#include "api/frame.h"
#include "backend/context_base.h"
#include "backend/model_base.h"
#include "ombrix.h"

using namespace OBX;

Status obxCreateModelFromGraph(ContextHandle context, GraphHandle graph, ModelHandle* model,
                               const NameList* qos_strings, const uint32_t* qos_values) {
  return ApiCall([&] {
    // The two QOS arrays are left out of the line; only the handles and the destination are
    // logged.
    LogCall("obxCreateModelFromGraph", Arg{"context", context}, Arg{"graph", graph},
            Arg{"model", model});
    // `graph` and `model` are passed on unchecked because ContextBase::CreateModelFromGraph checks
    // them itself. It also drops `qos_values` when `qos_strings` is null.
    CheckContextHandle(context)->CreateModelFromGraph(graph, model, qos_strings, qos_values);
  });
}

Status obxGetModelInputNames(ModelHandle model, NameList* names) {
  return ApiCall([&] {
    LogCall("obxGetModelInputNames", Arg{"model", model});
    // `names` goes through as it came, so a null one is for GetInputNames to deal with.
    CheckModelHandle(model)->GetInputNames(names);
  });
}

Status obxGetModelOutputNames(ModelHandle model, NameList* names) {
  return ApiCall([&] {
    LogCall("obxGetModelOutputNames", Arg{"model", model});
    CheckModelHandle(model)->GetOutputNames(names);
  });
}

Status obxSetModelOutputNames(ModelHandle model, const NameList* names) {
  return ApiCall([&] {
    LogCall("obxSetModelOutputNames", Arg{"model", model}, Arg{"names", names});
    CheckModelHandle(model)->SetOutputNames(names);
  });
}

Status obxGetModelInputInfo(ModelHandle model, const char* name, TensorInfo* info) {
  return ApiCall([&] {
    // `info` is an output here, so its address is logged and not its contents, which the caller
    // need not have filled in.
    LogCall("obxGetModelInputInfo", Arg{"model", model}, Arg{"name", name}, Arg{"info", info});
    CheckModelHandle(model)->GetInputInfo(name, info);
  });
}

Status obxGetModelOutputInfo(ModelHandle model, const char* name, TensorInfo* info) {
  return ApiCall([&] {
    LogCall("obxGetModelOutputInfo", Arg{"model", model}, Arg{"info", info});
    CheckModelHandle(model)->GetOutputInfo(name, info);
  });
}

Status obxSetModelInputInfo(ModelHandle model, const char* name, const TensorInfo* info) {
  return ApiCall([&] {
    // Here `info` is an input, so Pointee logs the values themselves, or NULL for a null pointer.
    LogCall("obxSetModelInputInfo", Arg{"model", model}, Arg{"name", name},
            Arg{"info", Pointee{info}});
    CheckModelHandle(model)->SetInputInfo(name, info);
  });
}

Status obxGetModelMemoryInfo(ModelHandle model, MemoryInfo* info) {
  return ApiCall([&] {
    LogCall("obxGetModelMemoryInfo", Arg{"model", model}, Arg{"info", info});
    CheckModelHandle(model)->GetMemoryInfo(info);
  });
}

Status obxGetModelQOS(ModelHandle model, const char* key, uint32_t* value) {
  return ApiCall([&] {
    LogCall("obxGetModelQOS", Arg{"model", model});
    CheckModelHandle(model)->GetQOS(key, value);
  });
}

Status obxGetModelDynamicParam(ModelHandle model, const char* key, uint32_t* value) {
  return ApiCall([&] {
    LogCall("obxGetModelDynamicParam", Arg{"model", model});
    CheckModelHandle(model)->GetDynamicParam(key, value);
  });
}

Status obxSetModelDynamicParam(ModelHandle model, const char* key, uint32_t value) {
  return ApiCall([&] {
    LogCall("obxSetModelDynamicParam", Arg{"model", model});
    // The value is passed directly, while the matching getter takes a pointer to write through.
    CheckModelHandle(model)->SetDynamicParam(key, value);
  });
}

Status obxGetModelInputScaleFactor(ModelHandle model, const float** scale_ptr, uint64_t* count) {
  return ApiCall([&] {
    LogCall("obxGetModelInputScaleFactor", Arg{"model", model});
    // The double pointer lets the model hand back the address of an array of factors, with its
    // length in `count`; no array of the caller's is filled.
    CheckModelHandle(model)->GetInputScaleFactor(scale_ptr, count);
  });
}

Status obxGetModelOutputScaleFactor(ModelHandle model, const float** scale_ptr, uint64_t* count) {
  return ApiCall([&] {
    LogCall("obxGetModelOutputScaleFactor", Arg{"model", model});
    CheckModelHandle(model)->GetOutputScaleFactor(scale_ptr, count);
  });
}

Status obxSetModelInput(ModelHandle model, const char* name, TensorHandle input) {
  return ApiCall([&] {
    LogCall("obxSetModelInput", Arg{"model", model}, Arg{"name", name}, Arg{"input", input});
    // The tensor handle is forwarded unresolved, unlike the model handle, so SetInput receives it
    // in its opaque form.
    CheckModelHandle(model)->SetInput(name, input);
  });
}

Status obxSetModelOutput(ModelHandle model, const char* name, TensorHandle output) {
  return ApiCall([&] {
    LogCall("obxSetModelOutput", Arg{"model", model}, Arg{"name", name}, Arg{"output", output});
    CheckModelHandle(model)->SetOutput(name, output);
  });
}

Status obxPrepareModel(ModelHandle model) {
  return ApiCall([&] {
    LogCall("obxPrepareModel", Arg{"model", model});
    CheckModelHandle(model)->Prepare();
  });
}

Status obxInfer(ModelHandle model) {
  return ApiCall([&] {
    LogCall("obxInfer", Arg{"model", model});
    // Takes only the model: inputs and outputs are not arguments of this call but are set by name
    // beforehand.
    CheckModelHandle(model)->Infer();
  });
}

Status obxResetModelStates(ModelHandle model) {
  return ApiCall([&] {
    LogCall("obxResetModelStates", Arg{"model", model});
    CheckModelHandle(model)->ResetStates();
  });
}

void obxReleaseModel(ModelHandle model) {
  ApiCallVoid([&] {
    LogRelease("obxReleaseModel", Arg{"model", model});
    // The check sits inside the frame, so an exception from it stops the delete and is recorded
    // without reaching the caller.
    delete CheckModelHandle(model);
  });
}
