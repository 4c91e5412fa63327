#pragma once

#include <memory>

#include "backend/jmodel_reader.h"
#include "ombrix.h"
#include "ops/basic_params.h"
#include "platform/text_conversion.h"

namespace OBX {

// Where a compiled model is to be found: in the container, else at `model_data`, else at the path.
struct JModelParams : KindParams<OBX_OP_JMODEL> {
  JModelParams() { is_model_op = true; }

  std::shared_ptr<const jenta::obxJmodel::obxJmodel> container;
  WideString path;
};

}  // namespace OBX
