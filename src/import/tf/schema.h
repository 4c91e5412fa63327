#pragma once

#include "ombrix_graphdef.pb.h"

namespace OBX {

namespace tensorflow = ::ombrix::tensorflow;

}  // namespace OBX
