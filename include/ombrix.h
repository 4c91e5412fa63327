/* Ombrix: neural-network inference on the VQU accelerator.
 *
 * One inference, without the status checks:
 *
 *   ContextParams params = {0};
 *   obxCreateDefaultContext(&params, &context);
 *   obxLoadGraphFromFile(NULL, OBX_PATH("edges.jmodel"), &graph);
 *   obxCreateModelFromGraph(context, graph, &model, NULL, NULL);
 *
 *   obxGetModelInputInfo(model, "image", &info);
 *   obxCreateTensor(context, &info, OBX_ACCESS_MODE_WRITE_ONLY, &input);
 *   obxSetModelInput(model, "image", input);
 *   ... and the same for the output ...
 *
 *   obxMapTensor(input, &data, &size);
 *   ... fill data ...
 *   obxUnmapTensor(input, data);
 *   obxInfer(model);
 *
 * Errors. A function that fails returns a Status other than OBX_OK, leaves its handle out-pointer
 * as it was and records a message for obxGetLastError. The library's own statuses are negative,
 * but a registered type's callback may fail a creation with any other. NULL arguments are refused;
 * other pointers are trusted.
 *
 * Ownership. The caller owns each context, graph, model and tensor until its obxRelease function,
 * and may release them in any order. Operations belong to their graph. A call that would need a
 * released tensor, or the memory of a released model, fails with OBX_ERROR_BAD_PARAMETER.
 *
 * Threads. Every call runs in the calling thread. One object must not be used by two threads at
 * once; different objects are independent, unless a binding ties them together.
 *
 * Strings are UTF-8, except paths, which are UTF-16. A `reserved` parameter is never read.
 */
#ifndef OMBRIX_H_
#define OMBRIX_H_

#include <stddef.h>
#include <stdint.h>

#if !defined(_WIN32)
#define OBX_API __attribute__((visibility("default")))
#elif defined(OBX_BUILDING_LIBRARY)
#define OBX_API __declspec(dllexport)
#else
#define OBX_API __declspec(dllimport)
#endif

/* A UTF-16 code unit. OBX_PATH makes a path of a string literal (outside Windows it needs C11). */
#if defined(_WIN32)
typedef wchar_t PathChar;
#define OBX_PATH(literal) L"" literal
#else
#ifdef __cplusplus
typedef char16_t PathChar;
#else
typedef uint16_t PathChar;
#endif
#define OBX_PATH(literal) u"" literal
#endif

/* Every code type is 32 bits wide and can hold any value, named or not. */
#ifdef __cplusplus
#define OBX_ENUM(name) enum name : int32_t
#else
#define OBX_ENUM(name)  \
  typedef int32_t name; \
  enum
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum { OBX_FALSE = 0, OBX_TRUE = 1 };

/* clang-format off */

OBX_ENUM(Status) {
  OBX_OK = 0,
  OBX_ERROR_BAD_MODEL = -100,
  OBX_ERROR_BAD_PARAMETER = -110,
  OBX_ERROR_FILE_NOT_FOUND = -130,
  OBX_ERROR_INTERNAL = -140,
  OBX_ERROR_MODEL_NOT_READY = -150,
  OBX_ERROR_NOT_IMPLEMENTED = -160,
  OBX_ERROR_OUT_OF_MEMORY = -170, /* Never returned; as a rule OBX_ERROR_INTERNAL stands for it. */
  OBX_ERROR_UNSUPPORTED_DATA = -180
};

OBX_ENUM(DataType) {
  OBX_DTYPE_FLOAT32 = 100,
  OBX_DTYPE_FLOAT16 = 101,
  OBX_DTYPE_UINT8 = 110,
  OBX_DTYPE_INT8 = 111,
  OBX_DTYPE_UINT32 = 120,
  OBX_DTYPE_INT32 = 121,
  OBX_DTYPE_UINT16 = 130,
  OBX_DTYPE_INT16 = 131
};

