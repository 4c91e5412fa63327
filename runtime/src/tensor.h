#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pelora/qel.h"

namespace pelora {

class ScaledTensor final : public qel::Tensor {
 public:
  ScaledTensor(std::string name, std::vector<int32_t> shape, qel::DataType data_type, float scale)
      : name_(std::move(name)), shape_(std::move(shape)), data_type_(data_type), scale_(scale) {}

  const std::string& name() const override { return name_; }
  const std::vector<int32_t>& shape() const override { return shape_; }
  qel::DataType data_type() const override { return data_type_; }
  float scale() const { return scale_; }

 private:
  std::string name_;
  std::vector<int32_t> shape_;
  qel::DataType data_type_;
  float scale_;
};

size_t ElementSize(qel::DataType type);
bool IsSignedInteger(qel::DataType type);
bool IsUnsignedInteger(qel::DataType type);

// Nothing for a description that qel::Tensor::create would refuse.
std::optional<size_t> ByteSize(const qel::Tensor& tensor);

// 1 for a tensor that is not the runtime's own.
float ScaleOf(const qel::Tensor& tensor);

// The dimensions of a valid tensor of rank 4.
struct Nhwc {
  explicit Nhwc(const qel::Tensor& tensor);

  size_t images;
  size_t height;
  size_t width;
  size_t channels;
};

}  // namespace pelora
