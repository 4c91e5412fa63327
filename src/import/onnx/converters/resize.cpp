// Resize, whose inputs changed their roles between operator sets, and its forerunner Upsample.
#include <span>
#include <stdexcept>
#include <string_view>

#include "diagnostics/logging.h"
#include "import/onnx/converters/converters.h"

namespace OBX {
namespace {

enum ResizeRole : size_t { kX, kRoi, kScales, kSizes };

constexpr const char* ResizeRoleNames[] = {"X", "roi", "scales", "sizes"};

constexpr ResizeRole kRolesIn10[] = {kX, kScales};
constexpr ResizeRole kRolesSince11[] = {kX, kRoi, kScales, kSizes};

// An entry for each role up to that of the last input; null where the role's input is missing.
using RoleMap = std::vector<const GraphNode*>;

std::span<const ResizeRole> GetRoles(int64_t version) {
  if (version >= 11) return kRolesSince11;
  if (version == 10) return kRolesIn10;
  // The missing blank is meant: callers see this text.
  throw Exception(OBX_ERROR_BAD_MODEL) << "Operation Resizedoes not exist in the opset " << version;
}

// Exporters fill an input that they do not mean with no data, or with floats that begin with 0.
bool IsEmptyInput(OnnxImporter& importer, int index, const GraphNode* input) {
  if (!IsConst(input) || !importer.GetInitializers().Has(input->GetName())) return false;
  const TensorHead& head = importer.ReadInitializerInput(index, /*allow_empty=*/true);
  return head.IsEmpty() || (head.IsFloat() && head.HalfToFloatFirst() == 0);
}

RoleMap RemoveEmptyOptionalInputs(OnnxImporter& importer, std::span<const ResizeRole> roles) {
  const std::vector<GraphNode*> inputs = importer.ResolveInputs();
  if (inputs.size() > roles.size()) throw UnexpectedInputCount(importer.GetNode());
  RoleMap by_role;
  for (size_t i = 0; i < inputs.size(); ++i) {
    by_role.resize(roles[i] + 1);
    if (IsEmptyInput(importer, static_cast<int>(i), inputs[i])) {
      Log(LogLevel::kWarn, ResizeRoleNames[roles[i]], " is empty. Ignore it and remove from graph");
      importer.FoldConstant(inputs[i]);
    } else {
      by_role[roles[i]] = inputs[i];
    }
  }
  return by_role;
}

const GraphNode* GetInput(const RoleMap& inputs, ResizeRole role) {
  // Not at(), whose text differs between standard libraries.
  if (role >= inputs.size()) throw std::out_of_range("invalid map<K, T> key");
  return inputs[role];
}

void RefuseInput(const RoleMap& inputs, ResizeRole role) {
  if (GetInput(inputs, role) != nullptr) {
    throw Exception(OBX_ERROR_UNSUPPORTED_DATA)
        << "Input " << ResizeRoleNames[role] << " is not supported";
  }
}

OperationHandle RequireInput(const RoleMap& inputs, ResizeRole role) {
  const GraphNode* input = GetInput(inputs, role);
  if (input == nullptr) {
    throw Exception(OBX_ERROR_BAD_MODEL) << "Input " << ResizeRoleNames[role] << " does not exist";
  }
  return input->GetHandle();
}

OpType ParseResizeMode(std::string_view mode) {
  if (mode == "nearest") return OBX_OP_RESIZE_NEAREST;
  if (mode == "cubic") return OBX_OP_RESIZE_BICUBIC;
  throw Exception(OBX_ERROR_UNSUPPORTED_DATA) << "Unsupported interpolation mode: " << mode;
}

}  // namespace

void ConvertResize(OnnxImporter& importer, OpDesc& desc) {
  importer.MaterializeInitializers(/*allow_empty=*/true);
  const RoleMap inputs = RemoveEmptyOptionalInputs(importer, GetRoles(importer.GetOpsetVersion()));
  const bool has_sizes = inputs.size() > kSizes;
  RefuseInput(inputs, kRoi);
  if (has_sizes) RefuseInput(inputs, kScales);
  desc.as.resize = {.input = RequireInput(inputs, kX),
                    .size = has_sizes ? RequireInput(inputs, kSizes) : nullptr,
                    .scales = has_sizes ? nullptr : RequireInput(inputs, kScales)};
  desc.op_type = ParseResizeMode(GetString(importer.GetNode(), "mode", "nearest"));
  importer.CreateAndRecord(desc);
}

// The target size is the input's shape times the scales.
void ConvertUpsample(OnnxImporter& importer, OpDesc& desc) {
  const GraphNode* input = importer.ResolveOnlyInput();
  const std::vector<int32_t> scales =
      FloatsToInt32Vector(RequireAttribute(importer.GetNode(), "scales"));
  CheckEqual(scales.size(), 4, "scales", OBX_ERROR_BAD_PARAMETER);

  const std::string shape_name = input->GetName() + "/Shape";
  OpDesc shape = MakeOpDesc(OBX_OP_SHAPE, shape_name);
  shape.as.unary = {input->GetHandle()};

  const std::string size_name = AuxiliaryName(desc, "Size");
  OpDesc size = MakeOpDesc(OBX_OP_MUL, size_name);
  size.as.binary = {importer.CreateAndRecord(shape)->GetHandle(),
                    importer.AddInt32Const(input->GetName() + "/Scale", scales)->GetHandle()};

  desc.as.resize = {input->GetHandle(), importer.CreateAndRecord(size)->GetHandle(), nullptr};
  importer.CreateAndRecord(desc);
}

}  // namespace OBX