/* A layout names a tensor's axes, outermost first, and so fixes how many dimensions it has. */
OBX_ENUM(Layout) {
  OBX_LAYOUT_UNDEFINED = 0,
  OBX_LAYOUT_SCALAR = 200,
  OBX_LAYOUT_C = 210,
  OBX_LAYOUT_HW = 220,
  OBX_LAYOUT_NC = 221,
  OBX_LAYOUT_CHW = 230,
  OBX_LAYOUT_HWC = 231,
  OBX_LAYOUT_NCHW = 240,
  OBX_LAYOUT_NHWC = 241,
  OBX_LAYOUT_OIHW = 242,
  OBX_LAYOUT_HWIO = 243
};

OBX_ENUM(AccessMode) {
  OBX_ACCESS_MODE_UNDEFINED = 0,
  OBX_ACCESS_MODE_READ_ONLY = 300,
  OBX_ACCESS_MODE_READ_WRITE = 310,
  OBX_ACCESS_MODE_WRITE_ONLY = 320,
  OBX_ACCESS_MODE_DEVICE_ONLY = 330
};

OBX_ENUM(GraphFormat) {
  OBX_GRAPH_FORMAT_TF_BUFFER = 400,
  OBX_GRAPH_FORMAT_TF_TEXT = 410,
  OBX_GRAPH_FORMAT_ONNX_BUFFER = 420,
  OBX_GRAPH_FORMAT_ONNX_TEXT = 430,
  OBX_GRAPH_FORMAT_JMODEL_BUFFER = 500,
  OBX_GRAPH_FORMAT_QMODEL_BUFFER = 510
};

OBX_ENUM(PaddingType) {
  OBX_PADDING_EXPLICIT = 605,
  OBX_PADDING_SAME_LOWER = 610,
  OBX_PADDING_SAME_UPPER = 615,
  OBX_PADDING_VALID = 620
};

OBX_ENUM(PadMode) {
  OBX_PAD_MODE_CONSTANT = 1,
  OBX_PAD_MODE_EDGE = 2,
  OBX_PAD_MODE_REFLECT = 3
};

