/* Finds the edges in a picture: edges <path of edges.jmodel> */
#include <locale.h>
#include <ombrix.h>
#include <stdio.h>
#include <stdlib.h>

enum { kSize = 64, kMaxPath = 1024 };

static void Fail(const char* message) {
  fprintf(stderr, "edges: %s\n", message);
  exit(EXIT_FAILURE);
}

static void Check(Status status) {
  if (status != OBX_OK) Fail(obxGetLastError());
}

/* Arguments come in the locale's encoding, and the library takes paths in UTF-16. */
static GraphHandle LoadGraph(const char* argument) {
  wchar_t wide[kMaxPath];
  setlocale(LC_CTYPE, "");
  const size_t length = mbstowcs(wide, argument, kMaxPath);
  /* mbstowcs returns (size_t)-1 for bytes that it cannot convert and kMaxPath when no room is left
     for the terminator, so one comparison catches both. */
  if (length >= kMaxPath) Fail("the path is too long, or not in the locale's encoding");

  /* A character takes at most two units, so 1023 of them fill no more than 2046, and the zeros
     that are left end the path. */
  PathChar path[2 * kMaxPath] = {0};
  for (size_t from = 0, to = 0; from < length; ++from) {
    const uint32_t code = (uint32_t)wide[from];
    /* 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 that surrogate pairs leave out.
       U+1F600 becomes 0xD7C0 + 0x7D = 0xD83D and then 0xDC00 + 0x200 = 0xDE00. */
    if (code > 0xFFFF) path[to++] = (PathChar)(0xD7C0 + (code >> 10));
    path[to++] = (PathChar)(code > 0xFFFF ? 0xDC00 + (code & 0x3FF) : code);
  }

  GraphHandle graph;
  Check(obxLoadGraphFromFile(NULL, path, &graph));
  return graph;
}

/* Prints the model's only input or output, and makes a float32 tensor of its shape. The model
 * computes in int8, and obxInfer converts. */
static TensorHandle MakeTensor(ContextHandle context, ModelHandle model, int is_input) {
  NameList names;
  TensorInfo info;
  const float* scales;
  uint64_t count;
  Check((is_input ? obxGetModelInputNames : obxGetModelOutputNames)(model, &names));
  Check((is_input ? obxGetModelInputInfo : obxGetModelOutputInfo)(model, NULL, &info));
  Check((is_input ? obxGetModelInputScaleFactor : obxGetModelOutputScaleFactor)(model, &scales,
                                                                                &count));
  printf("%s \"%s\": [%u, %u, %u, %u], scale %g\n", is_input ? "input" : "output", names.items[0],
         info.shape[0], info.shape[1], info.shape[2], info.shape[3], scales[0]);
  /* The array is the caller's to free, but only after the name has been printed from it. */
  free((void*)names.items);

  TensorHandle tensor;
  info.data_type = OBX_DTYPE_FLOAT32;
  Check(obxCreateTensor(context, &info, OBX_ACCESS_MODE_READ_WRITE, &tensor));
  return tensor;
}

static float* MapPicture(TensorHandle tensor) {
  void* data;
  uint64_t size;
  Check(obxMapTensor(tensor, &data, &size));
  /* 64 x 64 floats are 16,384 bytes. Draw and ShowLine index the picture without looking at its
     size, so any other stops here. */
  if (size != sizeof(float[kSize][kSize])) Fail("the model is not for pictures of 64 x 64");
  return data;
}

/* A bright disc in front of a dim square. */
static void Draw(float* picture) {
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      /* The disc has its centre at (39, 38) and a radius of 20; the square covers x from 5 to 36
         and y from 6 to 37. Where they overlap, the disc wins. */
      const int in_disc = (x - 39) * (x - 39) + (y - 38) * (y - 38) < 400;
      const int in_square = x >= 5 && x < 37 && y >= 6 && y < 38;
      picture[y * kSize + x] = in_disc ? 1.0f : in_square ? 0.5f : 0.0f;
    }
  }
}

/* One line of text. A character shows the brightest of 2 x 4 pixels. */
static void ShowLine(const float* rows) {
  for (int x = 0; x < kSize; x += 2) {
    float brightest = 0;
    for (int i = 0; i < 8; ++i) {
      /* i / 2 is the row and i % 2 the column: i = 5 reads row 2, column x + 1. `rows` must
         therefore have four full rows behind it. */
      const float pixel = rows[i / 2 * kSize + x + i % 2];
      if (pixel > brightest) brightest = pixel;
    }
    /* Draw's values of 1 and 0.5 come out as # and +. */
    putchar(brightest > 0.75f ? '#' : brightest > 0.25f ? '+' : '.');
  }
}

int main(int argc, char** argv) {
  if (argc != 2) Fail("give the path of edges.jmodel");

  const ContextParams params = {0};
  ContextHandle context;
  ModelHandle model;
  Check(obxCreateDefaultContext(&params, &context));
  GraphHandle graph = LoadGraph(argv[1]);
  Check(obxCreateModelFromGraph(context, graph, &model, NULL, NULL));

  /* A tensor has no memory until it is bound. */
  TensorHandle input = MakeTensor(context, model, OBX_TRUE);
  TensorHandle output = MakeTensor(context, model, OBX_FALSE);
  Check(obxSetModelInput(model, "image", input));
  Check(obxSetModelOutput(model, "edges", output));

  float* image = MapPicture(input);
  Draw(image);
  Check(obxUnmapTensor(input, image));

  Check(obxInfer(model));

  image = MapPicture(input);
  float* edges = MapPicture(output);
  /* Steps of 4 rows match what ShowLine reads, giving 16 lines with 32 characters for each
     picture. */
  for (size_t y = 0; y < kSize; y += 4) {
    ShowLine(&image[y * kSize]);
    printf("    ");
    ShowLine(&edges[y * kSize]);
    printf("\n");
  }
  Check(obxUnmapTensor(input, image));
  Check(obxUnmapTensor(output, edges));

  obxReleaseTensor(output);
  obxReleaseTensor(input);
  obxReleaseModel(model);
  obxReleaseGraph(graph);
  obxReleaseContext(context);
  return EXIT_SUCCESS;
}