/* The built-in kinds of operation. obxRegisterGraphOpType hands out codes from 9001 upwards. */
OBX_ENUM(OpType) {
  OBX_OP_ABS = 1010,
  OBX_OP_ACOS = 1020,
  OBX_OP_ADD = 1030,
  OBX_OP_AND = 1040,
  OBX_OP_ASIN = 1050,
  OBX_OP_ASSIGN = 1060,
  OBX_OP_ATAN = 1070,
  OBX_OP_AVG = 1080,
  OBX_OP_BATCH_NORM = 1090,
  OBX_OP_BIAS_ADD = 1100,
  OBX_OP_CAST = 1110,
  OBX_OP_CEIL = 1120,
  OBX_OP_CELU = 1130,
  OBX_OP_CLIP = 1140,
  OBX_OP_CONCAT = 1150,
  OBX_OP_CONST = 1160,
  OBX_OP_CONV2D = 1190,
  OBX_OP_CONV2D_DEPTHWISE = 1200,
  OBX_OP_CONV2D_TRANSPOSE = 1210,
  OBX_OP_COS = 1240,
  OBX_OP_DEPTH_TO_SPACE = 1250,
  OBX_OP_DIV = 1270,
  OBX_OP_EQUALS = 1290,
  OBX_OP_ELU = 1300,
  OBX_OP_EXP = 1310,
  OBX_OP_FILL = 1320,
  OBX_OP_FLATTEN = 1330,
  OBX_OP_FLOOR = 1340,
  OBX_OP_GEMM = 1360,
  OBX_OP_GREATER = 1370,
  OBX_OP_IDENTITY = 1380,
  OBX_OP_LEAKY_RELU = 1390,
  OBX_OP_LESS = 1400,
  OBX_OP_LRN = 1410,
  OBX_OP_LOG_SOFTMAX = 1420,
  OBX_OP_LOG = 1430,
  OBX_OP_MAX = 1440,
  OBX_OP_MIN = 1450,
  OBX_OP_MUL = 1460,
  OBX_OP_NEG = 1470,
  OBX_OP_NOT = 1480,
  OBX_OP_PAD = 1490,
  OBX_OP_OR = 1500,
  OBX_OP_PARAMETRIC_RELU = 1510,
  OBX_OP_PLACEHOLDER = 1520,
  OBX_OP_AVG_POOL = 1560,
  OBX_OP_GLOBAL_AVG_POOL = 1570,
  OBX_OP_MAX_POOL = 1580,
  OBX_OP_PORT = 1625,
  OBX_OP_POW = 1630,
  OBX_OP_QUANTIZE_LINEAR = 1640,
  OBX_OP_RECIP = 1650,
  OBX_OP_REDUCE_ADD = 1660,
  OBX_OP_REDUCE_ADD_SQUARE = 1670,
  OBX_OP_REDUCE_ARGMAX = 1680,
  OBX_OP_REDUCE_ARGMIN = 1690,
  OBX_OP_REDUCE_AVG = 1700,
  OBX_OP_REDUCE_L1 = 1710,
  OBX_OP_REDUCE_L2 = 1720,
  OBX_OP_REDUCE_LOGN_ADD = 1730,
  OBX_OP_REDUCE_LOGN_ADD_EXP = 1740,
  OBX_OP_REDUCE_MAX = 1750,
  OBX_OP_REDUCE_MIN = 1760,
  OBX_OP_REDUCE_MUL = 1770,
  OBX_OP_RELU = 1780,
  OBX_OP_RELU6 = 1790,
  OBX_OP_RESHAPE = 1800,
  OBX_OP_RESIZE_NEAREST = 1810,
  OBX_OP_RESIZE_BICUBIC = 1820,
  OBX_OP_RSQRT = 1870,
  OBX_OP_SELU = 1880,
  OBX_OP_SHAPE = 1890,
  OBX_OP_SIGMOID = 1900,
  OBX_OP_SIN = 1910,
  OBX_OP_SLICE = 1920,
  OBX_OP_SOFTMAX = 1930,
  OBX_OP_SOFTPLUS = 1950,
  OBX_OP_SOFTSIGN = 1960,
  OBX_OP_SPACE_TO_DEPTH = 1970,
  OBX_OP_SQRT = 1990,
  OBX_OP_SQUEEZE = 2000,
  OBX_OP_STACK = 2010,
  OBX_OP_SUB = 2020,
  OBX_OP_TAN = 2030,
  OBX_OP_TANH = 2040,
  OBX_OP_THRESHOLDED_RELU = 2050,
  OBX_OP_TOP_K = 2060,
  OBX_OP_TRANSPOSE = 2070,
  OBX_OP_UNSQUEEZE = 2080,
  OBX_OP_VARIABLE = 2090,
  OBX_OP_XOR = 2100,

  /* Names only: no operation has one of these types. */
  OBX_OP_FUSED_CONV = 2110,
  OBX_OP_FUSED_GEMM = 2120,
  OBX_OP_OUTPUT = 2130,

  /* The one operation of a graph that was loaded from a container or a compiled model. */
  OBX_OP_JMODEL = 3000
};

/* clang-format on */

#undef OBX_ENUM

typedef struct ObxContext* ContextHandle;
typedef struct ObxGraph* GraphHandle;
typedef struct ObxOperation* OperationHandle;
typedef struct ObxModel* ModelHandle;
typedef struct ObxTensor* TensorHandle;

enum { OBX_MAX_DIMS = 5, OBX_MAX_REDUCE_AXES = 12, OBX_MAX_AXES = 14 };

/* Only as many dimensions count as the layout has axes. A dimension of 0 is unspecified. */
typedef struct TensorInfo {
  DataType data_type;
  Layout layout;
  uint32_t shape[OBX_MAX_DIMS];
} TensorInfo;

typedef struct NameList {
  uint64_t count;
  const char** items;
} NameList;

typedef struct OperationList {
  uint64_t count;
  OperationHandle* items;
} OperationList;

typedef struct ContextParams {
  uint32_t device_idx; /* 0 leaves the choice to the runtime; 1 to 4 name a hardware context. */
} ContextParams;

typedef struct MemoryInfo {
  uint64_t size;
} MemoryInfo;

/* The records from here to OpDesc each describe one family of operations. An input is an earlier
 * operation of the same graph, whose output port 0 is used; OBX_OP_PORT reaches the other ports. */

typedef struct HeightWidth {
  int32_t height;
  int32_t width;
} HeightWidth;

/* Conv2d, Conv2dDepthwise, Conv2dTranspose. */
typedef struct ConvOpDesc {
  OperationHandle input;
  OperationHandle weights;
  PaddingType padding_type;
  HeightWidth strides;
  HeightWidth dilations;  /* 0 means 1. */
  HeightWidth pads_begin; /* The pads are read for OBX_PADDING_EXPLICIT only. */
  HeightWidth pads_end;
  int32_t groups;           /* 0 means 1. */
  HeightWidth output_shape; /* These two: Conv2dTranspose only, and (0, 0) means not given. */
  HeightWidth output_padding;
} ConvOpDesc;

/* AvgPool, MaxPool. GlobalAvgPool reads `input` alone. */
typedef struct PoolOpDesc {
  OperationHandle input;
  PaddingType padding_type;
  HeightWidth kernel_size;
  HeightWidth strides;
  HeightWidth dilations;  /* 0 means 1. */
  HeightWidth pads_begin; /* The pads are read for OBX_PADDING_EXPLICIT only. */
  HeightWidth pads_end;
  int32_t ceil_mode;
} PoolOpDesc;

/* Every kind with one input and nothing more, Shape and Variable among them. */
typedef struct UnaryOpDesc {
  OperationHandle input;
} UnaryOpDesc;

/* Add, And, Avg, Div, Equals, Greater, Less, Max, Min, Mul, Or, ParametricRelu, Pow, Sub, Xor. */
typedef struct BinaryOpDesc {
  OperationHandle input_a;
  OperationHandle input_b;
} BinaryOpDesc;

/* Celu, Elu, LeakyRelu, ThresholdedRelu. */
typedef struct ActivationOpDesc {
  OperationHandle input;
  float alpha;
} ActivationOpDesc;

typedef struct SeluOpDesc {
  OperationHandle input;
  float alpha;
  float gamma;
} SeluOpDesc;

typedef struct DepthToSpaceOpDesc {
  OperationHandle input;
  int32_t blocksize;
  int32_t crd_mode; /* Non-zero: column-row-depth order. Zero: depth-column-row. */
} DepthToSpaceOpDesc;

typedef struct SpaceToDepthOpDesc {
  OperationHandle input;
  int32_t blocksize;
} SpaceToDepthOpDesc;

typedef struct LrnOpDesc {
  OperationHandle input;
  int32_t size;
  float alpha;
  float beta;
  float bias;
  int32_t flag;
} LrnOpDesc;

/* TopK has two output ports: the values, and their indices as int32. */
typedef struct TopKOpDesc {
  OperationHandle input;
  int32_t axis;
  int32_t k;
} TopKOpDesc;

/* The twelve Reduce kinds. Here as everywhere, a negative axis counts from the end. */
typedef struct ReduceOpDesc {
  OperationHandle input;
  int32_t keep_dims;
  uint64_t num_axes; /* 0 means all axes. */
  int32_t axes[OBX_MAX_REDUCE_AXES];
} ReduceOpDesc;

/* ResizeNearest, ResizeBicubic. Exactly one of `size` and `scales` is given. */
typedef struct ResizeOpDesc {
  OperationHandle input;
  OperationHandle size;
  OperationHandle scales;
} ResizeOpDesc;

typedef struct AssignOpDesc {
  OperationHandle target;
  OperationHandle value;
} AssignOpDesc;

typedef struct BatchNormOpDesc {
  OperationHandle input;
  OperationHandle mean;
  OperationHandle variance;
  OperationHandle scale;
  OperationHandle offset;
  float epsilon;
} BatchNormOpDesc;

typedef struct BiasAddOpDesc {
  OperationHandle input;
  OperationHandle bias;
} BiasAddOpDesc;

typedef struct CastOpDesc {
  OperationHandle input;
  DataType data_type;
} CastOpDesc;

typedef struct ClipOpDesc {
  OperationHandle input;
  float min;
  float max;
} ClipOpDesc;

typedef struct PlaceholderOpDesc {
  TensorInfo tensor_info;
} PlaceholderOpDesc;

typedef struct ConstOpDesc {
  TensorInfo tensor_info;
  const void* data; /* The elements, packed in row-major order, or NULL. They are copied. */
} ConstOpDesc;

typedef struct FillOpDesc {
  OperationHandle shape;
  OperationHandle value;
  Layout output_layout;
} FillOpDesc;

typedef struct PortOpDesc {
  OperationHandle input;
  int32_t port;
} PortOpDesc;

typedef struct ConcatOpDesc {
  uint64_t num_inputs;
  const OperationHandle* inputs;
  OperationHandle axis;
} ConcatOpDesc;

typedef struct StackOpDesc {
  uint64_t num_inputs;
  const OperationHandle* inputs;
  int32_t stack_axis; /* Must be 0. */
} StackOpDesc;

typedef struct GemmOpDesc {
  OperationHandle input_a;
  OperationHandle input_b;
  OperationHandle input_c; /* May be NULL. */
  float alpha;
  float beta;
  int32_t trans_a;
  int32_t trans_b;
} GemmOpDesc;

typedef struct PadOpDesc {
  OperationHandle input;
  PadMode mode;
  float value;
  uint64_t num_dims; /* Must be the input's number of dimensions. */
  int32_t pads_begin[OBX_MAX_DIMS];
  int32_t pads_end[OBX_MAX_DIMS];
} PadOpDesc;

typedef struct QuantizeLinearOpDesc {
  OperationHandle input;
  OperationHandle scale;
  OperationHandle zero_point;
} QuantizeLinearOpDesc;

typedef struct ReshapeOpDesc {
  OperationHandle input;
  OperationHandle shape;
} ReshapeOpDesc;

typedef struct SliceOpDesc {
  OperationHandle input;
  OperationHandle axes; /* May be NULL. */
  OperationHandle starts;
  OperationHandle ends;
  OperationHandle steps;
} SliceOpDesc;

/* Squeeze, Transpose, Unsqueeze. */
typedef struct AxesOpDesc {
  OperationHandle input;
  uint64_t num_axes;
  int32_t axes[OBX_MAX_AXES];
} AxesOpDesc;

/* Every registered type. */
typedef struct CustomOpDesc {
  uint64_t num_inputs;
  const OperationHandle* inputs;
  uint64_t data_size;
  const void* data; /* Copied and never interpreted. May be NULL. */
} CustomOpDesc;

/* An operation: its type, a name that is unique in its graph, and the member of `as` that belongs
 * to the type. The first member spans the union, so an empty initialiser zeroes all of it. */
typedef struct OpDesc {
  OpType op_type;
  const char* op_name;
  union {
    ConvOpDesc conv;
    PoolOpDesc pool;
    UnaryOpDesc unary;
    BinaryOpDesc binary;
    ActivationOpDesc activation;
    SeluOpDesc selu;
    DepthToSpaceOpDesc depth_to_space;
    SpaceToDepthOpDesc space_to_depth;
    LrnOpDesc lrn;
    TopKOpDesc top_k;
    ReduceOpDesc reduce;
    ResizeOpDesc resize;
    AssignOpDesc assign;
    BatchNormOpDesc batch_norm;
    BiasAddOpDesc bias_add;
    CastOpDesc cast;
    ClipOpDesc clip;
    PlaceholderOpDesc placeholder;
    ConstOpDesc constant;
    FillOpDesc fill;
    PortOpDesc port;
    ConcatOpDesc concat;
    StackOpDesc stack;
    GemmOpDesc gemm;
    PadOpDesc pad;
    QuantizeLinearOpDesc quantize_linear;
    ReshapeOpDesc reshape;
    SliceOpDesc slice;
    AxesOpDesc axes;
    CustomOpDesc custom;
  } as;
} OpDesc;

/* What a registered type's callback sees of the operation that is being created. It is valid during
 * the callback, and its two functions work on the callback's thread only. */
typedef struct CustomOpContext {
  uint64_t num_inputs;
  const TensorInfo* inputs; /* Data types and layouts; the shapes are 0. NULL without inputs. */
  const void* data;         /* The operation's copy of CustomOpDesc.data, or NULL. */
  /* Declares the next output port. */
  void (*add_output)(DataType data_type, Layout layout);
  /* Makes the creation fail with this status and message. The first non-zero status counts. */
  void (*set_error)(Status status, const char* message);
} CustomOpContext;

typedef void (*GraphOpTypeCallback)(const CustomOpContext* context);

typedef struct GraphOpTypeSpec {
  const char* op_type_name;     /* Copied. */
  void* user_data;              /* Kept, but never read or passed on. */
  GraphOpTypeCallback callback; /* Called once for each operation that is created. */
} GraphOpTypeSpec;

/* Diagnostics. The library reads three environment variables once, as it loads:
 *   OBX_LOG_LEVEL   DEBUG, INFO, WARN or WARNING, ERROR or NONE, in any case: the least level of
 *                   the lines written to the standard error stream. Unset or anything else: INFO.
 *   OBX_TL_ENABLE   true, yes, on or 1, in any case, switches performance events on.
 *   OBX_TRACE_FILE  outside Windows, the file that takes the events, one line each: monotonic
 *                   nanoseconds, thread, event and text, separated by tabs. A tab, line end or
 *                   backslash in a text is written as \t, \n, \r or \\. A file that cannot be
 *                   opened at once, such as a FIFO that nobody reads, takes no events. */

/* The message of the calling thread's latest failure, or "". Never NULL. Successful calls leave it
 * alone; the pointer lives until the thread's next failure or its end. */
OBX_API const char* obxGetLastError(void);

/* Switches logging off, or back to the level that OBX_LOG_LEVEL gave when the library loaded. */
OBX_API void obxSetLoggingEnabled(void* reserved, int32_t enabled);

/* Switches performance events on or off. They stay on if OBX_TL_ENABLE switched them on. */
OBX_API void obxSetPerformanceTraceEnabled(void* reserved, int32_t enabled);

/* Graphs */

/* Makes an empty graph. Release it with obxReleaseGraph. */
OBX_API Status obxCreateGraph(void* reserved, GraphHandle* graph);

/* Loads a graph, choosing the format by the extension: .onnx, .onnxtxt, .pb, .pbtxt, .jmodel,
 * .qmodel or .dll (a compiled model, read as data). A .qmodel or .dll file is only opened when a
 * model is made from the graph. Release the graph with obxReleaseGraph. */
OBX_API Status obxLoadGraphFromFile(void* reserved, const PathChar* path, GraphHandle* graph);

/* Loads a graph from memory. A JModel or qmodel buffer is not copied: it must stay valid and
 * unchanged for as long as models are made from the graph. Release it with obxReleaseGraph. */
OBX_API Status obxLoadGraphFromBuffer(void* reserved, uint64_t size, const void* buffer,
                                      GraphFormat format, GraphHandle* graph);

/* These three list a graph in the order in which it was built: its Placeholders, the operations
 * that nothing consumes, and all operations. `items` is left alone when the count is 0. The array
 * belongs to the graph and lives until the same function is next called on it, or its release. */
OBX_API Status obxGetGraphInputNames(GraphHandle graph, NameList* names);
OBX_API Status obxGetGraphOutputNames(GraphHandle graph, NameList* names);
OBX_API Status obxGetGraphOperations(GraphHandle graph, OperationList* ops);

/* Makes a graph of copies of the head's and the tail's operations, in which head_outputs[i] takes
 * the place of tail_inputs[i]. All other names must differ between the two graphs. The result
 * shares nothing with them; release it with obxReleaseGraph.
 *
 * The JModel operation and operations of types that are no longer registered are left out. A name
 * in tail_inputs that matches nothing is ignored. A head output replaces one tail input a call, and
 * its copy cannot be given as an input to obxCreateOperation. */
OBX_API Status obxConnectGraphs(GraphHandle head_graph, GraphHandle tail_graph,
                                uint64_t num_connections, const char* const* head_outputs,
                                const char* const* tail_inputs, GraphHandle* connected_graph);

/* Releases a graph with its operations and listings. Models made from it are not affected. */
OBX_API void obxReleaseGraph(GraphHandle graph);

/* Operations */

/* Adds an operation to the graph, which owns it. A failure leaves the graph as it was. Input
 * handles are resolved by their operations' names. */
OBX_API Status obxCreateOperation(GraphHandle graph, const OpDesc* op_desc, OperationHandle* op);

/* Describes an Add, Assign, Const, Div, Identity, Placeholder, QuantizeLinear, TopK, Variable or
 * custom operation. Any other kind gives OBX_ERROR_NOT_IMPLEMENTED, with only the type and the name
 * filled in. The pointers live as long as the graph, except a custom operation's `inputs`, which
 * lives until the calling thread next describes one. A custom operation's data is not returned. */
OBX_API Status obxGetOperationDesc(OperationHandle op, OpDesc* op_desc);

/* Registers and unregisters an operation type for the whole process. The importers use it for nodes
 * of that name which they do not know. Codes are never reused. Neither call may overlap another
 * thread's call that registers, creates, loads, joins or describes operations. */
OBX_API Status obxRegisterGraphOpType(void* reserved, const GraphOpTypeSpec* spec, OpType* op_type);
OBX_API Status obxUnregisterGraphOpType(void* reserved, OpType op_type);

/* Contexts */

/* Opens the accelerator. Returns -120, a status without a name, when no supported one is present.
 * Release the context with obxReleaseContext. */
OBX_API Status obxCreateDefaultContext(const ContextParams* params, ContextHandle* context);

/* The VQU needs no preparation and obxInfer waits by itself, so these two only check the handle. */
OBX_API Status obxPrepareContext(ContextHandle context);
OBX_API Status obxWaitDevice(ContextHandle context);

/* Releases a context. Models and tensors made from it are not affected. */
OBX_API void obxReleaseContext(ContextHandle context);

/* Models. Where a function takes the name of an input or output, NULL stands for the only one. */

/* Makes a model from a graph that was loaded from a JModel container or a qmodel; other graphs are
 * refused. `qos_strings` is NULL or lists keys ("fps", "latency", "priority") with one value each
 * in `qos_values`. A priority other than 256, 384, 512 or 640 becomes 512. The model needs neither
 * the graph nor the context afterwards. Release it with obxReleaseModel. */
OBX_API Status obxCreateModelFromGraph(ContextHandle context, GraphHandle graph, ModelHandle* model,
                                       const NameList* qos_strings, const uint32_t* qos_values);

/* List a model's inputs and outputs. The caller passes `names->items` to free(), the one of the C
 * runtime that the library was built with: on Windows a DLL built with MinGW-w64 allocates from
 * msvcrt.dll, and a host that uses another C runtime must free through msvcrt.dll's free. The
 * strings belong to the model and live until its release; output names only until
 * obxSetModelOutputNames. */
OBX_API Status obxGetModelInputNames(ModelHandle model, NameList* names);
OBX_API Status obxGetModelOutputNames(ModelHandle model, NameList* names);

/* Replaces the list that obxGetModelOutputNames gives. The names are copied. Only the outputs in
 * the list must be bound before the model runs, and a name that the compiled model lacks cannot be.
 * A tensor bound earlier stays bound. */
OBX_API Status obxSetModelOutputNames(ModelHandle model, const NameList* names);

/* Describe an input and an output. The layout follows from the number of dimensions (C, NC, HWC,
 * NHWC), and the first dimension is always reported as 1. With no dimensions or five, the layout is
 * undefined and the info stands for one element. */
OBX_API Status obxGetModelInputInfo(ModelHandle model, const char* name, TensorInfo* info);
OBX_API Status obxGetModelOutputInfo(ModelHandle model, const char* name, TensorInfo* info);

/* Fills in an input's unspecified dimensions, or relabels it with its layout's counterpart (NHWC as
 * NCHW, HWC as CHW) and the dimensions in that order. No data is reordered for the new layout. */
OBX_API Status obxSetModelInputInfo(ModelHandle model, const char* name, const TensorInfo* info);

/* Reports the model's memory needs; on the VQU the figure is always 1 MiB. */
OBX_API Status obxGetModelMemoryInfo(ModelHandle model, MemoryInfo* info);

/* Reads a quality-of-service value. A supported key that was not given reads as 0. */
OBX_API Status obxGetModelQOS(ModelHandle model, const char* key, uint32_t* value);

/* The VQU has no dynamic parameters: both fail with OBX_ERROR_UNSUPPORTED_DATA. */
OBX_API Status obxGetModelDynamicParam(ModelHandle model, const char* key, uint32_t* value);
OBX_API Status obxSetModelDynamicParam(ModelHandle model, const char* key, uint32_t value);

/* Give one scale factor for each input or output: a real value is the stored one times its scale.
 * The array belongs to the model and lives until its release. */
OBX_API Status obxGetModelInputScaleFactor(ModelHandle model, const float** scale_ptr,
                                           uint64_t* count);
OBX_API Status obxGetModelOutputScaleFactor(ModelHandle model, const float** scale_ptr,
                                            uint64_t* count);

/* Bind a tensor, which gives it its memory. A tensor with the model's own info uses the model's
 * buffer without a copy, so two tensors bound to one name share their memory. A float32 tensor can
 * stand for an int8 input or output of as many elements: it gets memory of its own, which obxInfer
 * converts. Binding a tensor anew ends the life of the pointers that mapping it gave; its earlier
 * bindings stay, and obxInfer copies for them. A failure changes neither tensor nor binding. */
OBX_API Status obxSetModelInput(ModelHandle model, const char* name, TensorHandle input);
OBX_API Status obxSetModelOutput(ModelHandle model, const char* name, TensorHandle output);

/* Checks that every input, and every output that obxGetModelOutputNames lists, is bound. The next
 * two functions do this where needed. */
OBX_API Status obxPrepareModel(ModelHandle model);

/* Runs the model on its bound inputs, and returns when the outputs hold the result. */
OBX_API Status obxInfer(ModelHandle model);

/* Resets the state that a model keeps between inferences; a VQU model keeps none. */
OBX_API Status obxResetModelStates(ModelHandle model);

/* Releases a model. A tensor that used its buffer has no memory until it is bound anew: pointers
 * from mapping it are dead, and mapping it, copying it or running a model with it fails. */
OBX_API void obxReleaseModel(ModelHandle model);

/* Tensors */

/* Makes a tensor of a fully specified shape. It has no memory until it is bound to a model. The VQU
 * ignores the mode. Release the tensor with obxReleaseTensor. */
OBX_API Status obxCreateTensor(ContextHandle context, const TensorInfo* info, AccessMode mode,
                               TensorHandle* tensor);

/* Gives the info that the tensor was made with. */
OBX_API Status obxGetTensorInfo(TensorHandle tensor, TensorInfo* info);

/* Gives the tensor's bytes and, unless `size` is NULL, their number. For a tensor that was never
 * bound it gives NULL and leaves the size alone. Hand the pointer back with obxUnmapTensor. */
OBX_API Status obxMapTensor(TensorHandle tensor, void** data, uint64_t* size);
OBX_API Status obxUnmapTensor(TensorHandle tensor, void* data);

/* Copies the bytes between two bound tensors of the same data type, layout and shape. */
OBX_API Status obxCopyTensor(TensorHandle src, TensorHandle dst);

/* Releases a tensor. A model that it is bound to refuses to run until another takes its place. */
OBX_API void obxReleaseTensor(TensorHandle tensor);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* OMBRIX_H_ */
